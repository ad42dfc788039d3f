/*
 * Carries out a script line by line on a single Player and answers each command with a line of
 * JSON. Run looks up the first word in Commands() and hands the handler what is left of the line.
 * Handlers report failure by throwing, and RunScript turns that into an answer and decides whether
 * to go on. Since the Player lasts for the whole script, a seed, a screen or a data folder that is
 * set once holds for later launches.
 */
#include "playtest/script.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/host/wall_clock.h"
#include "engine/storage/preferences.h"
#include "platform/viewport.h"
#include "playtest/bot.h"
#include "playtest/monkey.h"
#include "playtest/state.h"

namespace coilrun {
namespace {

/// What is left of a command's line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    template <class T = std::string>
    T Next() {
        T value{};
        if (!(words >> value)) throw std::runtime_error("an argument is missing or malformed");
        return value;
    }
    Vec2 NextPoint() {
        const auto x = Next<float>();
        return {x, Next<float>()};
    }
    // Skips the blanks in front but keeps those within and after, as names and paths may contain
    // them. Empty when nothing is left.
    std::string Rest() {
        std::string rest;
        std::getline(words >> std::ws, rest);
        return rest;
    }
    /// The value that the next word stands for.
    template <class T>
    T NextOf(const std::map<std::string, T>& choices) {
        const std::string word = Next();
        if (!choices.contains(word)) throw std::runtime_error(word + " is not understood");
        return choices.at(word);
    }

private:
    std::istringstream words;
};

WallTime ParseLocalTime(const std::string& text) {
    using namespace std::chrono;
    std::tm time{};
    std::istringstream stream(text);
    stream >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S");
    // The struct counts years from 1900 and months from 0. Parsing accepts a day such as February
    // 30, which only the date's own check refuses.
    const year_month_day date = year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    if (!stream || !date.ok()) throw std::runtime_error(text + " is not a date and time");
    return WallClock::ToUniversal(local_days(date) + hours(time.tm_hour) + minutes(time.tm_min) +
                                  seconds(time.tm_sec));
}

PreferenceValue ToPreference(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    // Narrowing changes an integer that does not fit: 3000000000 turns into -1294967296, differs
    // from the original and is refused. A whole number written as 1.0 has already been taken as a
    // float.
    if (value.is_number_integer() && value == value.get<int>()) return value.get<int>();
    throw std::runtime_error("only a text, a float or a 32-bit integer can be stored");
}

void SetScreen(Player& player, Arguments& arguments) {
    const Vec2 size = arguments.NextPoint();
    // Clamping alters the size when either side is out of range, so one comparison tests both.
    if (size != glm::clamp(size, 16.0f, 8192.0f))
        throw std::runtime_error("a side must be 16 to 8192 pixels");
    // As the window fills itself: a landscape one only in its middle, at 3:4.
    player.host.display = Display::OfPhone(Viewport(size, size).size);
}

void SetDataFolder(Player& player, Arguments& arguments) {
    player.host.dataFolder = arguments.Rest();
    std::error_code leftToTheGame;
    // With an error code given, this does not throw, and the command succeeds even if the folder
    // cannot be made.
    std::filesystem::create_directories(player.host.dataFolder, leftToTheGame);
}

/// A name of the zone database, or a rule such as "CET-1CEST,M3.5.0,M10.5.0/3".
void SetZone(Player&, Arguments& arguments) {
    const std::string zone = arguments.Next();
    const char* folder = std::getenv("TZDIR");
    const std::filesystem::path zones = folder ? folder : "/usr/share/zoneinfo";
    // Without its file a name would quietly mean UTC.
    const bool rule = zone.find_first_of("0123456789") != std::string::npos;
    // A digit marks a rule: "CET-1CEST" has one, while "Europe/Paris" has none and needs its file.
    if (!rule && !std::filesystem::is_regular_file(zones / zone))
        throw std::runtime_error("no time zone " + zone + " in " + zones.string());
    setenv("TZ", zone.c_str(), 1);
    // Has the C library read TZ again now, since localtime_r is not bound to do so by itself.
    tzset();
}

void StoreValue(Player& player, Arguments& arguments) {
    const std::string key = arguments.Next();
    // Parsed as JSON, so a text needs its quotes, and 1 and 1.0 are stored as different types.
    player.Store(key, ToPreference(ParseJson(arguments.Rest())));
}

void HoldProgress(Player& player, Arguments& arguments) {
    // Let go in either case: "off" needs no more, and "on" takes hold of the file in the present
    // data folder.
    player.holder.reset();
    // Fails when that file does not exist yet, as the holder opens it without creating it.
    if (arguments.NextOf<bool>({{"on", true}, {"off", false}}))
        player.holder.emplace(player.host.dataFolder / Preferences::fileName);
}

void PressKey(Player& player, Arguments& arguments) {
    player.Press(arguments.NextOf<Key>(
        {{"Escape", Key::Escape}, {"Return", Key::Return}, {"Backspace", Key::Backspace}, {"F1", Key::F1}}));
}

void LetBotPlay(Player& player, Arguments& arguments) {
    const auto seconds = arguments.Next<double>();
    const std::string style = arguments.Rest();
    const std::map<std::string, Bot::Style> styles{{"careful", Bot::Style::Careful},
                                                   {"reckless", Bot::Style::Reckless}};
    // A new bot for each command, so that one whose level has ended does not keep the next from
    // playing. The style is wrapped as Arguments to have a wrong word refused like any other.
    Bot(player, style.empty() ? Bot::Style::Careful : Arguments(style).NextOf(styles)).Play(seconds);
}

void LetMonkeyPlay(Player& player, Arguments& arguments) {
    // Another seed each time, or every monkey of a script would do the same.
    const auto seed = player.host.seed + static_cast<std::uint64_t>(player.host.SteadySeconds() * 1000);
    Monkey(player, seed).Play(arguments.Next<double>());
}

void Shoot(Player& player, Arguments& arguments) {
    // Checked here because TakePicture does not go through RunFrame, which would throw.
    if (!player.IsRunning()) throw std::runtime_error("the game is not running");
    Offscreen::SavePng(player.host.TakePicture(), arguments.Rest());
}

void CheckState(Player& player, Arguments& arguments) {
    // Read in statements of their own, since the order of reads within the call's arguments would
    // be open.
    const std::string pointer = arguments.Next();
    const std::string comparison = arguments.Next();
    Expect(player, pointer, comparison, ParseJson(arguments.Rest()));
}

using Command = void (*)(Player&, Arguments&);

// The handlers are plain function pointers, so a lambda here can capture nothing, and Run can
// compare them.
const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands{
        {"screen", SetScreen},
        {"seed", [](Player& player, Arguments& args) { player.host.seed = args.Next<std::uint64_t>(); }},
        {"data", SetDataFolder},
        {"zone", SetZone},
        {"clock",
         [](Player& player, Arguments& args) { player.host.SetWallClock(ParseLocalTime(args.Next())); }},
        {"records", [](Player& player, Arguments& args) { player.records = args.Rest(); }},
        {"store", StoreValue},
        {"hold", HoldProgress},
        {"ads",
         [](Player& player, Arguments& args) {
             player.SetAdsEnabled(args.NextOf<bool>({{"on", true}, {"off", false}}));
         }},
        {"launch", [](Player& player, Arguments&) { player.Launch(); }},
        {"quit", [](Player& player, Arguments&) { player.Quit(); }},
        {"kill", [](Player& player, Arguments&) { player.Kill(); }},
        {"wait", [](Player& player, Arguments& args) { player.Wait(args.Next<double>()); }},
        {"tap", [](Player& player, Arguments& args) { player.Tap(args.Rest()); }},
        {"down", [](Player& player, Arguments& args) { player.Down(args.NextPoint()); }},
        {"move", [](Player& player, Arguments& args) { player.Move(args.NextPoint()); }},
        {"up", [](Player& player, Arguments&) { player.Up(); }},
        {"type", [](Player& player, Arguments& args) { player.Type(args.Rest()); }},
        {"key", PressKey},
        {"play", LetBotPlay},
        {"monkey", LetMonkeyPlay},
        {"shot", Shoot},
        {"state", [](Player&, Arguments&) {}},
        {"expect", CheckState},
    };
    return commands;
}

Json Run(Player& player, const std::string& line) {
    Arguments arguments(line);
    const Command command = arguments.NextOf(Commands());
    command(player, arguments);
    Json answer{{"ok", true}};
    // The handler of "state" does nothing, as handlers return no answer; Run knows it by its
    // address and merges the state in beside "ok".
    if (command == Commands().at("state")) answer.update(ReadState(player));
    return answer;
}

// The blank belongs to it: a bare "note" goes to Run instead and is refused as an unknown command.
constexpr std::string_view noteCommand = "note ";

}  // namespace

bool RunScript(std::istream& commands, std::ostream& answers, OnFailure onFailure) {
    Player player;
    bool passed = true;
    // What the script relies on, for the report of a failure after it.
    std::string note;
    std::string line;
    // Tests for a stop before reading, so no line is consumed after the failure. Blank lines and
    // comments are counted too, which keeps `number` in step with the file.
    for (int number = 1; (passed || onFailure == OnFailure::CarryOn) && std::getline(commands, line);
         ++number) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        Json answer;
        try {
            if (line.compare(first, noteCommand.size(), noteCommand) == 0) {
                // Replaces the note before it, and stays until the next one.
                note = line.substr(first + noteCommand.size());
                answer = {{"ok", true}};
            } else {
                answer = Run(player, line);
            }
        } catch (const std::exception& error) {
            answer = {{"ok", false},
                      {"error", fmt::format("line {}: {}: {}{}", number, line, error.what(),
                                            note.empty() ? "" : fmt::format(" ({})", note))}};
            passed = false;
        }
        // Flushed each time, so that a program feeding commands through a pipe gets its answer
        // before it sends the next.
        answers << ToText(answer) << std::endl;
    }
    return passed;
}

}  // namespace coilrun
