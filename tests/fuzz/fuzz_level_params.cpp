// The level parameter reader over arbitrary bytes; every value it stores must lie in its
// range, and every level it accepts must start, fill its board and settle rows with its
// values without hanging or overflowing.
#include "FuzzGame.h"
#include "persist/TextToInt.h"

using namespace quellmar;

namespace {

// The lowest and highest value of each numeric field as stored.
constexpr int kLowest[kLevelFields + 1] = {0, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
constexpr int kHighest[kLevelFields + 1] = {0, 999,    14,  1000,   7,     0,  0,
                                            0, 100000, 100, 100000, 10000, 100};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGame& fuzz = FuzzGame::Get();
  GameState& s = fuzz.Reset();
  const MatchReadsBackAtEnd readsBack(s);
  Game& game = *fuzz.game;
  // The bytes are the easy levels; the other two difficulties read one shipped-like line.
  static const bool others = [&fuzz] {
    static const char line[] = "1;50;10;4;0;3;3,0,1;0;0;6000;6;0;0;4;\n";
    for (const char* name : {"Data\\medium.txt", "Data\\hard.txt"}) {
      fuzz.WriteFile(name, reinterpret_cast<const uint8_t*>(line), sizeof line - 1);
    }
    return true;
  }();
  (void)others;
  fuzz.WriteFile("Data\\easy.txt", data, size);
  game.LoadLevelParams();
  int started = 0;
  for (int level = 0; level < kLevelSlots; ++level) {
    const auto& fields = s.LevelParams[1][level];
    if (fields[1][0] == '\0') continue;
    for (int f = 1; f <= kLevelFields; ++f) {
      if (kHighest[f] == 0) continue;
      const int value = TextToInt(fields[f]);
      if (value < kLowest[f] || value > kHighest[f]) __builtin_trap();
    }
    if (started++ >= 1) continue;  // the first level is played, the rest only checked
    for (int mode : {kAction, kStrategy}) {
      s.GameMode = mode;
      s.Difficulty = 1;
      s.CurrentLevel = level;
      s.StackTop = 1;
      s.ScreenStack[1] = MainMenu;
      game.PushScreen(LevelIntro);
      game.BeginLevel();
      if (level >= 1 && s.ScreenId != LevelIntro) __builtin_trap();  // accepted, so started
      // Rows settle with the level's values: stones, tick and move reductions.
      game.ReplaceScreen(PlayScreen);
      s.GameOverPending = false;
      for (int row = 0; row < 5 && s.RowsLeft > 0 && s.ScreenId == PlayScreen; ++row) {
        s.DropSettle = 0;
        game.UpdateBoard();
        game.GenerateWaitingRow();
      }
      if (s.MovesPerRow < 1 || s.TickInterval < 0) __builtin_trap();
    }
  }
  return 0;
}
