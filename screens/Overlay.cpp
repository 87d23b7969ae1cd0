#include "app/Game.h"

namespace quellmar {

// The timed sequences of the end-of-level panels. The border, the badges and the side-panel
// numbers are drawn here too once the screen pictures exist.
void Game::DrawOverlay() {
  const uint32_t now = P.GetTickCount();
  S.PanelClockNow = now;

  if (S.ScreenId == LevelUpPanel && !S.RankShowing) {
    if (S.EndPanelStage == 1) {
      S.EndPanelStage = 2;
    } else if (S.EndPanelStage == 2) {
      if (S.BoardDropOffset < 450) {
        if (S.GameMode == kPuzzle) S.BoardDropOffset = 450;
        S.BoardDropOffset =
            static_cast<int>(static_cast<float>(S.BoardDropOffset) + 15.0f * S.Limiter.StepFactor);
        S.PanelClockStart = now;
      } else {
        DrawResultPicture(1);
        if (now - S.PanelClockStart > 1000) S.EndPanelStage = 3;
      }
    } else if (S.EndPanelStage == 3) {
      ReplaceScreen(LevelIntro);
      S.CurrentLevel += 1;
      RecordLevelReached(S.CurrentLevel);
      S.CurrentRank = UpdateRank();
      BeginLevel();
    }
  }

  if (S.ScreenId == NoMovesPanel) {
    if (S.EndPanelStage >= 1 && S.EndPanelStage < 3) {
      ++S.EndPanelStage;
    } else if (S.EndPanelStage == 3) {
      P.SetTimer(2, 1500);
      S.EndPanelStage = 4;
    }
    DrawResultPicture(3);
  }

  // The game-over and game-complete pictures stay 2000 ms, then the results follow.
  auto resultPanel = [&](int results, int picture) {
    if (S.ResultJustEntered) {
      S.PanelClockStart = now;
      S.ResultJustEntered = false;
    }
    DrawResultPicture(picture);
    if (now - S.PanelClockStart > 2000) {
      ReplaceScreen(results);
      InsertScore();
    }
  };
  if (S.ScreenId == GameOverPanel) {
    resultPanel(GameOverScreen, 2);
  } else if (S.ScreenId == GameCompletePanel) {
    resultPanel(GameCompleteScreen, 4);
  }
}

}  // namespace quellmar
