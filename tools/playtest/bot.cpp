/*
 * Plays the game by moving one finger so that the snake's head makes for a goal taken from the
 * route functions. Step looks at the screen every few frames and passes what it saw through
 * `nextGoal`, so a goal is acted on one look late. The events subscribed to on construction set
 * `ended` for good, after which a bot plays no more.
 */
#include "playtest/bot.h"

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/snake/player_input.h"
#include "playtest/route.h"
#include "progression/challenges/challenge_manager.h"

namespace coilrun {
namespace {

constexpr int reactionFrames = 8;
/// World units a frame.
constexpr float fastestSweep = 0.6f;

}  // namespace

Bot::Bot(Player& player, Style style) : player(player), style(style) {
    if (!player.IsRunning()) throw std::runtime_error("the game is not running");
    // Keeps the head where it is until the goal of the first look comes round, on the ninth step.
    goal = nextGoal = BallSnakeManager::Player()->Position_Visual().x;
    const auto end = [this] { ended = true; };
    GameActions::OnLevelCompletedBegin.Subscribe(this, end);
    ChallengeManager::onChallengeCompleted.Subscribe(this, end);
    ChallengeManager::onChallengeEnd.Subscribe(this, end);
    if (player.IsDown()) player.Up();
}

void Bot::Play(double seconds) {
    for (int frames = RoundToInt(seconds / Player::frameSeconds); frames > 0 && Step();) --frames;
    if (player.IsDown()) player.Up();
}

bool Bot::Step() {
    if (!CanPlay()) return false;
    if (--framesToNextLook <= 0) {
        framesToNextLook = reactionFrames;
        goal = std::exchange(nextGoal, style == Style::Careful ? CarefulGoal() : RecklessGoal());
    }
    MoveFinger();
    return true;
}

bool Bot::CanPlay() const {
    return !ended && Game::Instance()->IsPlaying() && !Application::IsSuspended();
}

void Bot::MoveFinger() {
    const bool onGlass = finger.x > 0 && finger.x < Screen::Size().x;
    if (!player.IsDown()) {
        finger = Screen::Size() * Vec2(0.5f, 0.25f);
        return player.Down(finger);
    }
    // Out of room at a side, it lifts, and a frame later starts again from the middle of the
    // width.
    if (!onGlass) return player.Up();
    const float pixelsPerUnit = GameStick::Instance()->PixelsPerCentimeter() /
                                BallMovementManager::Instance()->horizontalCentimeterToWorldUnit;
    // As a hand does, it knows where it has already sent the head, and does not wait to see it arrive.
    const float sentTo = BallSnakeManager::Player()->input->HorizontalTarget();
    // At a time scale of 0 the finger rests, since the target would not follow and the sweep would
    // pile up.
    if (Time::Scale() > 0) finger.x += std::clamp(goal - sentTo, -fastestSweep, fastestSweep) * pixelsPerUnit;
    player.Move(finger);
}

}  // namespace coilrun
