// The level parameter reader over arbitrary bytes; every level it accepts must then start
// and fill its board without hanging.
#include "FuzzGame.h"

using namespace quellmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGame fuzz;
  for (const char* name : {"Data\\easy.txt", "Data\\medium.txt", "Data\\hard.txt"}) {
    fuzz.WriteFile(name, data, size);
  }
  Game& game = *fuzz.game;
  GameState& s = *fuzz.state;
  game.LoadLevelParams();
  for (int mode : {kAction, kStrategy}) {
    s.GameMode = mode;
    for (int level = 0; level < kLevelSlots; ++level) {
      if (s.LevelParams[1][level][1][0] == '\0') continue;
      s.CurrentLevel = level;
      game.BeginLevel();
      game.GenerateWaitingRow();
    }
  }
  return 0;
}
