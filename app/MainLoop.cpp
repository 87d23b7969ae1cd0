#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

#include "app/Game.h"
#include "app/GameTimers.h"
#include "screens/ScreenTable.h"

namespace quellmar {

namespace {

// The most passes a second; a pass waits until 1/kPassesPerSecond has gone since the last.
constexpr int kPassesPerSecond = 100;
// A screen where nothing moves sleeps at most this long between passes: rules that go by the
// clock alone (the quiet after the start screen) still run now and then.
constexpr uint32_t kLongestRestMs = 250;

bool SameInputs(const HeldFrameInputs& a, const HeldFrameInputs& b) {
  return a.ScreenId == b.ScreenId && a.Windowed == b.Windowed && a.MouseX == b.MouseX &&
         a.MouseY == b.MouseY && a.TightSpacing == b.TightSpacing && a.ListTexts == b.ListTexts &&
         std::memcmp(a.Values, b.Values, sizeof a.Values) == 0 &&
         std::strncmp(a.Text, b.Text, sizeof a.Text) == 0;
}

}  // namespace

int Game::WinMain() {
  LoadSettings();
  P.CreateGameWindow(S.Windowed);
  SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
  StartLimiter(29.0f);
  P.ShowGameWindow();
  LoadStartupData();
  InitGraphicsAndSound();
  S.FirstInitPending = false;

  plat::Message message;
  for (;;) {
    while (P.PeekMessage(message)) {
      P.GetMessage(message);
      P.DispatchMessage(message);
    }
    PaceLoop(kPassesPerSecond);
    if (S.QuitRequested) break;
    if (FrameTick()) {
      P.WaitMessage();
    } else if (S.RestAfterPass) {
      Rest();
    } else if (S.PassAtOnce) {
      StartNextPassNow();
    }
  }
  return 0;
}

// Sleeps until input comes, a timer falls due or RestMs have gone. A rest that outlasts a pass
// lets the next pass start at once, paced as one ordinary pass after the last, not as the
// whole sleep; one that input ends within a pass still has the next pass wait out the pass:
// a pointer moving a thousand times a second must not make the loop pass a thousand times.
void Game::Rest() {
  P.WaitMessageFor(S.RestMs);
  FrameLimiter& limiter = S.Limiter;
  limiter.Last = std::max(limiter.Last, OnePassAgo());
}

// The next pass waits for nothing, and the pacing measures it as one ordinary pass after the
// last: a held pass whose clocks stepped the frame has it drawn at once.
void Game::StartNextPassNow() { S.Limiter.Last = OnePassAgo(); }

// The pacing's time of a pass that began one pass before now.
int64_t Game::OnePassAgo() {
  return P.QueryPerformanceCounter() - S.Limiter.Frequency / kPassesPerSecond;
}

void Game::StartLimiter(float targetRate) {
  FrameLimiter& limiter = S.Limiter;
  limiter.TargetRate = targetRate;
  for (float& time : limiter.FrameTimes) time = 0.01f;
  limiter.Last = P.QueryPerformanceCounter();
  limiter.Frequency = P.QueryPerformanceFrequency();
}

// Holds the loop to at most about maximumRate passes per second and measures StepFactor,
// the mean length of the last four passes in 1/TargetRate seconds. The wait reads the
// counter, and every reading pushes a sample. Once the three samples that will be the older
// ones are all short of the exit threshold, no reading can end the wait before a whole pass
// has gone by since Last; until then it sleeps, and the few readings after it give the same
// samples as reading the counter all the way, without burning a core whatever the load.
void Game::PaceLoop(int maximumRate) {
  FrameLimiter& limiter = S.Limiter;
  const float ticksPerFrame = static_cast<float>(limiter.Frequency) / limiter.TargetRate;
  const float threshold = limiter.TargetRate / (static_cast<float>(maximumRate) + 0.5f);
  for (;;) {
    limiter.Now = P.QueryPerformanceCounter();
    limiter.FrameTimes[3] = limiter.FrameTimes[2];
    limiter.FrameTimes[2] = limiter.FrameTimes[1];
    limiter.FrameTimes[1] = limiter.FrameTimes[0];
    limiter.FrameTimes[0] = static_cast<float>(limiter.Now - limiter.Last) / ticksPerFrame;
    limiter.StepFactor = (limiter.FrameTimes[0] + limiter.FrameTimes[1] + limiter.FrameTimes[2] +
                          limiter.FrameTimes[3]) /
                         4.0f;
    limiter.MeasuredRate = limiter.TargetRate / limiter.StepFactor;
    if (static_cast<float>(maximumRate) + 0.5f >= limiter.MeasuredRate) break;
    if (limiter.SleepWhileWaiting && limiter.FrameTimes[0] < threshold &&
        limiter.FrameTimes[1] < threshold && limiter.FrameTimes[2] < threshold) {
      const double remainingTicks = static_cast<double>(threshold) * ticksPerFrame -
                                    static_cast<double>(limiter.Now - limiter.Last);
      const double remainingUs =
          std::ceil(remainingTicks * 1e6 / static_cast<double>(limiter.Frequency));
      if (remainingUs >= 1.0) P.SleepMicroseconds(static_cast<uint32_t>(remainingUs));
    }
  }
  if (limiter.StepFactor <= 0.0f || limiter.StepFactor > 50.0f) limiter.StepFactor = 1.0f;
  limiter.Last = limiter.Now;
}

// How long the loop may sleep after a held pass: on a screen that changes with time, until
// the frame clocks next step what it shows, so that the step comes on time (0: it is due).
uint32_t Game::RestLengthMs() const {
  uint32_t untilStep = kLongestRestMs;
  if (ScreenRowOf(S.ScreenId).changesWithTime && NextFrameStepMs(untilStep)) {
    return std::min(untilStep, kLongestRestMs);
  }
  return kLongestRestMs;
}

// The inputs of the frame of the screen shown, if its frame can be held.
bool Game::HeldFrameInputsNow(HeldFrameInputs& inputs) const {
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  if (row.frameInputs == nullptr) return false;
  inputs.ScreenId = S.ScreenId;
  inputs.Windowed = S.Windowed;
  inputs.MouseX = S.MouseX;
  inputs.MouseY = S.MouseY;
  inputs.TightSpacing = S.TightSpacing;
  (this->*row.frameInputs)(inputs);
  return true;
}

bool Game::FrameTick() {
  S.RestAfterPass = S.PassAtOnce = false;
  if (!S.DisplayReady) return true;

  auto presentInWindow = [&] {
    return PrimarySurface->Blt(S.PresentDest, *BackBuffer, &S.PresentSource);
  };
  if (P.TestCooperativeLevel() == plat::DDERR_WRONGMODE) {
    // The desktop changed its mode: keep drawing, and restore a lost primary.
    S.HeldFrameCopies = 0;
    if (S.Windowed) {
      FrameUpdate();
      presentInWindow();
    }
    if (PrimarySurface->IsLost()) {
      PrimarySurface->Restore();
      presentInWindow();
    }
  }

  // A pending pointer move does not hold the frame back: it is taken at the next pass, and
  // a mouse that reports a thousand moves a second would otherwise stop the game.
  plat::Message pending;
  if (!P.PeekMessage(pending) || pending.message == plat::WM_MOUSEMOVE) {
    // On a screen that names its frame's inputs, a pass whose inputs equal those of the frame
    // shown, once every buffer of the display holds that frame (the window's back buffer, or
    // both buffers of the full-screen flip chain), runs all its rules but leaves the back
    // buffer and presents nothing. Any other pass draws in full and forgets the shown frame
    // unless it presents one.
    HeldFrameInputs inputs;
    const bool holds = HeldFrameInputsNow(inputs);
    const int copiesBefore = S.HeldFrameCopies;
    const bool sameAsShown = holds && copiesBefore > 0 && SameInputs(inputs, S.ShownHeldFrame);
    const int buffers = S.Windowed ? 1 : 2;
    const bool held = sameAsShown && copiesBefore >= buffers && S.AppActive && S.DrawingActive;
    if (!held) S.HeldFrameCopies = 0;
    auto presented = [&] {
      if (!holds) return;
      S.HeldFrameCopies = sameAsShown ? copiesBefore + 1 : 1;
      S.ShownHeldFrame = inputs;
    };
    S.DrawingHeld = held;
    if (!S.AppActive) {
      P.WaitMessage();
    } else if (FrameUpdate() && S.DrawingActive && !held) {
      int32_t result;
      if (S.Windowed) {
        result = presentInWindow();
      } else {
        result = P.Flip();
        // A dialog draws over the darkened last frame; the flip chain's other buffer is
        // darkened once after the next flip.
        const bool dialog = ScreenRowOf(S.ScreenId).overDimmedFrame;
        if (dialog && S.DimPending) {
          DimBackBuffer();
          S.DimPending = false;
        } else if (!dialog) {
          S.DimPending = true;
        }
      }
      if (result < 0) {
        FatalError();
      } else {
        presented();
      }
    }
    S.DrawingHeld = false;
    // Once every buffer holds the frame shown, a pass whose rules changed nothing it shows
    // leaves nothing for the next pass to do before input comes or, on a screen that changes
    // with time, its next step. A held pass whose rules changed it (a clock stepped) has the
    // next pass draw it at once.
    HeldFrameInputs after;
    const bool everyBufferHoldsIt =
        holds && S.HeldFrameCopies >= buffers && S.AppActive && S.DrawingActive;
    const bool unchanged =
        everyBufferHoldsIt && HeldFrameInputsNow(after) && SameInputs(after, S.ShownHeldFrame);
    S.RestMs = RestLengthMs();
    S.RestAfterPass = unchanged && S.RestMs > 0;
    S.PassAtOnce = held && !unchanged;
  }

  if (S.ScreenId == LoadingScreen) {
    LoadAllImages();
    ReplaceScreen(StartScreen);
    P.SetTimer(StartScreenTimer, 5000);
  }
  return false;
}

}  // namespace quellmar
