/*
 * Builds the field on the menu where the player types a name. The text field edits the label, a
 * second component ties the field to the player's username, and a third shows the whole place in
 * the versus mode only.
 */
#include "scene/screens/name_field.h"

#include "engine/ui/text_field.h"
#include "framework/modes/mode_components.h"
#include "gameplay/names/username_fields.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/control_looks.h"

namespace coilrun {
namespace {

TextField& NameBox(Widget parent) {
    // The ink pill on top is 8 smaller each way, which leaves a rim 4 wide. Its colour tells
    // whether the field is being edited.
    const Widget rim = Pill(parent, {520, 104}, theme::raised).Named("Menu.Name").Shielding();
    Pill(rim, {512, 96}, theme::ink);
    const Widget text = Text(rim, "", {.width = 450});
    text.Get<Label>().inlineSprites = {Sprite("icons/pencil")};

    auto& field = rim.Add<TextField>();
    field.label = text;
    // The node marks the caret's position, and the bar is drawn from 3 to 7 to the right of it,
    // clear of the last letter.
    const Widget caret = Node(text, "Caret");
    Pill(caret, {4, 52}, theme::ember).At(anchor::centre, {5, 0});
    field.caret = caret;
    rim.Add<PressLook>();
    field.onStateChange.Subscribe(
        &field, [&field, rim] { rim.Get<Image>().color = field.Editing() ? theme::ember : theme::raised; });
    return field;
}

}  // namespace

void BuildNameField(const Stage& stage) {
    const Widget versusOnly = PoppingIn(Node(stage.menu, "Name").At(anchor::top, {0, -785}));
    TextField& field = NameBox(versusOnly);
    field.Object().Add<PlayerUsernameRichTextField>().richInputField = field;

    // On a system object and not on the place itself, so that it stays active while the place is
    // switched off.
    auto& shown = stage.System("Name field").Add<ActiveOnGameMode>();
    shown.controlledObject = versusOnly;
    shown.gameModes = {VersusModeManager::versusModeName};
}

}  // namespace coilrun
