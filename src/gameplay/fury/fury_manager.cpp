/*
 * Prices the next fury block and times the wait before one may appear. Each launch raises a count
 * that feeds the price. A load clears the count and the bonuses, so bonuses must be set after it
 * to have effect.
 */
#include "gameplay/fury/fury_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/versus_mode_manager.h"

namespace coilrun {

bool FuryOptionController::OptionReady() const {
    return elapsedTimeWithoutOption >= FuryManager::Instance()->furyOptionPeriod;
}

void FuryOptionController::Update() {
    if (GetGame().IsPlaying()) elapsedTimeWithoutOption += Time::Delta();
}

void FuryManager::SetFuryAvailable(bool value) {
    if (Instance()) Instance()->furyAvailable = value;
}

bool FuryManager::FuryInProgress() {
    return std::ranges::any_of(BallSnakeManager::Instance()->Snakes(), &BallSnake::InFury);
}

int FuryManager::StartFuryValue() const {
    const int start = VersusModeManager::ModeEnabled()
                          ? TruncateToInt(AIManager::Instance()->versusStartFuryValue)
                          : MinBlockValue();
    // The product is taken in 64 bits, so a large count cannot overflow it. From 10, 3 furies at a
    // step of 5 and a reduction of 4 give 21.
    const int value = SaturateToInt(start + std::int64_t{furyCount} * BlockValueValueIncreaseStep() -
                                    blockValueReductionBonus);
    // The floor is applied last, so it wins even over a maximum below 1.
    return std::max(1, std::min(value, MaxBlockValue()));
}

void FuryManager::NotifyFuryLaunch() {
    furyCount = SaturatingAdd(furyCount, 1);
}

void FuryManager::OnLoadGame() {
    furyCount = 0;
    blockValueReductionBonus = 0;
    furyDurationBonus = 0;
}

}  // namespace coilrun
