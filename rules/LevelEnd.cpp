#include "app/Game.h"
#include "rules/BoardGeometry.h"
#include "rules/PuzzleLevels.h"

namespace quellmar {

void Game::StartEndPanel() {
  S.EndPanelStage = 1;
  S.ResultJustEntered = true;
}

void Game::CompleteLevel() {
  StartEndPanel();
  StopGameMusic();
  ReplaceScreen(S.CurrentLevel == kLastLevel ? GameCompletePanel : LevelUpPanel);
  PlaySound(WinSound, false);
}

void Game::CheckPuzzleEnd() {
  bool pieces = false;
  bool moving = false;
  bool anyPiece = false;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      int value = S.Cell(row, column);
      pieces = pieces || IsGemOrStone(value);
      anyPiece = anyPiece || IsPiece(value);
      if (IsPiece(value) && S.Cell(row + 1, column) == kEmpty) moving = true;
      if (S.State(row, column) >= kMarkedCell) moving = true;
    }
  }
  // A gap in the bottom row with something right of it is still closing.
  const int bottom = kBoardSize - 1;
  for (int column = 0; column < kBoardSize && pieces; ++column) {
    if (!IsPiece(S.Cell(bottom, column)) || S.Cell(bottom, column + 1) != kEmpty) continue;
    for (int right = column + 2; right < kBoardSize; ++right) {
      if (IsPiece(S.Cell(bottom, right))) pieces = false;
    }
  }

  if (pieces) {
    bool stuck = true;
    for (int row = 0; row < kBoardSize && stuck; ++row) {
      for (int column = 0; column < kBoardSize && stuck; ++column) {
        if (IsGroupableCell(row, column)) stuck = false;
      }
    }
    if (stuck && !moving) {
      StopGameMusic();
      ReplaceScreen(NoMovesPanel);
      PlaySound(LoseSound, false);
      StartEndPanel();
    }
  }
  if (S.ScreenId == PlayScreen && !anyPiece) {
    // The last pieces vanish after this frame's board-cleared test, and the level ends here:
    // pay the bonus now and let its number fly off before the end panel opens.
    TestBoardCleared();
    if (S.BonusFlying) return;
    StopGameMusic();
    bool last =
        S.Difficulty >= 1 && S.Difficulty <= 3 && S.CurrentLevel == kLastPuzzleLevel[S.Difficulty];
    ReplaceScreen(last ? GameCompletePanel : LevelUpPanel);
    PlaySound(WinSound, false);
    StartEndPanel();
  }
}

// One 20 ms step of the lost game: the pile bounces three times, 8, 16 and 22 pixels deep,
// with pauses between, then the board explodes.
void Game::StepGameOver() {
  auto dip = [&](int depth) {
    // The lift is 0 only on the first step of a dip, so the sound plays once for each.
    if (S.GameOverLift == 0) PlaySound(WarningSound, false);
    S.GameOverLift -= 2;
    if (S.GameOverLift <= -depth) ++S.GameOverStage;
  };
  auto rise = [&]() {
    S.GameOverLift += 1;
    if (S.GameOverLift >= 0) ++S.GameOverStage;
  };
  int stage = S.GameOverStage;
  if (stage == 1) {
    dip(8);
  } else if (stage == 17) {
    dip(16);
  } else if (stage == 27) {
    dip(22);
  } else if (stage == 2 || stage == 18) {
    rise();
  } else if (stage < 39) {
    // Stages 3 to 16 and 19 to 26 are the pauses. The third dip has no rise: stages 28 to 38 hold
    // the pile at -22.
    ++S.GameOverStage;
  } else {
    StopGameMusic();
    S.DropSettle = 0;
    ReplaceScreen(GameOverPanel);
    PlaySound(LoseSound, false);
    S.ResultJustEntered = true;
    ExplodeBoard();
    S.GameOverLift = 8;
  }
}

}  // namespace quellmar
