// The per-frame cost of the game rules on a full board: the board update, the no-group
// search of Strategy, and the whole frame update (board, hover, clocks) without drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "platform/headless/HeadlessPlatform.h"

namespace quellmar {
namespace {

// Each benchmark builds its own, so what one does to the board does not reach the next.
struct BenchGame {
  BenchGame() : platform("."), state(std::make_unique<GameState>()), game(*state, platform) {
    GameState& s = *state;
    // Seeded before the board is filled, so that every run measures the same pieces.
    game.SeedRandom(1);
    s.GameMode = kAction;
    s.ScreenId = PlayScreen;
    s.StackTop = 1;
    s.ScreenStack[1] = PlayScreen;
    s.BoardDropOffset = -1;
    s.RowsLeft = 100;
    s.ColourCount = 4;
    // The list is filled from index 1: entries 1 to 4 hold colours 0 to 3.
    for (int i = 1; i <= 4; ++i) s.ColourList[i] = i - 1;
    game.ResetCellPositions();
    game.FillBoard();
    // Rows 2 to 13 are drawn anew over what FillBoard left; rows 0 and 1 keep theirs.
    for (int r = 2; r < 14; ++r) {
      for (int c = 0; c < 14; ++c) s.Cell(r, c) = game.RandomLevelColour();
    }
    // The middle of column 7, row 10: x = 415, y = 345.
    s.MouseX = 190 + 30 * 7 + 15;
    s.MouseY = 30 + 30 * 10 + 15;
  }
  // Declared before game, which is built from both and so must be destroyed first.
  plat::HeadlessPlatform platform;
  std::unique_ptr<GameState> state;
  Game game;
};

void BM_UpdateBoardFullPile(benchmark::State& loop) {
  BenchGame bench;
  // The board is not reset between passes: each update goes on from the last one's result.
  for (auto _ : loop) {
    bench.game.UpdateBoard();
    benchmark::DoNotOptimize(bench.state->ShakeX[1][0]);
  }
}
BENCHMARK(BM_UpdateBoardFullPile);

void BM_AnyGroupAvailableNoGroups(benchmark::State& loop) {
  BenchGame bench;
  GameState& s = *bench.state;
  for (int r = 0; r < 14; ++r) {
    // A chequerboard of 0 and 1: cells that share a side always differ.
    for (int c = 0; c < 14; ++c) s.Cell(r, c) = (r + c) % 2;
  }
  for (auto _ : loop) benchmark::DoNotOptimize(bench.game.AnyGroupAvailable());
}
BENCHMARK(BM_AnyGroupAvailableNoGroups);

void BM_FrameUpdateRulesOnly(benchmark::State& loop) {
  BenchGame bench;
  for (auto _ : loop) {
    // The clock step is inside the timed loop, so its cost counts too.
    bench.platform.AdvanceMs(10);
    benchmark::DoNotOptimize(bench.game.FrameUpdate());
  }
}
BENCHMARK(BM_FrameUpdateRulesOnly);

}  // namespace
}  // namespace quellmar
