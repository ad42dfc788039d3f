#pragma once

#include "engine/core/symbol.h"

namespace coilrun {

/// The physics layers of the board.
namespace layers {
/// The heads of snakes.
inline const Symbol ball = "Ball";
inline const Symbol snakeBody = "SnakeBody";
inline const Symbol block = "Block";
inline const Symbol bar = "Bar";
inline const Symbol item = "Item";
}  // namespace layers

}  // namespace coilrun
