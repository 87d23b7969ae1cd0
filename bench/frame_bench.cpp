// What a frame costs, with the game's own pictures: the busiest play frame (the whole board
// going at once) in both pixel layouts and its parts, the SDL back end's present in windows
// of whole and blended sizes and in full screen on desktops up to 4K, the busiest moment
// drawn and presented at 4K, and the loading of every picture. Each figure is also given as "x
// copy": its time divided by the time of a plain copy of one 640 x 480 frame of 32-bit pixels
// measured in the same run, so that figures from different machines can be compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "rules/BoardGeometry.h"

namespace {

using namespace quellmar;

constexpr size_t kFramePixels = 640 * 480;

// The yardstick: one 640 x 480 frame of 32-bit pixels copied, in seconds; the median of
// 21 batches of warm copies.
double FrameCopySeconds() {
  static const double seconds = [] {
    std::vector<uint32_t> from(kFramePixels, 0x123456u), to(kFramePixels);
    std::vector<double> batches;
    for (int batch = 0; batch < 21; ++batch) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 50; ++i) {
        from[static_cast<size_t>(i)] = static_cast<uint32_t>(i);
        std::memcpy(to.data(), from.data(), kFramePixels * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
      }
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      batches.push_back(took.count() / 50);
    }
    std::nth_element(batches.begin(), batches.begin() + 10, batches.end());
    return batches[10];
  }();
  return seconds;
}

// Adds to each result its time per iteration as a multiple of the yardstick.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> withRatio = runs;
    for (Run& run : withRatio) {
      if (run.iterations > 0 && run.run_type == Run::RT_Iteration) {
        run.counters["x copy"] =
            run.real_accumulated_time / static_cast<double>(run.iterations) / FrameCopySeconds();
      }
    }
    ConsoleReporter::ReportRuns(withRatio);
  }
};

void BM_FrameCopy(benchmark::State& run) {
  std::vector<uint32_t> from(kFramePixels, 0x123456u), to(kFramePixels);
  for (auto _ : run) {
    std::memcpy(to.data(), from.data(), kFramePixels * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

// The game on the headless platform with every picture of the game folder loaded.
struct LoadedGame {
  plat::HeadlessPlatform platform{QUELLMAR_GAME_DIR};
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<Game> game;

  explicit LoadedGame(bool windowed) {
    GameState& s = *state;
    s.Windowed = windowed;
    s.AppActive = true;
    platform.SetAudioAvailable(false);
    platform.CreateGameWindow(windowed);
    game = std::make_unique<Game>(s, platform);
    game->LoadStartupData();
    game->InitGraphicsAndSound();
    s.FirstInitPending = false;
    s.ScreenId = MainMenu;  // no progress bar
    game->LoadAllImages();
  }
};

// The busiest play frame: the whole board being removed at once, each cell with its light
// (shards for every cell, sweeps from the colour removers, blasts of the area bombs), the
// pile shaking and falling, the waiting row about to drop, the hover, both bonuses, a hint,
// and the panel's text and numbers under the border.
struct BusiestFrame : LoadedGame {
  std::unique_ptr<GameState> saved = std::make_unique<GameState>();

  // The lights of every cell's removal, each mid-way: the shards of each gem, the sweep of
  // each colour remover to a gem, the blast of each area bomb.
  void AddWholeBoardRemoval(GameState& s) {
    platform.AdvanceMs(10000);
    const uint32_t now = platform.GetTickCount();
    RemovalEffects& effects = s.Effects;
    effects.Count = 0;
    auto add = [&](RemovalEffect e, uint32_t age) {
      e.Start = now - age;
      effects.Items[effects.Count++] = e;
    };
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        const int x = kBoardLeft + 30 * c + 15, y = kBoardTop + 30 * r + 15;
        const int cell = s.Cell(r, c);
        if (cell == kAreaBomb) {
          add({.Kind = BlastEffect, .X = x, .Y = y, .Reach = 135, .Light = 0xFFC060u}, 120);
        } else if (cell >= kFirstRemover) {
          add({.Kind = SweepEffect,
               .X = kBoardLeft + 30 * ((c + 5) % kBoardSize) + 15,
               .Y = y,
               .FromX = x,
               .FromY = y,
               .Light = 0xFF8060u},
              80);
        }
        add({.Kind = ShardsEffect,
             .X = x,
             .Y = y,
             .Light = 0x80C0FFu,
             .Seed = static_cast<uint32_t>(r * kBoardSize + c)},
            60);
      }
    }
  }

  explicit BusiestFrame(bool windowed) : LoadedGame(windowed) {
    GameState& s = *state;
    s.GameMode = kAction;
    game->StartGame(1);
    s.ScreenId = PlayScreen;
    s.StackTop = 1;
    s.ScreenStack[1] = PlayScreen;
    s.BoardDropOffset = 0;
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        const int k = r * kBoardSize + c;
        s.Cell(r, c) = k % 11 == 0 ? kFirstRemover + k % 7 : k % 19 == 0 ? kAreaBomb : k % 5;
        s.State(r, c) = 2 + k % 9;  // every cell on its way out
        s.ShakeX[r][c] = (k % 3) - 1;
        s.ShakeY[r][c] = (k % 5) - 2;
        s.FallOffset[r][c] = r < kBoardSize / 2 ? 12 : 0;
      }
    }
    AddWholeBoardRemoval(s);
    for (int cell = 1; cell <= kBoardSize; ++cell)
      s.WaitingRow[cell] = cell % 9 == 0 ? kAreaBomb : cell % 5;
    s.DropStage = 4;
    s.HoverFrame = 5;
    s.MouseX = 300;
    s.MouseY = 400;
    s.Score = 1234567;
    s.SuperBonusShown = true;
    std::strcpy(s.SuperBonusText, "9409");
    s.SuperBonusX = 300;
    s.SuperBonusY = 200;
    s.BonusFlying = true;
    s.BonusX = 350;
    s.BonusY = 250;
    s.HintFirstMove = true;
    *saved = s;
    // As in play, the frame before drew this board too: FrameCopy holds its drawing.
    game->FrameUpdate();
    saved->FrameCopy = s.FrameCopy;
    saved->FrameCopyChanged = s.FrameCopyChanged;
    for (BlendSheet& sheet : saved->Sheets) sheet = BlendSheet{};
    saved->BoardBackdrop.clear();
  }
  // Puts back what a frame may change. The pictures, which a frame only reads, stay where
  // they are, warm in the caches as in the game's own run of frames, rather than being
  // copied anew before each frame.
  void Restore() {
    GameState& s = *state;
    BlendSheet sheets[kSheetCount];
    for (int i = 0; i < kSheetCount; ++i) sheets[i] = std::move(s.Sheets[i]);
    std::vector<uint32_t> backdrop = std::move(s.BoardBackdrop);
    s = *saved;
    for (int i = 0; i < kSheetCount; ++i) s.Sheets[i] = std::move(sheets[i]);
    s.BoardBackdrop = std::move(backdrop);
  }
};

void RunBusiestFrame(benchmark::State& run, bool windowed) {
  BusiestFrame frame(windowed);
  for (auto _ : run) {
    run.PauseTiming();
    frame.Restore();
    run.ResumeTiming();
    frame.game->FrameUpdate();
    benchmark::ClobberMemory();
  }
}
void BM_BusiestFrame32(benchmark::State& run) { RunBusiestFrame(run, true); }
void BM_BusiestFrame16(benchmark::State& run) { RunBusiestFrame(run, false); }
BENCHMARK(BM_BusiestFrame32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestFrame16)->Unit(benchmark::kMicrosecond);

// The parts of that frame, each on its own.
enum Part { kBackdrop, kBoardSprites, kBorder, kText };

void RunPart(benchmark::State& run, bool windowed, Part part) {
  BusiestFrame frame(windowed);
  Game& game = *frame.game;
  for (auto _ : run) {
    switch (part) {
      case kBackdrop: game.DrawScreen(); break;
      case kBoardSprites:
        game.DrawWaitingRow();
        game.DrawBoardGems();
        game.DrawBoardSpecials();
        game.DrawBoardTopShade();
        break;
      case kBorder: game.DrawImage(0, 0, 9, 1, plat::Rect{0, 0, 640, 480}); break;
      case kText:
        game.DrawNumber(1234567, 129, 118, 8);
        game.DrawNumber(12, 125, 158, 2);
        game.DrawNumber(140, 135, 196, 3);
        game.DrawText(283, 20, "PLAYER");
        game.DrawBonusNumber(9409, 300, 200, 4);
        break;
    }
    benchmark::ClobberMemory();
  }
}
void BM_PartBackdrop32(benchmark::State& run) { RunPart(run, true, kBackdrop); }
void BM_PartBackdrop16(benchmark::State& run) { RunPart(run, false, kBackdrop); }
void BM_PartBoardSprites32(benchmark::State& run) { RunPart(run, true, kBoardSprites); }
void BM_PartBoardSprites16(benchmark::State& run) { RunPart(run, false, kBoardSprites); }
void BM_PartBorder32(benchmark::State& run) { RunPart(run, true, kBorder); }
void BM_PartBorder16(benchmark::State& run) { RunPart(run, false, kBorder); }
void BM_PartText32(benchmark::State& run) { RunPart(run, true, kText); }
void BM_PartText16(benchmark::State& run) { RunPart(run, false, kText); }
BENCHMARK(BM_PartBackdrop32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartBackdrop16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartBoardSprites32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartBoardSprites16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartBorder32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartBorder16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartText32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartText16)->Unit(benchmark::kMicrosecond);

// Every picture decoded and turned into the blended sheets, as at start-up.
void BM_LoadAllPictures(benchmark::State& run) {
  for (auto _ : run) {
    LoadedGame loaded(true);
    benchmark::DoNotOptimize(loaded.game->Image(9));
  }
}
BENCHMARK(BM_LoadAllPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

// The SDL back end's present, on SDL's dummy video driver: the game's present of a frame
// that changed everywhere (two frames in turn), of one that changed as a play frame does,
// and of one that did not change, onto a window or a full screen of a given size.
struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kFrameSized{640, 480};
constexpr ScreenSize kDoubleWindow{1280, 960};    // a new window on a 1920 x 1080 desktop
constexpr ScreenSize kBlendedWindow{1500, 1000};  // 2.08 times the frame: blended pixels
constexpr ScreenSize kFullHd{1920, 1080};
constexpr ScreenSize kUltraHd{3840, 2160};

struct SdlDisplay {
  std::unique_ptr<plat::SdlPlatform> platform;
  plat::Surface* primary = nullptr;
  plat::Surface* back = nullptr;
  plat::Rect dest{0, 0, 640, 480};

  // The dummy driver's one desktop is 1024 x 768; a full screen of another size is a
  // window of that size showing the full-screen flip chain, as the present only reads the
  // window's surface.
  SdlDisplay(bool windowed, ScreenSize size) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform = plat::SdlPlatform::Create();
    if (platform == nullptr) return;
    platform->CreateGameWindow(windowed);
    if (!windowed) SDL_SetWindowFullscreen(platform->Window(), 0);
    SDL_SetWindowSize(platform->Window(), size.width, size.height);
    platform->ShowGameWindow();
    platform->OpenDisplay();
    platform->SetCooperativeLevel(!windowed);
    if (windowed) {
      platform->CreatePrimarySurface(false, primary);
      platform->CreateBackBuffer(640, 480, back);
      int x = 0, y = 0;
      platform->ClientOrigin(x, y);
      dest = plat::Rect{x, y, x + 640, y + 480};
    } else {
      platform->SetDisplayMode(640, 480, 16);
      platform->CreatePrimarySurface(true, primary);
      platform->GetAttachedBackBuffer(back);
    }
  }
  void Fill(uint32_t seed, const plat::Rect& part = plat::Rect{0, 0, 640, 480}) {
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        back->SetPixel(x, y, seed * 2654435761u + x * 7 + y * 13);
      }
    }
  }
  void Present(bool windowed) {
    if (windowed) {
      const plat::Rect client{0, 0, 640, 480};
      primary->Blt(dest, *back, &client);
      plat::Message m;
      platform->PeekMessage(m);
    } else {
      platform->Flip();
    }
  }
};

// What changes from one play frame to the next: a band of the board a hundred rows high,
// as falling gems or a removed group change, with the border and the side panel unchanged.
constexpr plat::Rect kPlayChange{195, 200, 605, 300};

void RunPresent(benchmark::State& run, bool windowed, bool changed, ScreenSize size,
                const plat::Rect& part = plat::Rect{0, 0, 640, 480}) {
  SdlDisplay display(windowed, size);
  if (display.back == nullptr) {
    run.SkipWithError("no SDL display");
    return;
  }
  display.Fill(1);
  display.Present(windowed);
  display.Fill(1);  // both buffers of a flip chain hold the same frame
  uint32_t frame = 1;
  for (auto _ : run) {
    if (changed) {
      run.PauseTiming();
      display.Fill(++frame, part);  // a flip chain's back buffer holds the frame before last
      run.ResumeTiming();
    }
    display.Present(windowed);
  }
  run.counters["presents"] = static_cast<double>(display.platform->PresentCount());
}

// Each present: the form, whether the frame changed everywhere, like play or not at all, and
// the size shown.
void BM_PresentWindowChanged(benchmark::State& run) { RunPresent(run, true, true, kFrameSized); }
void BM_PresentWindowSame(benchmark::State& run) { RunPresent(run, true, false, kFrameSized); }
void BM_PresentWindowPlay(benchmark::State& run) {
  RunPresent(run, true, true, kFrameSized, kPlayChange);
}
void BM_PresentLargeWindowPlay(benchmark::State& run) {
  RunPresent(run, true, true, kDoubleWindow, kPlayChange);
}
void BM_PresentBlendedWindowChanged(benchmark::State& run) {
  RunPresent(run, true, true, kBlendedWindow);
}
void BM_PresentBlendedWindowPlay(benchmark::State& run) {
  RunPresent(run, true, true, kBlendedWindow, kPlayChange);
}
void BM_PresentFullScreenChanged(benchmark::State& run) {
  RunPresent(run, false, true, {1024, 768});
}
void BM_PresentFullScreenSame(benchmark::State& run) { RunPresent(run, false, false, {1024, 768}); }
void BM_PresentFullScreenPlay(benchmark::State& run) {
  RunPresent(run, false, true, {1024, 768}, kPlayChange);
}
void BM_PresentFullHdChanged(benchmark::State& run) { RunPresent(run, false, true, kFullHd); }
void BM_PresentFullHdPlay(benchmark::State& run) {
  RunPresent(run, false, true, kFullHd, kPlayChange);
}
void BM_Present4kChanged(benchmark::State& run) { RunPresent(run, false, true, kUltraHd); }
void BM_Present4kPlay(benchmark::State& run) {
  RunPresent(run, false, true, kUltraHd, kPlayChange);
}
BENCHMARK(BM_PresentWindowChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentWindowPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentLargeWindowPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentBlendedWindowChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentBlendedWindowPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentWindowSame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFullScreenChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFullScreenPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFullScreenSame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFullHdChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFullHdPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Present4kChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Present4kPlay)->Unit(benchmark::kMicrosecond);

// The busiest moment as the player meets it: the whole-board removal drawn in the 16-bit
// layout and flipped onto a 4K full screen, in one pass of the loop.
void BM_BusiestMoment4k(benchmark::State& run) {
  SdlDisplay display(false, kUltraHd);
  if (display.back == nullptr) {
    run.SkipWithError("no SDL display");
    return;
  }
  BusiestFrame frame(false);
  bool later = false;
  for (auto _ : run) {
    run.PauseTiming();
    frame.Restore();
    // Every other frame the lights are 10 ms further on: each frame differs from the last
    // over the whole board, as while the board goes.
    later = !later;
    if (later) {
      RemovalEffects& effects = frame.state->Effects;
      for (int i = 0; i < effects.Count; ++i) effects.Items[i].Start -= 10;
    }
    run.ResumeTiming();
    frame.game->FrameUpdate();
    run.PauseTiming();
    // The headless game drew into its own back buffer: the flip chain's takes it.
    display.back->BltFast(0, 0, *frame.game->Back(), plat::Rect{0, 0, 640, 480}, false);
    run.ResumeTiming();
    display.Present(false);
  }
  run.counters["presents"] = static_cast<double>(display.platform->PresentCount());
}
BENCHMARK(BM_BusiestMoment4k)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
