/*
 * Subscribes to the events of the player, the game and the blocks on waking, and answers them with
 * sounds. Block bursts pass through a filter first, by place and by frame.
 */
#include "scene/board/board_sounds.h"

#include "engine/core/time.h"
#include "gameplay/board/spawner.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_snake.h"
#include "scene/sounds.h"

namespace coilrun {

void BoardSounds::Wake() {
    // The inner lambda keeps its own copy of the symbol, since the event fires long after this
    // call has returned.
    const auto play = [](Symbol sound) { return [sound] { PlaySound(sound); }; };
    player->onHit.Subscribe(this, play(sounds::hit));
    player->furyController->onFuryStart.Subscribe(this, play(sounds::fury));
    BallSnake::onBallEatenByPlayer.Subscribe(this, play(sounds::pickup));
    BallSnake::onVSPlayerEaten.Subscribe(this, play(sounds::pickup));
    Game::onGameOver.Subscribe(this, play(sounds::death));
    Block::onBlockKilled.Subscribe(this, &BoardSounds::OnBlockKilled);
}

void BoardSounds::OnBlockKilled(const Block& block) {
    static const Symbol burst = sounds::blockBurst;
    // Comes before the frame is recorded, so that a block out of view does not use up the frame's
    // one burst.
    if (block.BottomY() > Spawner::Instance()->Top()) return;
    // A whole board going at once is one burst, not thirty on top of each other.
    if (std::exchange(lastBurstFrame, Time::Frame()) != Time::Frame()) PlaySound(burst);
}

}  // namespace coilrun
