#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

bool IsGameScreen(int screen) {
  return screen == PlayScreen || (screen >= PauseScreen && screen <= GameCompletePanel);
}

}  // namespace

// What lies over the board: the rank announcement, the timed end-of-level sequences, the
// frame with its badge, buttons and numbers, and the help's text window.
void Game::DrawOverlay() {
  const uint32_t now = P.GetTickCount();
  S.PanelClockNow = now;

  if (S.ScreenId == LevelUpPanel && S.RankShowing) {
    DrawImage(250, 140, 77 + S.CurrentRank, 0, plat::Rect{0, 0, 300, 200});
  }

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

  if (IsGameScreen(S.ScreenId)) {
    DrawImage(0, 0, 9, 1, plat::Rect{0, 0, kFrameWidth, kFrameHeight});
    // The badge of the rank held; during an announcement still the one before it.
    int rank = (S.ScreenId == LevelUpPanel && S.RankShowing) ? S.PreviousRank : S.CurrentRank;
    if (rank >= 1 && rank <= 10) DrawImage(17, 252, 67 + rank, 0, plat::Rect{0, 0, 156, 67});
    if (S.RankShowing && S.ScreenId != PauseScreen) {
      if (IsOverRankOk()) {
        S.OverButton = true;
        DrawImage(kRankOkButton.left, kRankOkButton.top, 89 + S.GameButtonState[3], 0,
                  plat::Rect{0, 0, 64, 41});
      }
    } else {
      for (int k = 0; k < 3; ++k) {
        if (!IsOverBorderButton(k)) continue;
        S.OverButton = true;
        const ButtonRect& b = kButtonTable[kFirstBorderButton + k];
        DrawImage(b.left, b.top, 61 + k + 3 * S.GameButtonState[k], 0, plat::Rect{0, 0, 63, 63});
      }
    }
    if (S.ScreenId != PauseScreen) {
      // Puzzle brings no rows: its box says so with a dash rather than standing empty.
      if (S.GameMode != kPuzzle) {
        DrawNumber(S.RowsLeft, 135, 196, 3);
      } else {
        DrawNumberDash(135, 196, 3);
      }
      DrawNumber(S.CurrentLevel, 125, 158, 2);
      DrawNumber(S.Score, 129, 118, 8);
    }
  } else if (S.ScreenId == HelpScreen) {
    DrawImage(36, 61, 14, 0, plat::Rect{0, S.HelpScroll, 519, S.HelpScroll + 347});
    DrawGemKnob(576, S.HelpKnobY);
  } else if (S.ScreenId == GameOverScreen || S.ScreenId == GameCompleteScreen) {
    DrawScoreList(S.Variant + 3 * (S.GameMode - 1), true);
  }
}

}  // namespace quellmar
