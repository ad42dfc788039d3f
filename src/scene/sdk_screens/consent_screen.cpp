/*
 * Asks for consent with two buttons and a link to a note, and passes the answer to whoever asked.
 * Show stores the caller's callback and states the present choice; both buttons lead to Answer,
 * which closes the screen and calls it. The constructor can already put the screen up, when no
 * answer is stored, and a stored refusal counts as an answer. It sets no callback, so Show has to
 * supply one for an answer to reach anyone.
 */
#include "scene/sdk_screens/consent_screen.h"

#include "engine/host/host.h"
#include "engine/ui/ui_button.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"
#include "sdk/consent.h"
#include "sdk/hyper_link_opener.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

constexpr std::string_view question =
    "May Coilrun keep a record of how you play, such as scores and videos watched?";
constexpr std::string_view reassurance =
    "It never leaves this device, and the game is the same either way. You can change your mind in the "
    "options.";

std::string PrivacyNoteAddress() {
    // Worked out from the program's folder at run time, since that differs between installations.
    // generic_string gives forward slashes on every platform, as an address needs.
    const std::string path = (Host::Current().ProgramFolder() / "assets" / "privacy.html").generic_string();
    return "file://" + EscapeForUrl(path, "/");
}

}  // namespace

ConsentScreen::ConsentScreen(Widget layer) {
    const Widget root = Backdrop(layer, "Consent");
    const Widget column = Column(SafeArea(root), {.gap = 36});
    Icon(Pill(column, {260, 260}, theme::panel), "shield", 150, theme::ember);
    Text(column, "Your privacy", {.size = theme::titleText});
    Text(column, question, {.size = theme::buttonText, .width = 900, .light = true, .lines = 3});
    Text(column, reassurance, {.color = theme::muted, .width = 900, .light = true, .lines = 3});
    // The address stands between quotes inside a tag, which is one reason the path is escaped
    // first.
    const std::string link = fmt::format("<link=\"{}\">Read the privacy note</link>", PrivacyNoteAddress());
    Text(column, link, {.color = theme::gold, .width = 600})
        .Named("Consent.Note")
        .Sized({600, 100})
        .Add<HyperLinkOpener>();
    AddAnswerButton(column, "Consent.Accept", "Accept", true);
    AddAnswerButton(column, "Consent.Decline", "Decline", false);
    status = Aside(column, "");

    transition = Transitioned(root, Motion::Rise, column);
    // At the first launch it is there from the first frame, with no glimpse of the game.
    transition->active = !Consent::Answer().has_value();
}

void ConsentScreen::Show(std::optional<bool> current, Callback<bool> callback) {
    onAnswer = std::move(callback);
    // Three cases, not two: with no answer yet the line stays empty. It is set on each Show, so an
    // earlier choice does not linger.
    status->SetText(!current ? "" : *current ? "You have accepted." : "You have declined.");
    transition->SetActive(true);
}

void ConsentScreen::AddAnswerButton(Widget column, std::string name, std::string_view text, bool accepts) {
    TextButton(column, std::move(name), text,
               {.color = accepts ? theme::ember : theme::raised, .size = {640, 140}})
        .Get<UIButton>()
        .onClick.Subscribe(this, [this, accepts] { Answer(accepts); });
}

void ConsentScreen::Answer(bool accepted) {
    transition->SetActive(false);
    // The field is emptied before the call, so a callback that calls Show again can store a new
    // one without losing it, and each is used for one answer.
    std::exchange(onAnswer, {})(accepted);
}

}  // namespace coilrun
