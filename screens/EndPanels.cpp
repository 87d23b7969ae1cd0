// The timed panels at the end of a level: the level won (or a new rank announced over the
// game), the stuck Puzzle board, the lost game and the game complete. Their stages advance
// once a frame, in the overlay's update step; the frame then shows the screen they lead to.
#include "app/Game.h"
#include "app/GameTimers.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

void Game::UpdateLevelUpPanel() {
  if (S.RankShowing) return;
  const uint32_t now = S.PanelClockNow;
  if (S.EndPanelStage == 1) {
    S.EndPanelStage = 2;
  } else if (S.EndPanelStage == 2) {
    if (S.BoardDropOffset < kBoardDropStart) {
      if (S.GameMode == kPuzzle) S.BoardDropOffset = kBoardDropStart;
      S.BoardDropOffset =
          static_cast<int>(static_cast<float>(S.BoardDropOffset) + 15.0f * S.Limiter.StepFactor);
      S.PanelClockStart = now;
    } else {
      S.ResultPictureShown = LevelUpPictureImage;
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

// The badge of the rank held; during an announcement still the one before it (the
// announcement itself is the box over the game, drawn last).
void Game::DrawLevelUpOverlay() {
  DrawGameFrame(V.RankShowing ? V.PreviousRank : V.CurrentRank, true);
}

void Game::UpdateNoMovesPanel() {
  if (S.EndPanelStage >= 1 && S.EndPanelStage < 3) {
    ++S.EndPanelStage;
  } else if (S.EndPanelStage == 3) {
    P.SetTimer(NoMovesResultsTimer, 1500);
    S.EndPanelStage = 4;
  }
  S.ResultPictureShown = NoMovesPictureImage;
}

// A key, or the panel's timer, moves on to the results.
void Game::KeyNoMovesPanel(int8_t) { LeaveNoMovesPanel(); }

void Game::LeaveNoMovesPanel() {
  ReplaceScreen(GameOverScreen);
  InsertScore();
  P.KillTimer(NoMovesResultsTimer);
}

// The game-over and game-complete pictures stay 2000 ms, then the results follow.
void Game::UpdateResultPanel(int results, int pictureImage) {
  if (S.ResultJustEntered) {
    S.PanelClockStart = S.PanelClockNow;
    S.ResultJustEntered = false;
  }
  S.ResultPictureShown = pictureImage;
  if (S.PanelClockNow - S.PanelClockStart > 2000) {
    ReplaceScreen(results);
    InsertScore();
  }
}

void Game::UpdateGameOverPanel() { UpdateResultPanel(GameOverScreen, GameOverPictureImage); }
void Game::UpdateGameCompletePanel() {
  UpdateResultPanel(GameCompleteScreen, GameCompletePictureImage);
}

}  // namespace quellmar
