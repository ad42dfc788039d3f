/*
 * Builds the menu's choice of mode and decides the mode the game starts in. A tap on a tab goes to
 * its radio button, and TabsFollowMode listens for the change of mode and lights the matching tab,
 * so the light follows the mode and not the tap. Tabs, modes and activation groups share one
 * index, which ModeTab keeps in step. BuildOpeningMode looks up the tab bar by name, so
 * BuildModeMenu has to run before it.
 */
#include "scene/modes/mode_menu.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"
#include "framework/modes/mode_components.h"
#include "framework/score/score_displays.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/modes/default_game_mode_setter.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "gameplay/modes/mode_notification.h"
#include "gameplay/modes/mode_radio_buttons.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "scene/screens/loading.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

// Given to the bar in ModeTabs and looked up in BuildOpeningMode, so both must use this constant.
constexpr std::string_view tabsName = "Mode tabs";

/// Lights the tab of the current mode, also when a record, a race or a challenge has set it.
class TabsFollowMode : public Component {
public:
    Ref<Activator> tabs;
    /// One for each tab.
    std::vector<Symbol> modes;

private:
    // Waking lights nothing by itself: the first change of mode after it does.
    void Wake() override { GameModeManager::onGameModeChange.Subscribe(this, &TabsFollowMode::Follow); }
    void Follow() {
        // The position in the list is the index of the tab. With Levels, Endless, Color and
        // Versus, the color mode gives 2. A mode without a tab leaves the last light on.
        const auto mode = std::ranges::find_if(modes, GameModeManager::IsCurrent);
        if (mode != modes.end()) tabs->SetSelectedIndex(static_cast<int>(mode - modes.begin()));
    }
};

/// The scene's own mode, which stays unless the default-mode record names another.
class OpenInLevels : public Component {
    void Wake() override { LevelManager::EnableMode(); }
};

// Builds a tab in its two looks, the muted title and the lit pill with a dark title, and adds it
// to the group as its next entry. The group's activator must be set before the first call.
Widget ModeTab(Widget bar, TabsFollowMode& group, const std::string& title, Symbol mode) {
    const Widget tab = Pressable(Node(bar, "", {240, 124}), "Mode." + title);
    const Widget resting = Text(tab, title, {.color = theme::muted, .width = 200});
    const Widget lit = Box(tab, {}, theme::text, 52).Stretched(Margins::All(10));
    Text(lit, title, {.color = theme::ink, .width = 200});
    WhileEnabled(lit, [](SceneObject& pill) {
        return TweenScale(pill, 1.0f, 0.2f).From(0.85f).SetEase(Ease::OutBack);
    });

    auto& radio = tab.Add<ActivatorRadioButton>();
    radio.radioButtonsActivator = group.tabs;
    // The index is read before the mode is appended, so the first tab gets 0. The mode and the
    // activation group must then be appended once per tab, or the later tabs light the wrong pill.
    radio.radioIndex = static_cast<int>(group.modes.size());
    group.modes.push_back(mode);
    group.tabs->activationGroups.push_back({.gameObjects = {lit}, .gameObjectsToDeactivate = {resting}});
    return tab;
}

// For modes that can call attention to themselves: the notification switches the badge on the same
// tab that the radio button serves.
template <class Radio, class Notification>
void WireWithBadge(Widget tab) {
    tab.Add<Radio>();
    tab.Add<Notification>().activator = Badge(tab);
}

void ModeTabs(const Stage& stage) {
    auto& group = stage.System("Selected tab").Add<TabsFollowMode>();
    group.tabs = group.Object().Add<Activator>();
    const Widget bar = TabBar(stage.menu).Named(std::string(tabsName)).At(anchor::top, {0, -643}).Fadeable();
    WireWithBadge<LevelingModeRadioButton, ActivateLevelingModeNotification>(
        ModeTab(bar, group, "Levels", LevelManager::levelingModeName));
    WireWithBadge<EndlessModeRadioButton, ActivateEndlessModeNotification>(
        ModeTab(bar, group, "Endless", EndlessModeManager::endlessModeName));
    ModeTab(bar, group, "Color", ColorModeManager::colorModeName).Add<ColorModeRadioButton>();
    WireWithBadge<VersusModeRadioButton, ActivateVersusModeNotification>(
        ModeTab(bar, group, "Versus", VersusModeManager::versusModeName));
    // The tabs are built with both looks present, so the activator has to settle which one shows
    // once all four groups are in.
    group.tabs->UpdateActivation();
}

/// The mode's best score or, until it has one, what the mode is about.
void Subtitle(const Stage& stage, Symbol mode, std::string_view about) {
    const TextLook look{.size = theme::buttonText, .color = theme::muted, .hug = true};
    const Widget root = Node(stage.subtitle, std::string(mode.Text()));
    const Widget best = Row(root, {.gap = 16});
    Text(best, "Best", look);
    const Widget figure = Text(best, "", look);
    figure.Add<BestScoreCounter>().textComponent = figure;
    auto& choice = root.Add<ActivateOnlyWhenHaveABestScore>();
    choice.activationRoot = best;
    // Takes the place of the score row, and ActivateOnlyWhenHaveABestScore holds both to choose
    // between them.
    choice.placeholder = Text(root, about, {.size = look.size, .color = look.color});

    // The gate is on a system object rather than on the subtitle, which it switches off in other
    // modes.
    auto& gate = stage.System("Subtitle").Add<ActiveOnGameMode>();
    gate.controlledObject = root;
    gate.gameModes = {mode};
}

}  // namespace

void BuildModeMenu(const Stage& stage) {
    ModeTabs(stage);
    Subtitle(stage, EndlessModeManager::endlessModeName, "How far can you climb?");
    Subtitle(stage, ColorModeManager::colorModeName, "Hit the color of your head");
    Subtitle(stage, VersusModeManager::versusModeName, "Race for first place");
}

void BuildOpeningMode(const Stage& stage) {
    SceneObject& opening = stage.System("Opening mode");
    // Added first so that it wakes first: the setter after it can then replace Levels with another
    // mode.
    opening.Add<OpenInLevels>();
    auto& setter = opening.Add<DefaultGameModeSetter>();
    // One bar serves every mode, since its light follows the mode.
    setter.levelDefaultUI = setter.endlessDefaultUI = setter.versusDefaultUI = stage.menu.Part(tabsName);
    // Both buttons are found by name, so the menu's buttons must be in place by now.
    setter.challengeButton = stage.menuButtons.Object().FindNamed("Menu.Challenges");
    setter.shopButton = stage.menuButtons.Object().FindNamed("Menu.Skins");
    setter.fakeLoadingScreen = BuildLoadingScreen(stage);
    // It wakes after those two, whose choices come before the first load.
    opening.Add<RestartOnGameModeChange>();
}

}  // namespace coilrun
