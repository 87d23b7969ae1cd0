// The level parameter table, as the level files give it; read once at start-up and only read
// after. Shared by every game, so the game in progress names its level and keeps the
// generation parameters it took from the table, not the table.
#pragma once

#include "app/PlayerData.h"

namespace quellmar {

constexpr int kLevelFields = 12;
constexpr int kLevelSlots = 100;  // level numbers 0 ... 99 of the parameter table
constexpr int kLastLevel = 50;    // Action and Strategy levels 1 ... 50

// Level parameters: [difficulty 1 ... 3][level 0 ... 99][field 1 ... 12].
struct LevelTable {
  char LevelParams[4][kLevelSlots][kLevelFields + 1][kTextField] = {};
};

}  // namespace quellmar
