/*
 * Builds the debug menu and fills it with the widgets of one page at a time. The first Show adds
 * the tabs and picks the front page, and later calls return to the page last shown. ShowPage
 * replaces the whole column, and AddRow turns each widget of the page's screen into a row whose
 * handlers press the screen or follow its onRefreshed event. Close starts the page's exit and then
 * reports to the caller.
 */
#include "scene/sdk_screens/debug_screen.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

using Kind = Debugger::Screen::Widget::Kind;

constexpr Vec2 rowSize{920, 130};

Widget Entry(Widget list, std::string_view text) {
    const Widget entry = Box(list, rowSize, theme::panel, 36);
    Text(entry, text, {.width = 520, .align = TextAlign::Left}).Docked(anchor::left, {theme::margin, 0});
    return entry;
}

/// The handlers belong to the row, and so end when the page is replaced.
void AddRow(Widget list, Debugger::Screen& screen, std::size_t index) {
    // The handlers keep a reference to this model and read it again later, so it must stay at the
    // same address for as long as the row lives.
    const Debugger::Screen::Widget& model = screen.Widgets()[index];
    const std::string name = "Debug." + model.text;
    const auto press = [&screen, index] { screen.Press(index); };
    if (model.kind == Kind::Button) {
        auto& button = TextButton(list, name, model.text, {.size = rowSize}).Get<UIButton>();
        button.onClick.Subscribe(&button, press);
    } else if (model.kind == Kind::Toggle) {
        auto& toggle =
            OnOffSwitch(Entry(list, model.text), name).Docked(anchor::right, {-20, 0}).Get<UIToggle>();
        toggle.SetOn(model.on);
        toggle.onValueChange.Subscribe(&toggle, [&model, press](bool on) {
            // SetOn in the refresh handler can raise this event too. By then `on` equals model.on,
            // so no second press goes back to the screen.
            if (on != model.on) press();
        });
        screen.onRefreshed.Subscribe(&toggle, [&model, &toggle] { toggle.SetOn(model.on); });
    } else if (model.value) {
        const TextLook look{.color = theme::gold, .width = 300, .align = TextAlign::Right};
        auto& label = Text(Entry(list, model.text), *model.value, look)
                          .Docked(anchor::right, {-theme::margin, 0})
                          .Get<Label>();
        screen.onRefreshed.Subscribe(&label, [&model, &label] { label.SetText(*model.value); });
    } else {
        Aside(list, model.text);
    }
}

}  // namespace

DebugScreen::DebugScreen(Widget layer) {
    const Page page = MakePage(layer, "Debug", "Debug", "Debug.Close");
    page.back.Get<UIButton>().onClick.Subscribe(this, &DebugScreen::Close);
    transition = page.transition;
    content = page.content;
}

void DebugScreen::Show(const std::vector<Debugger::CustomDebugger*>& pages, Callback<> callback) {
    onClosed = std::move(callback);
    // The tabs are built once, and shownPage doubles as the sign that they exist. The first call
    // needs at least one page, because front() and the tab width both depend on it.
    if (!shownPage) Object().GetScene().Build([&] { AddTabs(pages); });
    ShowPage(shownPage ? *shownPage : *pages.front());
    transition->SetActive(true);
}

void DebugScreen::AddTabs(const std::vector<Debugger::CustomDebugger*>& pages) {
    const Widget bar = TabBar(Widget(*content)).Docked(anchor::top, {0, -Page::barHeight});
    // The bar's 1000 units are shared evenly, so four pages get tabs 250 wide.
    const float width = 1000 / static_cast<float>(pages.size());
    for (Debugger::CustomDebugger* page : pages) {
        auto& tab =
            Tab(bar, fmt::format("Debug.{}", page->GetTitle()), page->GetTitle(), width).Get<UIToggle>();
        // Set before the handler is subscribed, so that building the tabs does not call ShowPage.
        tab.SetOn(page == pages.front());
        tab.onValueChange.Subscribe(this, [this, page](bool on) {
            if (on) ShowPage(*page);
        });
    }
}

void DebugScreen::ShowPage(Debugger::CustomDebugger& page) {
    shownPage = &page;
    // The old rows go at once, so their handlers have ended before page.Show() runs and the new
    // rows are built.
    if (list) list->DestroyNow();
    Debugger::Screen& screen = page.Show();
    Object().GetScene().Build([&] {
        const Widget column =
            Column(Widget(*content), {.gap = 24}).Docked(anchor::top, {0, -Page::barHeight - 170});
        for (std::size_t index = 0; index < screen.Widgets().size(); ++index) AddRow(column, screen, index);
        list = column;
    });
}

void DebugScreen::Close() {
    transition->SetActive(false);
    // The callback is taken out of the member before it runs, so a callback that calls Show again
    // can store a new one without losing it.
    std::exchange(onClosed, {})();
}

}  // namespace coilrun
