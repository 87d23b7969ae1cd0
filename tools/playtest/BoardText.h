// The board as text for watching a game: one line per row, '.' empty, '0'-'6' gems,
// '#' stone, 'A'-'G' colour removers, '*' area bomb, 'x' 'y' plain specials.
#pragma once

#include <string>

#include "app/GameState.h"

namespace quellmar::playtest {

std::string BoardText(const GameState& s);

}  // namespace quellmar::playtest
