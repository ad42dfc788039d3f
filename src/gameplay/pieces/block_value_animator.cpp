/*
 * Steps a block's value round the range from 1 to the maximum as time passes. The first update
 * after an enable winds it back by the steps that will pass before the player arrives.
 */
#include "gameplay/pieces/block_value_animator.h"

#include "engine/core/time.h"
#include "gameplay/board/spawner_settings.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void BlockValueAnimator::Update() {
    if (std::exchange(firstUpdate, false)) ShiftBack();
    if (block->HasBeenHit() || valueIncrementSpeed <= 0) return;
    timeElapsed += Time::Delta();
    const int steps = FloorToInt(timeElapsed * valueIncrementSpeed);
    if (steps <= 0) return;
    // Keeps the unused time: at speed 10, 0.25 seconds make 2 steps and leave 0.05.
    timeElapsed -= static_cast<float>(steps) / valueIncrementSpeed;
    Shift(steps);
}

void BlockValueAnimator::ShiftBack() {
    const BallSnake* player = BallSnakeManager::Player();
    if (!player || player->VerticalSpeed() <= 0) return;
    const float secondsAway = (block->BottomY() - player->TopY()) / player->VerticalSpeed();
    // A block 6 units above a player climbing at 3 is 2 seconds away, so at speed 10 it goes back
    // 20 steps.
    Shift(TruncateToInt(-secondsAway * valueIncrementSpeed));
}

void BlockValueAnimator::Shift(int steps) {
    const int cycle = SpawnerSettings::Instance()->maxBlockValue;
    if (cycle <= 0) return;
    // Counts from 0 in 64 bits, so the sum cannot overflow. With a cycle of 50, value 3 moved by
    // -20 gives -18, which wraps to 32 and becomes 33; 20 steps on it is 3 again.
    const std::int64_t place = (std::int64_t{steps} + block->Value() - 1) % cycle;
    block->SetValue(static_cast<int>(place < 0 ? place + cycle : place) + 1);
}

}  // namespace coilrun
