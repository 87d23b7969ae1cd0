/*
 * Times the arrival of new rows and moves the pieces on the board from frame to frame. The drop
 * clock counts down stages on a tick budget, copies the waiting row onto the board and starts
 * DropSettle, which the board update runs down before it counts the row. That update works in a
 * fixed order: danger and game-over checks, row counting, removals, falling, then sliding to the
 * right. A piece changes cell at once, and a negative offset that eases back to 0 shows it on its
 * way.
 */
#include <cstdint>

#include "app/Game.h"
#include "app/GameTimers.h"
#include "persist/LevelParams.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

namespace {

// Ticks from the start of stage 2 at which each stage begins (index = stage).
constexpr int kStageStart[9] = {0, 0, 4, 7, 10, 13, 16, 19, 22};

// Moves a negative drawing offset back towards 0 by 10 pixels per 1/29 s.
int EaseOffset(int offset, float stepFactor) {
  if (offset >= 0) return offset;
  // The cast cuts towards 0, so even a small positive step gains a whole pixel and the offset
  // cannot stall: -5 + 0.3 becomes -4.
  int eased = static_cast<int>(static_cast<float>(offset) + 10.0f * stepFactor);
  return eased > 0 ? 0 : eased;
}

int ScaledTickDelay(int delay) {
  // Widened first, since delay * 160 overflows a 32-bit int above about 13.4 million. The result
  // is cut to whole milliseconds: 1000 gives 32, 100 gives 3.
  return static_cast<int>(static_cast<int64_t>(delay) * 160 / 5000);
}

}  // namespace

// With a StageStep of 1 and enough budget a row takes 23 ticks: one to enter stage 2, then a
// countdown of 4 and six of 3. An empty TickBudget holds the countdown, which is how Strategy
// waits for CountMove to buy more ticks.
void Game::StepDropClock() {
  uint32_t now = P.GetTickCount();
  int64_t elapsed = static_cast<uint32_t>(now - S.DropTickLast);
  bool due = elapsed > S.TickInterval;
  if (S.GameMode == kStrategy && !S.FastDrop && due && !AnyGroupAvailable()) {
    S.FastDrop = true;
    S.StageStep = 5;
    // Goes up to the next multiple of 30, even from an exact one: 7 becomes 30 and 30 becomes 60.
    // The fast drop therefore cannot run out of ticks, as a step of 5 finishes each countdown in
    // one.
    S.TickBudget = S.TickBudget + 30 - S.TickBudget % 30;
    S.MoveCounter = 0;
  }
  if (!S.FastDrop && !due) return;

  if (S.StageCountdown > 0 && S.TickBudget > 0) {
    S.StageCountdown -= S.StageStep;
    S.TickBudget -= 1;
  }
  // A step of 5 overshoots a countdown of 3 or 4, and the test for 0 below would miss a negative
  // value.
  if (S.StageCountdown < 0) S.StageCountdown = 0;
  if (S.TickBudget < 0) S.TickBudget = 0;
  if (S.StageCountdown == 0) {
    ++S.DropStage;
    if (S.DropStage >= 9) {
      PlaySound(RowDropSound, false);
      if (S.FastDrop) {
        S.FastDrop = false;
        if (S.GameMode == kStrategy) S.TickBudget = S.TickBudget / 30 * 30 - 5;
      }
      S.StageStep = 1;
      if (S.GameMode == kAction) S.TickBudget += 30;
      if (S.GameMode == kStrategy && S.TickBudget < 5) S.TickBudget = 5;
      // Must come before GenerateWaitingRow, which overwrites the row copied here.
      DropWaitingRow();
      S.DropStage = 1;
      S.StageCountdown = 0;
      GenerateWaitingRow();
    } else {
      S.StageCountdown = kStageStart[S.DropStage] - kStageStart[S.DropStage - 1];
    }
  }
  S.DropTickLast = now;
}

void Game::DropWaitingRow() {
  S.DropSettle = 30;
  bool rowOneOccupied = false;
  for (int column = 0; column < kBoardSize; ++column) {
    rowOneOccupied = rowOneOccupied || IsGemOrStone(S.Cell(1, column));
  }
  // Only gems and stones in row 1 end the game. The new row then goes into row 0, so the pieces in
  // row 1 are not overwritten.
  if (rowOneOccupied && !S.GameOverPending) {
    S.GameOverPending = true;
    S.GameOverStage = 1;
  }
  int row = S.GameOverPending ? 0 : 1;
  for (int column = 0; column < kBoardSize; ++column) {
    S.Cell(row, column) = S.WaitingRow[column + 1];
  }
}

void Game::UpdateBoard() {
  TestBoardCleared();

  if (S.GameMode != kPuzzle && S.RowsLeft != 0) {
    // Shaking: a column in danger trembles, and the whole pile shakes harder as a pending
    // game over runs on; the danger also sounds a warning at most every 800 ms.
    for (int row = 0; row < kBoardSize; ++row) {
      for (int column = 0; column < kBoardSize; ++column) {
        S.ShakeX[row][column] = 0;
        S.ShakeY[row][column] = 0;
      }
    }
    bool danger = false;
    for (int row = 0; row < kBoardSize; ++row) {
      for (int column = 0; column < kBoardSize; ++column) {
        if (!IsGemOrStone(S.Cell(row, column))) continue;
        if (row == 1 && IsPiece(S.Cell(2, column)) && !S.GameOverPending) {
          danger = true;
          for (int k = 0; k < kBoardSize; ++k) {
            S.ShakeY[k][column] = RandomBelow(2) - 1;
            S.ShakeX[k][column] = RandomBelow(2) - 1;
          }
        }
        if (S.GameOverPending) {
          int n = 2, m = 1;
          if (S.GameOverStage >= 27) {
            n = 4;
            m = 2;
          } else if (S.GameOverStage >= 14) {
            n = 3;
          }
          S.ShakeY[row][column] = RandomBelow(n) - m;
          S.ShakeX[row][column] = RandomBelow(n) - m;
        }
        if (danger && S.WarningArmed && !S.GameOverPending) {
          S.WarningArmed = false;
          PlaySound(WarningSound, false);
          P.SetTimer(WarningRearmTimer, 800);
        }
      }
    }

    // The player can still escape: once row 0 holds no gem or stone, the game over is called off.
    // A special left there does not keep it pending.
    if (S.GameOverPending) {
      bool rowZeroOccupied = false;
      for (int column = 0; column < kBoardSize; ++column) {
        rowZeroOccupied = rowZeroOccupied || IsGemOrStone(S.Cell(0, column));
      }
      if (!rowZeroOccupied) {
        S.GameOverPending = false;
        S.GameOverLift = 0;
        StopSound(WarningSound);
      }
    }

    // Specials pushed to the top by a new row, and specials alone in their column during a
    // pending game over, fire by themselves.
    if (S.DropSettle > 0) {
      // DropSettle is not run down while a game over is pending, so this scan then repeats every
      // frame until the danger passes or the board explodes.
      for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
          if (!IsSpecial(S.Cell(row, column))) continue;
          if (row <= 1 && S.State(row, column) == kIdleCell && IsPiece(S.Cell(row + 1, column))) {
            S.State(row, column) = kMarkedCell;
            ActivateSpecials();
          }
          if (S.GameOverPending && S.State(row, column) < kFirstRemovalFrame) {
            bool columnHasGems = false;
            for (int r = 0; r < kBoardSize; ++r) {
              columnHasGems = columnHasGems || IsGemOrStone(S.Cell(r, column));
            }
            if (!columnHasGems) {
              S.State(row, column) = kMarkedCell;
              ActivateSpecials();
            }
          }
        }
      }
    }

    // Settling of a dropped row: three frames after the drop the row counts.
    if (S.ScreenId == PlayScreen && !S.GameOverPending) {
      // DropSettle goes 30, 20, 10, 0; the frame after that counts the row and sets -1, the
      // resting value, so no row counts twice.
      if (S.DropSettle > 0) {
        S.DropSettle -= 10;
      } else if (S.DropSettle == 0) {
        S.DropSettle = -1;
        if (S.RowsLeft > 0) {
          S.ClearBonusArmed = true;
          S.StoneAccumulator += LevelValue(StoneRateField);
          S.RowsLeft -= 1;
          if (S.HintFirstMove) S.HintCol -= 1;
          if (S.GameMode == kAction) {
            S.TickInterval -= ScaledTickDelay(LevelValue(TickDelayStepField));
          }
          // Stops the Action interval from shrinking to 0 or below. Strategy, which starts a level
          // at 0, also gets 1 here.
          if (S.TickInterval < 1) S.TickInterval = 1;
          if (S.GameMode == kStrategy) {
            // Hundredths let a small step add up: from 800 with a step of 30 the rows give 770,
            // 740, 710 and 680, so MovesPerRow is 7 for three rows and then 6.
            S.MovesPerRowHundredths -= LevelValue(MovesPerRowStepField);
            S.MovesPerRow = S.MovesPerRowHundredths / 100;
            if (S.MovesPerRow < 1) S.MovesPerRow = 1;
          }
          if (S.RowsLeft == 0) CompleteLevel();
        }
      }
    }
  }

  // The level intro: the board rises 15 pixels a frame, then play begins.
  if (S.ScreenId == LevelIntro) {
    if (S.BoardDropOffset > 0) {
      S.BoardDropOffset -= 15;
    } else if (S.BoardDropOffset == 0) {
      S.BoardDropOffset = -1;
      ReplaceScreen(PlayScreen);
      StartGameMusic();
      P.SetTimer(IdleHintTimer, 10000);
    }
  }

  // Removal frames: a clicked cell empties on the fifth frame.
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      int& state = S.State(row, column);
      // A mark lasts one frame only. UpdateHover has to set it again, so the marks vanish once the
      // pointer leaves the group.
      if (state == kMarkedCell) {
        state = kIdleCell;
      } else if (state == kLastRemovalFrame) {
        state = kIdleCell;
        // The value stays until now, so the piece holds up its column during the removal, and the
        // falling pass below can use the gap in this same frame.
        S.Cell(row, column) = kEmpty;
      } else if (IsRemoving(state)) {
        ++state;
      }
    }
  }

  // Falling, bottom-up, so that a whole column above a hole moves in the same frame.
  for (int row = kBoardSize - 2; row >= 0; --row) {
    for (int column = 0; column < kBoardSize; ++column) {
      // A piece must arrive in its cell before it falls again. With a StepFactor of 1 the offset
      // runs -30, -20, -10, 0, so each cell takes three frames.
      if (!IsPiece(S.Cell(row, column)) || S.FallOffset[row][column] != 0) continue;
      if (S.Cell(row + 1, column) != kEmpty) continue;
      S.Cell(row + 1, column) = S.Cell(row, column);
      S.SlideOffset[row + 1][column] = S.SlideOffset[row][column];
      // The state travels with the piece, so one that falls while being removed goes on with its
      // removal frames.
      S.State(row + 1, column) = S.State(row, column);
      S.FallOffset[row + 1][column] = -kCellSize;
      S.Cell(row, column) = kEmpty;
      S.State(row, column) = kIdleCell;
      S.SlideOffset[row][column] = 0;
      S.FallOffset[row][column] = 0;
    }
  }
  const float step = S.Limiter.StepFactor;
  for (auto& row : S.FallOffset) {
    for (int& offset : row) offset = EaseOffset(offset, step);
  }

  // Sideways settling of the pile below its top; pieces still falling in are left alone.
  int pileTop = 0;
  // Finds the lowest row that has a piece while the row above has none. If there is no such row,
  // pileTop stays 0 and the whole board is searched.
  for (int row = kBoardSize - 1; row >= 1; --row) {
    bool here = false, above = false;
    for (int column = 0; column < kBoardSize; ++column) {
      here = here || IsPiece(S.Cell(row, column));
      above = above || IsPiece(S.Cell(row - 1, column));
    }
    if (here && !above) {
      pileTop = row;
      break;
    }
  }
  auto pileHasPiece = [&](int firstColumn, int lastColumn) {
    for (int row = pileTop; row < kBoardSize; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        if (IsPiece(S.Cell(row, column))) return true;
      }
    }
    return false;
  };
  for (int c = kBoardSize - 1; c >= 1; --c) {
    if (pileHasPiece(c, c)) continue;
    bool againstFrame = false;
    for (int row = pileTop; row < kBoardSize; ++row) {
      for (int column = 0; column < c; ++column) {
        againstFrame =
            againstFrame || (IsPiece(S.Cell(row, column)) && S.Cell(row, column + 1) == kBlocked);
      }
    }
    // A blocked cell directly right of a piece keeps everything left of column c in place.
    if (againstFrame) continue;
    // A puzzle only closes gaps: with nothing at or right of c its pile stays put, while in the
    // other modes it moves on to the right edge.
    if (S.GameMode == kPuzzle && !pileHasPiece(c, kBoardSize - 1)) continue;
    // Right to left, so that each column can move into the one just vacated.
    for (int column = c - 1; column >= 0; --column) {
      for (int row = kBoardSize - 1; row >= pileTop; --row) {
        int value = S.Cell(row, column);
        if (!IsPiece(value) || S.Cell(row, column + 1) != kEmpty) continue;
        if (S.SlideOffset[row][column] != 0) continue;
        bool moves = IsGemOrStone(value);
        if (IsSpecial(value)) {
          // A special moves only when it rests on a blocked cell or when the piece under it moves
          // too. Rows go bottom-up, so that piece has already moved, and its offset is still
          // exactly -30 because the easing comes after these loops.
          moves = S.Cell(row + 1, column) == kBlocked ||
                  (row + 1 < kBoardSize && S.SlideOffset[row + 1][column + 1] == -kCellSize);
        }
        if (!moves) continue;
        S.Cell(row, column + 1) = value;
        S.SlideOffset[row][column + 1] = -kCellSize;
        S.FallOffset[row][column + 1] = S.FallOffset[row][column];
        S.State(row, column + 1) = S.State(row, column);
        S.Cell(row, column) = kEmpty;
        S.State(row, column) = kIdleCell;
        S.SlideOffset[row][column] = 0;
        S.FallOffset[row][column] = 0;
      }
    }
  }
  for (auto& row : S.SlideOffset) {
    for (int& offset : row) offset = EaseOffset(offset, step);
  }
}

}  // namespace quellmar
