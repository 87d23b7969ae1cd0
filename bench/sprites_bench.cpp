// The blended drawing of one full game frame: a board of gems and specials with marked and
// removed cells, the waiting row, the top shade, the panel numbers and the bonus, in the
// 32-bit windowed and the 16-bit full-screen layout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/Game.h"
#include "blend/Sheets.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using namespace quellmar;

// Pieces with a blank corner, a soft ring and a solid middle, as the pictures have them.
void MakeSheet(BlendSheet& sheet, int width, int height, int alphaWidth, int alphaHeight,
               int reference, int blank) {
  sheet.Width = width;
  sheet.Height = height;
  sheet.AlphaWidth = alphaWidth;
  sheet.AlphaHeight = alphaHeight;
  sheet.Colour.resize(static_cast<size_t>(width) * height);
  sheet.Alpha.resize(static_cast<size_t>(alphaWidth) * alphaHeight);
  for (size_t i = 0; i < sheet.Colour.size(); ++i)
    sheet.Colour[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFF;
  for (int x = 0; x < alphaWidth; ++x) {
    for (int y = 0; y < alphaHeight; ++y) {
      const int i = x % 30, j = y % 30;
      const int edge = std::min(std::min(i, j), std::min(29 - i, 29 - j));
      sheet.Alpha[x * alphaHeight + y] =
          static_cast<uint8_t>(edge < 3   ? blank
                               : edge < 8 ? reference - 12 * (8 - edge)
                                          : reference);
    }
  }
  sheet.Alpha[1 * alphaHeight + 1] = static_cast<uint8_t>(blank);
}

struct FrameSetup {
  plat::HeadlessPlatform platform{"/nonexistent"};  // reads and writes no file
  GameState state;
  std::unique_ptr<Game> game;

  explicit FrameSetup(bool windowed) {
    state.Windowed = windowed;
    state.ScreenId = LoadingScreen;  // the display alone: the pictures load on the first frame
    state.FirstInitPending = true;
    platform.SetAudioAvailable(false);
    platform.CreateGameWindow(windowed);
    game = std::make_unique<Game>(state, platform);
    game->InitGraphicsAndSound();
    state.ScreenId = PlayScreen;
    MakeSheet(state.Sheets[GemSheet], 210, 240, 210, 30, 200, 0);
    MakeSheet(state.Sheets[RuneSheet], 600, 210, 600, 30, 200, 0);
    MakeSheet(state.Sheets[BombSheet], 600, 240, 300, 30, 200, 0);
    MakeSheet(state.Sheets[BoomSheet], 330, 30, 330, 30, 200, 0);
    MakeSheet(state.Sheets[ShadeSheet], 1, 60, 1, 60, 120, 60);
    MakeSheet(state.Sheets[FontSheet], 256, 132, 256, 132, 200, 0);
    MakeSheet(state.Sheets[DigitSheet], 220, 26, 220, 26, 200, 0);
    game->ResetCellPositions();
    state.BoardDropOffset = 0;
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        const int k = r * kBoardSize + c;
        state.Cell(r, c) = k % 11 == 0 ? kFirstRemover + k % 8 : k % 7;
        state.State(r, c) = k % 13 == 0 ? 1 : k % 17 == 0 ? 2 + k % 5 : 0;
      }
    }
    for (int cell = 1; cell <= kBoardSize; ++cell)
      state.WaitingRow[cell] = cell % 9 == 0 ? kAreaBomb : cell % 7;
    state.DropStage = 4;
    state.HoverFrame = 5;
    state.SparkleFrame = 3;
  }
};

void DrawGameFrame(benchmark::State& run, bool windowed) {
  FrameSetup setup(windowed);
  Game& game = *setup.game;
  for (auto _ : run) {
    setup.state.FrameCopy = setup.state.BoardBackdrop;
    game.DrawWaitingRow();
    game.DrawBoardGems();
    game.DrawBoardSpecials();
    game.DrawBoardTopShade();
    game.DrawNumber(1234567, 129, 118, 8);
    game.DrawNumber(12, 125, 158, 2);
    game.DrawNumber(140, 135, 196, 3);
    game.DrawText(283, 20, "PLAYER");
    game.DrawBonusNumber(450, 300, 200, 3);
    benchmark::ClobberMemory();
  }
}

void BM_GameFrame32(benchmark::State& run) { DrawGameFrame(run, true); }
void BM_GameFrame16(benchmark::State& run) { DrawGameFrame(run, false); }
BENCHMARK(BM_GameFrame32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrame16)->Unit(benchmark::kMicrosecond);

}  // namespace
