#include "scene/screens/hud.h"

#include "engine/host/screen.h"
#include "engine/scene/scene.h"
#include "framework/score/score_displays.h"
#include "gameplay/camera/screen_insets.h"
#include "gameplay/versus/score_manager_coilrun.h"
#include "kits/skin/applicators.h"
#include "scene/board/backdrop.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {
namespace {

// Reaches past the top of the safe area, over a notch.
constexpr float aboveSafeArea = 400;
constexpr float margin = 16;
constexpr float fade = 90;

/// Marks a figure that the strip holds.
class InStrip : public Component {};

/// Gives a strip the colour of the top of the sky, so that the sky seems to run on under the figures. A
/// strip with a bottom colour fades out downward.
class SkyTop : public SkinItemApplicator_ColorBase {
    void OnColorChange(Color color) override {
        auto& image = Object().Require<Image>();
        image.color = color;
        if (image.bottomColor) image.bottomColor = color.WithAlpha(0);
    }
};

/// Ends the strip just below the lowest figure that shows: every line of board that it hides is a line that
/// the player sees too late.
class StripFloor : public Component {
public:
    Ref<UIRect> fade;

private:
    // After the figures have been sized and shown for the frame.
    int OrderBand() const override { return 2; }
    void LateUpdate() override {
        const SceneObject& figures = *Object().Parent();
        const float top = figures.Require<UIRect>().LocalRect().Max().y;
        float depth = 0;
        for (int i = 0; i < figures.ChildCount(); ++i) {
            const SceneObject& figure = figures.Child(i);
            const auto* graphic = figure.Get<Graphic>();
            if (!figure.ActiveSelf() || !figure.Get<InStrip>() || (graphic && !graphic->Enabled())) continue;
            const float bottom = figure.LocalPosition().y + figure.Require<UIRect>().LocalRect().Min().y;
            depth = std::max(depth, top - bottom);
        }
        depth += margin;
        auto& strip = Object().Require<UIRect>();
        strip.SetSizeDelta({0, aboveSafeArea + depth});
        fade->SetAnchoredPosition({0, -depth});
        // So that the board that shows below the strip reaches far enough ahead, and fades under it.
        Object().GetScene().Service<ScreenInsets>().top = Screen::Size().y - strip.ScreenBounds().y;
    }
};

/// The board's lanes run on up the strip, so that the board seems to pass under the figures. Where the strip
/// fades out, they fade with it into the lanes behind.
void Lanes(Widget veil, bool fading) {
    for (const float x : laneXs) {
        const float middle = 0.5f + x / viewWidth;
        const float halfWidth = laneWidth / viewWidth / 2;
        const Widget lane = Box(veil, {}, LaneColor()).Named("Lane");
        lane.Get<UIRect>().SetAnchors({middle - halfWidth, 0}, {middle + halfWidth, 1});
        lane.Get<UIRect>().SetSizeDelta({0, 0});
        if (fading) lane.Get<Image>().bottomColor = LaneColor().WithAlpha(0);
    }
}

/// A strip across the layer that hangs from `top`, behind the figures.
Widget Veil(Widget layer, float top, float height) {
    const Widget veil = Box(layer, {}, theme::ink).Named("Veil").Docked(anchor::top, {0, -top});
    veil.Get<UIRect>().SetAnchors(anchor::topLeft, anchor::topRight);
    veil.Sized({0, height}).Object().SetSiblingIndex(0);
    veil.Add<SkyTop>().skinItemName = "Background";
    return veil;
}

}  // namespace

void BuildHud(const Stage& stage) {
    // The board is seen from under the strip, where it softly fades in.
    const Widget edge = Veil(stage.hud, 0, fade);
    edge.Get<Image>().bottomColor = theme::ink.WithAlpha(0);
    Lanes(edge, true);
    const Widget strip = Veil(stage.hud, -aboveSafeArea, aboveSafeArea);
    strip.Add<StripFloor>().fade = edge.Get<UIRect>();
    Lanes(strip, false);

    const Widget score = Text(stage.hud, "", {.size = 104}).Named("Score").At(anchor::top, {0, -175});
    HoldInStrip(score);
    auto& counter = score.Add<ScoreCounter>();
    counter.textComponent = score;
    ScoreManager_Coilrun::onPlacementChange.Subscribe(&counter, &ScoreCounter::Refresh);
}

void HoldInStrip(Widget figure) {
    figure.Add<InStrip>();
}

}  // namespace coilrun
