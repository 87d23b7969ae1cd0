// What the light of removals adds to a game frame: the board's blended drawing alone, then
// with a busy moment (a group of 30 going, a colour remover sweeping to 25 gems and an area
// bomb's blast, all mid-way) and with the whole board going at once, in the 32-bit windowed
// and the 16-bit full-screen layout.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "blend/Sheets.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using namespace quellmar;

// A sheet of solid pieces with a blank corner pixel.
void FillSheet(BlendSheet& sheet, int width, int height, int alphaHeight) {
  sheet.Width = sheet.AlphaWidth = width;
  sheet.Height = height;
  // Alpha may cover fewer rows than the colours: a 210 x 240 sheet with alpha height 30 has 50400
  // colours but 6300 alpha values.
  sheet.AlphaHeight = alphaHeight;
  sheet.Colour.assign(static_cast<size_t>(width) * height, 0x4080C0u);
  sheet.Alpha.assign(static_cast<size_t>(width) * alphaHeight, 200);
  sheet.Alpha[0] = 0;
}

enum class Moment { Quiet, Busy, WholeBoard };

// Builds a game with a filled board and effects frozen at a chosen age, ready to be drawn
// repeatedly. The game is declared last and so destroyed first, while the state and platform it
// was built on still exist.
struct EffectsFrame {
  plat::HeadlessPlatform platform{"/nonexistent"};  // reads and writes no file
  GameState state;
  std::unique_ptr<Game> game;

  EffectsFrame(bool windowed, Moment moment) {
    state.Windowed = windowed;
    // With the loading screen set, InitGraphicsAndSound skips LoadAllImages, and with
    // FirstInitPending it keeps the window just created. The play screen is set only afterwards,
    // for the same reason.
    state.ScreenId = LoadingScreen;
    state.FirstInitPending = true;
    // InitAudio then fails, so no sound is loaded and no music starts.
    platform.SetAudioAvailable(false);
    platform.CreateGameWindow(windowed);
    game = std::make_unique<Game>(state, platform);
    game->InitGraphicsAndSound();
    state.ScreenId = PlayScreen;
    FillSheet(state.Sheets[GemSheet], 210, 240, 30);
    FillSheet(state.Sheets[BombSheet], 600, 240, 30);
    FillSheet(state.Sheets[BoomSheet], 330, 30, 30);
    game->ResetCellPositions();
    state.BoardDropOffset = 0;
    for (int r = 0; r < kBoardSize; ++r) {
      // Kinds run from 0 to 6 along the diagonals, so neighbours in a row or column always differ.
      for (int c = 0; c < kBoardSize; ++c) state.Cell(r, c) = (r + c) % 7;
    }
    // Moves the clock on before effects are dated back from it, by at most 120 ms.
    platform.AdvanceMs(10000);
    const uint32_t now = platform.GetTickCount();
    RemovalEffects& effects = state.Effects;
    // Start is set back by the age, so the effect is already under way when first drawn. There is
    // no bounds check: Items must have room for one effect per cell, the largest case here.
    auto add = [&](RemovalEffect e, uint32_t age) {
      e.Start = now - age;
      effects.Items[effects.Count++] = e;
    };
    // Cells are 30 pixels wide: cell 0 has its centre at 15 and cell 13 at 405.
    auto centre = [](int cell) { return 30 * cell + 15; };
    if (moment == Moment::Busy) {
      // A block of six columns and five rows, starting at the board's eighth row (240 = 30 + 7 *
      // 30); the last piece, k = 29, is centred at (355, 375).
      for (int k = 0; k < 30; ++k) {
        add({.Kind = ShardsEffect,
             .X = 190 + centre(k % 6),
             .Y = 240 + centre(k / 6),
             .Light = 0x60FF90u,
             .Seed = static_cast<uint32_t>(k)},
            60);
      }
      for (int k = 0; k < 25; ++k) {
        // Steps of five columns per row scatter the targets: k = 3 goes to column 1, row 3,
        // centred at (235, 135).
        add({.Kind = SweepEffect,
             .X = 190 + centre((k * 5) % 14),
             .Y = 30 + centre(k % 14),
             .FromX = 400,
             .FromY = 300,
             .Light = 0xFF8060u},
            80);
      }
      // A reach of 135 pixels is four and a half cells.
      add({.Kind = BlastEffect, .X = 460, .Y = 200, .Reach = 135, .Light = 0xFFC060u}, 120);
    } else if (moment == Moment::WholeBoard) {
      for (int k = 0; k < kBoardSize * kBoardSize; ++k) {
        add({.Kind = ShardsEffect,
             .X = 190 + centre(k % kBoardSize),
             .Y = 30 + centre(k / kBoardSize),
             .Light = 0x80C0FFu,
             .Seed = static_cast<uint32_t>(k)},
            60);
      }
    }
  }
};

void DrawFrame(benchmark::State& run, bool windowed, Moment moment) {
  EffectsFrame frame(windowed, moment);
  Game& game = *frame.game;
  for (auto _ : run) {
    // Starts each pass from the clean backdrop; otherwise the blended pieces would pile up on the
    // previous pass's drawing. The copy is timed too, but costs the same in all three moments, so
    // it drops out when they are compared.
    frame.state.FrameCopy = frame.state.BoardBackdrop;
    game.DrawBoardGems();
    game.DrawBoardSpecials();
    game.DrawRemovalEffects();
    benchmark::ClobberMemory();
  }
  // Shows how many effects were drawn: 0 when quiet, 56 when busy (30 + 25 + 1), and one per cell
  // for the whole board.
  run.counters["effects"] = frame.state.Effects.Count;
}

// True selects the windowed 32-bit layout and false the 16-bit full-screen one. Within a layout,
// the time above Quiet is the cost of the light.
void BM_Frame32Quiet(benchmark::State& run) { DrawFrame(run, true, Moment::Quiet); }
void BM_Frame32Busy(benchmark::State& run) { DrawFrame(run, true, Moment::Busy); }
void BM_Frame32WholeBoard(benchmark::State& run) { DrawFrame(run, true, Moment::WholeBoard); }
void BM_Frame16Quiet(benchmark::State& run) { DrawFrame(run, false, Moment::Quiet); }
void BM_Frame16Busy(benchmark::State& run) { DrawFrame(run, false, Moment::Busy); }
void BM_Frame16WholeBoard(benchmark::State& run) { DrawFrame(run, false, Moment::WholeBoard); }
BENCHMARK(BM_Frame32Quiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame32Busy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame32WholeBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame16Quiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame16Busy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame16WholeBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
