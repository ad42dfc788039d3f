#include "scene/board/parts.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/active_list.h"
#include "gameplay/board/geometry.h"
#include "scene/widgets/theme.h"

namespace coilrun {
namespace {

class KeepTextInView : public Component {
    void Wake() override {
        text = Object().Require<WorldText>();
        restX = Object().LocalPosition().x;
    }
    void LateUpdate() override {
        const float reach =
            Camera::Main()->VisibleBounds().width / 2 - text->TextSize().x / 2 - board::viewMargin;
        const float parentX = Object().Parent()->Position().x;
        Object().SetLocalPosition(
            {std::clamp(parentX + restX, -reach, reach) - parentX, Object().LocalPosition().y, 0});
    }

    Ref<WorldText> text;
    float restX = 0;
};

}  // namespace

SpriteRenderer& AddImage(SceneObject& parent, std::string name, Sprite sprite, Vec2 size, int sortingOrder) {
    auto& image = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    image.sprite = sprite;
    image.size = size;
    image.sortingOrder = sortingOrder;
    return image;
}

WorldText& AddText(SceneObject& parent, Vec2 position, float size, Color color, int sortingOrder) {
    auto& text = parent.AddChild("Text").Add<WorldText>();
    text.Object().SetLocalPosition({position, 0});
    text.style.size = size;
    text.color = color;
    text.sortingOrder = sortingOrder;
    return text;
}

WorldText& AddFloatingText(SceneObject& parent, Vec2 position, float size, Color color) {
    WorldText& text = AddText(parent, position, size, color, order::label);
    text.outlineWidth = 0.06f;
    text.outlineColor = theme::ink;
    KeepInView(text);
    return text;
}

void KeepInView(WorldText& text) {
    text.Object().Add<KeepTextInView>();
}

const std::vector<ReadableFigures::Figure>& ReadableFigures::ThisFrame(Scene& scene) {
    if (std::exchange(frame, Time::Frame()) == Time::Frame()) return figures;
    figures.clear();
    scene.Service<ActiveList<Readable>>().ForEach([this](const Readable& readable) {
        const WorldText& text = *readable.text;
        if (!text.Enabled() || text.color.a <= 0) return;
        // The layout is kept from frame to frame, where the plain text would be parsed anew.
        if (const Vec2 size = text.TextSize(); size.x > 0)
            figures.push_back({&text, Rect::Around(text.Object().Position(), size)});
    });
    return figures;
}

void ReadableFigures::Moved(const WorldText& text, Rect bounds) {
    for (Figure& figure : figures) {
        if (figure.text == &text) return void(figure.bounds = bounds);
    }
    figures.push_back({&text, bounds});
}

void Readable::OnEnable() {
    Object().GetScene().Service<ActiveList<Readable>>().Add(*this);
}

void MarkReadable(WorldText& text) {
    text.Object().Add<Readable>().text = text;
}

SceneObject& NewModel(SceneObject& pools, std::string name) {
    SceneObject& model = pools.AddChild(std::move(name));
    model.SetActive(false);
    return model;
}

}  // namespace coilrun
