#include "app/Game.h"
#include "screens/ScreenTable.h"

namespace quellmar {

// One frame: each phase's update step runs just before its drawing, for the screen shown at
// that point of the frame (a step may change the screen; the phases after it follow the new
// one). The drawing only draws.
bool Game::FrameUpdate() {
  S.OverButton = false;
  S.Lit = PointerLights{};
  DrawScreen();
  UpdateScreenButtons();
  DrawScreenButtons();

  const ScreenRow& board = ScreenRowOf(S.ScreenId);
  if (board.updateBoard != nullptr) (this->*board.updateBoard)();
  if (board.drawBoard != nullptr) (this->*board.drawBoard)();

  UpdateOverlay();
  DrawOverlay();

  const ScreenRow& top = ScreenRowOf(S.ScreenId);
  if (top.updateTop != nullptr) (this->*top.updateTop)();
  if (top.drawTop != nullptr) (this->*top.drawTop)();
  DrawBoxOverGame();

  P.SetCursor(S.OverButton ? plat::Cursor::Hand : plat::Cursor::Arrow);
  RunFrameClocks();
  return true;
}

namespace {

// The intervals of the clocks that step what a screen otherwise still shows.
constexpr uint32_t kPauseAnimationMs = 100;
constexpr uint32_t kCreditsScrollMs = 10;
constexpr uint32_t kCaretBlinkMs = 200;
constexpr uint32_t kSparkleMs = 120;
// The credits scroll up until their top reaches this row.
constexpr int kCreditsTop = 80;

}  // namespace

// Each clock fires at most once per frame, when more than its interval has passed since it
// last fired (an unsigned difference, so the wrap of the tick count does no harm).
void Game::RunFrameClocks() {
  const uint32_t now = P.GetTickCount();
  auto fires = [&](FrameClock clock, uint32_t interval) {
    if (now - S.ClockLast[clock] <= interval) return false;
    S.ClockLast[clock] = now;
    return true;
  };
  auto row = [&]() -> const ScreenRow& { return ScreenRowOf(S.ScreenId); };
  if (fires(PauseAnimationClock, kPauseAnimationMs) && S.ScreenId == PauseScreen) {
    S.PauseFrame = (S.PauseFrame + 1) % 8;
  }
  if (S.ScreenId == CreditsScreen && fires(CreditsScrollClock, kCreditsScrollMs) &&
      S.CreditsOffset > kCreditsTop) {
    S.CreditsOffset -= 2;
  }
  if (fires(HoverAnimationClock, 35) && S.ScreenId == PlayScreen) {
    S.HoverFrame = (S.HoverFrame >= 0 && S.HoverFrame <= 18) ? S.HoverFrame + 1 : 0;
  }
  if (S.ScreenId == PlayScreen && S.GameMode != kPuzzle && !S.GameOverPending) StepDropClock();
  if (S.ScreenId == PlayScreen && S.GameOverPending && fires(GameOverClock, 20)) StepGameOver();
  if (S.ScreenId == NewPlayerDialog && fires(CaretBlinkClock, kCaretBlinkMs)) BlinkCaret();
  // The level-won panel keeps the sparkle clock running but holds its frame.
  if (row().sparkleClock && fires(SparkleClock, kSparkleMs) && S.ScreenId != LevelUpPanel) {
    S.SparkleFrame = (S.SparkleFrame + 1) % 10;
  }
  if (row().showsSuperBonus && S.SuperBonusShown && fires(SuperBonusClock, 10)) {
    S.SuperBonusAge += 1;
    S.SuperBonusY -= 5;
    if (S.SuperBonusAge > 40 || S.SuperBonusY < 55) S.SuperBonusShown = false;
  }
  if (S.ScreenId == PlayScreen && S.BonusFlying && fires(FlyingBonusClock, 10)) {
    StepFlyingBonus();
  }
}

// How long until a clock above next fires where it steps what the screen shown draws, by the
// same rule (more than its interval since it last fired); false where no clock steps it.
bool Game::NextFrameStepMs(uint32_t& ms) const {
  const uint32_t now = P.GetTickCount();
  auto untilFires = [&](FrameClock clock, uint32_t interval) {
    const uint32_t gone = now - S.ClockLast[clock];
    ms = gone > interval ? 0 : interval + 1 - gone;
    return true;
  };
  switch (S.ScreenId) {
    case PauseScreen: return untilFires(PauseAnimationClock, kPauseAnimationMs);
    case CreditsScreen:
      // While it lasts, the scroll steps as often as the passes come: it is always due.
      if (S.CreditsOffset <= kCreditsTop) return false;
      ms = 0;
      return true;
    case NewPlayerDialog: return untilFires(CaretBlinkClock, kCaretBlinkMs);
    case ChoosePlayerScreen: return untilFires(SparkleClock, kSparkleMs);  // the marker sparkles
    default: return false;
  }
}

}  // namespace quellmar
