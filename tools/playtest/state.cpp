/*
 * Gathers the state of the running game into one JSON object and checks values in it. ReadState
 * pairs each field name with a reader and runs just the readers asked for, so one field can be
 * read without the cost or the needs of the rest. Expect cuts the field name out of a JSON
 * pointer, reads that field, follows the pointer to a value and lets Holds compare it. Failures
 * leave as exceptions, never as a return value.
 */
#include "playtest/state.h"

#include <regex>

#include "engine/core/time.h"
#include "engine/host/notices.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "framework/game/game.h"
#include "framework/modes/game_mode_manager.h"
#include "framework/score/score_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/sight.h"

namespace coilrun {
namespace {

// The state's number is the index, so the names must keep the order of that enum and cover all its
// values.
Json RunState() {
    constexpr std::array names{"Cover", "Play", "GameOver"};
    return names[static_cast<std::size_t>(Game::Instance()->State())];
}

// Null while the snake has no main ball, else a list of x and y, so `/head/1` is the height.
Json HeadPosition() {
    const BallSnake& snake = *BallSnakeManager::Player();
    return snake.MainBall() ? Json{snake.Position_Visual().x, snake.Position_Visual().y} : Json();
}

Json ControlNames() {
    Json names = Json::array();
    for (const SceneObject* control : ReachableControls()) names.push_back(control->Name());
    return names;
}

Json StoredValues() {
    Json store = Json::object();
    for (const auto& entry : Preferences::All()) {
        // The visit stores each value under its own JSON type, so numbers stay numbers and can be
        // ordered by Holds.
        std::visit([&](const auto& value) { store[entry.first] = value; }, entry.second);
    }
    return store;
}

// One pass that moves on at each match, so other items may lie between. [a, b, a, c] has [a, c]
// but not [c, a]; [a, b] lacks [a, a], as each repeat needs its own match. An empty list is always
// held.
bool HasInOrder(const Json& list, const Json& items) {
    auto next = items.begin();
    for (const Json& item : list) {
        if (next != items.end() && item == *next) ++next;
    }
    return next == items.end();
}

bool Has(const Json& whole, const Json& part) {
    if (whole.is_array() && part.is_array()) return HasInOrder(whole, part);
    // Items are compared whole: a list with "Play now" does not have "Play". Use `matches` for
    // part of an item.
    if (whole.is_array()) return std::find(whole.begin(), whole.end(), part) != whole.end();
    if (!part.is_string()) return false;
    const auto& text = part.get_ref<const std::string&>();
    // A null has no keys, so `has` fails on a missing value and `lacks` passes.
    return whole.is_string() ? whole.get_ref<const std::string&>().find(text) != std::string::npos
                             : whole.contains(text);
}

/// Whether the text, or a text of the list, holds a match of the pattern.
bool Matches(const Json& actual, const Json& pattern) {
    if (!pattern.is_string()) throw std::runtime_error("a pattern is a string");
    const std::regex wanted(pattern.get_ref<const std::string&>());
    const auto matches = [&](const Json& value) {
        // The search accepts a match anywhere in the text; anchor the pattern with ^ and $ to
        // cover all of it. Items that are not texts never match.
        return value.is_string() && std::regex_search(value.get_ref<const std::string&>(), wanted);
    };
    return actual.is_array() ? std::ranges::any_of(actual, matches) : matches(actual);
}

bool Holds(const Json& actual, std::string_view comparison, const Json& wanted) {
    if (comparison == "==") return actual == wanted;
    if (comparison == "!=") return actual != wanted;
    if (comparison == "has") return Has(actual, wanted);
    if (comparison == "lacks") return !Has(actual, wanted);
    if (comparison == "matches") return Matches(actual, wanted);
    // JSON puts any two values in an order, which would let a missing value pass for a small one.
    const bool ordered =
        (actual.is_number() && wanted.is_number()) || (actual.is_string() && wanted.is_string());
    // When the types differ all four orderings fail, so a failed `<` does not imply `>=`. Texts
    // compare character by character: "10" < "9" holds.
    if (comparison == "<") return ordered && actual < wanted;
    if (comparison == "<=") return ordered && actual <= wanted;
    if (comparison == ">") return ordered && actual > wanted;
    if (comparison == ">=") return ordered && actual >= wanted;
    throw std::runtime_error(fmt::format("{} is not a comparison", comparison));
}

}  // namespace

Json ReadState(const Player& player, std::string_view only) {
    // Comes before the readers because they dereference the game's singletons.
    if (!player.IsRunning()) throw std::runtime_error("the game is not running");
    Json state = Json::object();
    const auto field = [&](const char* name, const auto& read) {
        if (only.empty() || only == name) state[name] = read();
    };
    field("run", RunState);
    field("mode", [] { return GameModeManager::Instance()->GameMode().Text(); });
    field("score", [] { return ScoreManager::Instance()->Score(); });
    field("balls", [] { return BallSnakeManager::Player()->BallCount(); });
    field("head", HeadPosition);
    field("view", [] {
        const Rows board = SeenBoard();
        return Json{board.bottom, board.top};
    });
    field("fury", [] { return BallSnakeManager::Player()->InFury(); });
    // Counts the snakes that still have a main ball, not the whole list.
    field("snakes",
          [] { return std::ranges::count_if(BallSnakeManager::Instance()->Snakes(), &BallSnake::MainBall); });
    field("timeScale", Time::Scale);
    field("frame", Time::Frame);
    field("objects", [] { return Scene::Main().ObjectCount() + Scene::Overlay().ObjectCount(); });
    field("drawCalls", [] { return Graphics::Compose().batches.size(); });
    field("controls", ControlNames);
    field("texts", VisibleTexts);
    field("store", StoredValues);
    field("events", [&] { return player.events; });
    field("opened", [&] { return player.host.openedAddresses; });
    field("errors", [&] { return player.host.errors; });
    field("messages", [&] {
        // Works on a copy, so adding the notices leaves the host's own list unchanged. Host
        // messages come first.
        std::vector<std::string> messages = player.host.messages;
        std::ranges::copy(Notices::Posted(), std::back_inserter(messages));
        return messages;
    });
    // A field that was read is present even when its value is null, so an empty object means that
    // no name matched.
    if (state.empty()) throw std::runtime_error(fmt::format("the state has no field {}", only));
    return state;
}

void Expect(const Player& player, const std::string& pointer, std::string_view comparison,
            const Json& wanted) {
    // Parsing first rejects a pointer that lacks its leading slash, which the cut below relies on.
    const Json::json_pointer path(pointer);
    // For `/head/0` the next slash is at 5, so 4 characters from 1 give `head`. With no second
    // slash the count is huge and substr stops at the end: `/score` gives `score`. An empty
    // pointer reads every field.
    const Json state = ReadState(player, path.empty() ? "" : pointer.substr(1, pointer.find('/', 1) - 1));
    // A path that leads nowhere inside a known field becomes null, so `!=` and `lacks` can pass on
    // it, and `==` null checks for absence. An unknown field has already thrown in ReadState.
    const Json actual = state.contains(path) ? state.at(path) : Json();
    if (!Holds(actual, comparison, wanted))
        throw std::runtime_error(fmt::format("{} is {}", pointer, ToText(actual)));
}

}  // namespace coilrun
