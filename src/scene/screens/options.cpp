/*
 * Builds a pop-up with a column of three entries, and the menu button that opens it. The
 * OptionsMenu sits on that button and reaches the pop-up through an activator tied to its
 * transition. The opening button and the close button each carry an OpenOptionsMenu that refers to
 * this one menu, so both act on the same state.
 */
#include "scene/screens/options.h"

#include "framework/menus/options_menu.h"
#include "kits/audio/audio_manager.h"
#include "kits/haptics/haptic_components.h"
#include "kits/sdk_glue/sdk_glue.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

class SoundToggle : public ToggleButton {
    // The switch says "sound on" while the manager keeps "mute", so the value is turned round in
    // both directions: a switch set to off calls SetMute(true).
    void OnAwake() override { Button().SetOn(!AudioManager::Instance()->Mute()); }
    void OnValueChange(bool on) override { AudioManager::Instance()->SetMute(!on); }
};

/// A line of the menu; the answer is the place for its control.
Widget Entry(Widget list, std::string_view icon, std::string_view text) {
    const Widget entry = Box(list, {740, 150}, theme::deep, 36).Named(std::string(text));
    Icon(entry, icon, 72, theme::muted).At(anchor::left, {76, 0});
    Text(entry, text, {.size = theme::buttonText, .width = 320, .align = TextAlign::Left})
        .Docked(anchor::left, {146, 0});
    return entry;
}

}  // namespace

void BuildOptions(const Stage& stage) {
    const PopUp popUp = MakePopUp(stage.popUps, "Options", {840, 780}, "Options");
    const Widget list = Column(popUp.card, {.gap = 24}).Docked(anchor::top, {0, -210});
    const Vec2 controlOffset{-20, 0};
    OnOffSwitch(Entry(list, "sound", "Sound"), "Options.Sound")
        .Docked(anchor::right, controlOffset)
        .Add<SoundToggle>();
    OnOffSwitch(Entry(list, "haptics", "Haptics"), "Options.Haptics")
        .Docked(anchor::right, controlOffset)
        .Add<ToggleEnableHapticFeedbackButton>();
    const Widget privacy = Entry(list, "shield", "Privacy");
    TextButton(privacy, "Options.Privacy", "Change", {.size = {240, 104}})
        .Docked(anchor::right, {-30, 0})
        .Add<ShowGDPRSettingsButton>();
    // The target is the whole entry, so that its icon and label go together with the button. The
    // component sits on a system object, apart from the entry it switches off.
    stage.System("Privacy").Add<DeactivateWhenGDPRNotApplicable>().gameObjectToDeactivate = privacy;

    // On the button, so that the menu closes when a run starts.
    const Widget open = IconButton(stage.menu, "Menu.Options", "options")
                            .Docked(anchor::topLeft, {theme::margin, -theme::margin});
    auto& options = open.Add<OptionsMenu>();
    options.activator = ShowHideActivator(open.Object(), popUp.transition);
    open.Add<OpenOptionsMenu>().optionsMenu = options;
    CloseButton(popUp.card, "Options.Close").Add<OpenOptionsMenu>().optionsMenu = options;
}

}  // namespace coilrun
