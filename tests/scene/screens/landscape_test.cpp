#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "playtest/script.h"

namespace coilrun {
namespace {

/// What a script's state tells of the board in view and of the head, on a screen of that size.
Json SeenOn(int width, int height) {
    std::istringstream script(
        fmt::format("screen {} {}\nrecords {{}}\nads off\nlaunch\nwait 1\nstate\n", width, height));
    std::ostringstream answers;
    EXPECT_TRUE(RunScript(script, answers, OnFailure::Stop)) << answers.str();
    std::istringstream lines(answers.str());
    std::string state;
    for (std::string line; std::getline(lines, line);) state = line;
    const Json seen = Json::parse(state);
    return {seen["view"], seen["head"]};
}

TEST(LandscapeTest, AScriptsScreenIsFilledAsTheWindowFillsIt) {
    // A landscape window is played in its middle at 3:4, and a shape beyond 9:21 at 9:21.
    EXPECT_EQ(SeenOn(1280, 720), SeenOn(540, 720));
    EXPECT_EQ(SeenOn(300, 1000), SeenOn(300, 700));
}

}  // namespace
}  // namespace coilrun
