/*
 * Fires the specials marked on the board and handles what surrounds them: points, sounds and the
 * bonus for an empty board. A special that fires does not empty cells itself; it sets their state
 * to the first removal frame and leaves their values in place. Points are added before UpdateRank
 * runs, because that works from the score.
 */
#include "app/Game.h"
#include "persist/LevelParams.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

bool Game::ActivateSpecials() {
  enum { kNoSound, kSmash, kBomb } sound = kNoSound;
  bool fired = false;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      int value = S.Cell(row, column);
      if (S.State(row, column) != kMarkedCell) continue;
      if (IsColourRemover(value)) {
        S.State(row, column) = kFirstRemovalFrame;
        sound = kSmash;
        fired = true;
        // A remover's offset from kFirstRemover is the colour it clears, so the first remover
        // takes the cells of value 0.
        int colour = value - kFirstRemover;
        for (int r = 0; r < kBoardSize; ++r) {
          for (int c = 0; c < kBoardSize; ++c) {
            if (S.Cell(r, c) != colour) continue;
            S.State(r, c) = kFirstRemovalFrame;
            S.Score += 1;
          }
        }
        S.CurrentRank = UpdateRank();
      } else if (value == kAreaBomb) {
        sound = kSmash;
        fired = true;
        // Nine by nine cells around the bomb; at row 2 the range starts at -2, so rows -2 and -1
        // are skipped.
        for (int r = row - 4; r <= row + 4; ++r) {
          for (int c = column - 4; c <= column + 4; ++c) {
            if (r < 0 || r >= kBoardSize || c < 0 || c >= kBoardSize) continue;
            if (!IsPiece(S.Cell(r, c))) continue;
            S.State(r, c) = kFirstRemovalFrame;
            S.Score += 1;
          }
        }
        S.State(row, column) = kFirstRemovalFrame;
        S.CurrentRank = UpdateRank();
      } else if (IsPlainSpecial(value)) {
        S.State(row, column) = kFirstRemovalFrame;
        sound = kBomb;
        fired = true;
      }
    }
  }
  // One sound serves the whole scan: the last special met, in row order, decides which.
  if (sound == kSmash) PlaySound(SmashSound, false);
  if (sound == kBomb) PlaySound(BombSound, false);
  return fired;
}

void Game::ExplodeBoard() {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      int value = S.Cell(row, column);
      if (IsGemOrStone(value)) S.State(row, column) = kFirstRemovalFrame;
      if (IsSpecial(value)) S.Cell(row, column) = kEmpty;
    }
  }
}

void Game::RefreshSpecialChance() { S.SpecialChance = LevelValue(SpecialChanceField); }

void Game::TestBoardCleared() {
  if (S.ScreenId != PlayScreen || !S.ClearBonusArmed) return;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (IsPiece(S.Cell(row, column))) return;
    }
  }
  // Leaving before the disarm keeps the bonus armed, so a later call can still pay it.
  if (S.BonusFlying) return;
  PlaySound(BoardClearedSound, false);
  S.ClearBonusArmed = false;
  S.BonusFlying = true;
  S.BonusX = 390;
  S.BonusY = 300;
  S.Score += 5000;
  S.CurrentRank = UpdateRank();
}

void Game::StepFlyingBonus() {
  S.BonusX -= 2;
  S.BonusY -= 2;
  DrawClearBonus(S.BonusX, S.BonusY);
  // From 300, Y first drops below 100 on step 101, at 98, unless X passes kBoardLeft sooner.
  if (S.BonusX < kBoardLeft || S.BonusY < 100) S.BonusFlying = false;
}

}  // namespace quellmar
