#include <cstring>

#include "app/Game.h"
#include "persist/TextToInt.h"

namespace quellmar {

bool Game::FrameUpdate() {
  S.OverButton = false;
  DrawScreen();
  DrawScreenButtons();

  const bool puzzle = S.GameMode == kPuzzle;
  if (S.ScreenId == PlayScreen || S.ScreenId == LevelUpPanel || S.ScreenId == NoMovesPanel) {
    UpdateBoard();
    NoteRemovals();
    RefreshSpecialChance();
    if (puzzle && S.ScreenId == PlayScreen) CheckPuzzleEnd();
    UpdateHover(S.MouseX, S.MouseY);
    if (S.ScreenId == PlayScreen && !puzzle) DrawWaitingRow();
    DrawBoardGems();
    if (!puzzle) {
      DrawBoardSpecials();
      DrawBoardTopShade();
    }
    DrawRemovalEffects();
  }
  if (S.ScreenId == LevelIntro) {
    UpdateBoard();
    DrawBoardGems();
    if (!puzzle) DrawBoardTopShade();
  }
  if (S.ScreenId == GameOverPanel) {
    UpdateBoard();
    NoteRemovals();
    DrawBoardGems();
    DrawBoardSpecials();
    DrawRemovalEffects();
  }

  DrawOverlay();

  if (S.ScreenId == PlayScreen || S.ScreenId == LevelUpPanel || S.ScreenId == NoMovesPanel) {
    if (S.SuperBonusShown && S.ScreenId != NoMovesPanel) {
      DrawBonusNumber(TextToInt(S.SuperBonusText), S.SuperBonusX, S.SuperBonusY,
                      static_cast<int>(std::strlen(S.SuperBonusText)));
    }
    if (S.ScreenId == PlayScreen) DrawHints();
  }

  P.SetCursor(S.OverButton ? plat::Cursor::Hand : plat::Cursor::Arrow);
  RunFrameClocks();
  return true;
}

// Each clock fires at most once per frame, when more than its interval has passed since it
// last fired (an unsigned difference, so the wrap of the tick count does no harm).
void Game::RunFrameClocks() {
  const uint32_t now = P.GetTickCount();
  auto fires = [&](FrameClock clock, uint32_t interval) {
    if (now - S.ClockLast[clock] <= interval) return false;
    S.ClockLast[clock] = now;
    return true;
  };
  if (fires(PauseAnimationClock, 100) && S.ScreenId == PauseScreen) {
    S.PauseFrame = (S.PauseFrame + 1) % 8;
  }
  if (S.ScreenId == CreditsScreen && fires(CreditsScrollClock, 10) && S.CreditsOffset > 80) {
    S.CreditsOffset -= 2;
  }
  if (fires(HoverAnimationClock, 35) && S.ScreenId == PlayScreen) {
    S.HoverFrame = (S.HoverFrame >= 0 && S.HoverFrame <= 18) ? S.HoverFrame + 1 : 0;
  }
  if (S.ScreenId == PlayScreen && S.GameMode != kPuzzle && !S.GameOverPending) StepDropClock();
  if (S.ScreenId == PlayScreen && S.GameOverPending && fires(GameOverClock, 20)) StepGameOver();
  if (S.ScreenId == NewPlayerDialog && fires(CaretBlinkClock, 200)) BlinkCaret();
  bool sparkleScreen = S.ScreenId == PlayScreen || S.ScreenId == LevelUpPanel ||
                       S.ScreenId == ChoosePlayerScreen || S.ScreenId == GameOverScreen ||
                       S.ScreenId == GameCompleteScreen;
  if (sparkleScreen && fires(SparkleClock, 120) && S.ScreenId != LevelUpPanel) {
    S.SparkleFrame = (S.SparkleFrame + 1) % 10;
  }
  if ((S.ScreenId == PlayScreen || S.ScreenId == LevelUpPanel) && S.SuperBonusShown &&
      fires(SuperBonusClock, 10)) {
    S.SuperBonusAge += 1;
    S.SuperBonusY -= 5;
    if (S.SuperBonusAge > 40 || S.SuperBonusY < 55) S.SuperBonusShown = false;
  }
  if (S.ScreenId == PlayScreen && S.GameMode != kPuzzle && S.BonusFlying &&
      fires(FlyingBonusClock, 10)) {
    StepFlyingBonus();
  }
}

}  // namespace quellmar
