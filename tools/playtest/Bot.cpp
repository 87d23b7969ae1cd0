/*
 * Picks and plays moves for an automatic player. ChooseMove scans the board, builds a Removal for
 * each group of gems or special that may be clicked, and keeps the one Judge scores highest
 * against the current column heights. PlayLevel drives the session with it: each pass ends the
 * level, answers the rank announcement, clicks the chosen cell or just runs a frame. The two share
 * no state of their own; everything is read afresh from the live GameState, so a move holds only
 * for the frame it was chosen in.
 */
#include "tools/playtest/Bot.h"

#include <cstring>

#include "rules/BoardGeometry.h"

namespace quellmar::playtest {

namespace {

// A quick human keeps the pile low and level: a removal is judged by the cells it takes and
// by the tallest column and the steps between neighbouring columns it leaves behind.
constexpr int kCellWorth = 10;
constexpr int kTallestPenalty = 30;
constexpr int kStepPenalty = 15;
constexpr int kStoneWorth = 3;  // nothing but a bomb removes a stone

// What lies still: not falling, not sliding, not vanishing, and resting on something.
bool Resting(const GameState& s, int row, int column) {
  // For the bottom row this reads row kBoardSize, which must exist and not be kEmpty for a piece
  // on the floor to count as resting.
  return s.FallOffset[row][column] == 0 && s.SlideOffset[row][column] == 0 &&
         s.State(row, column) <= kMarkedCell && s.Cell(row + 1, column) != kEmpty;
}

struct Removal {
  int perColumn[kBoardSize] = {};
  int cells = 0;  // stones counted kStoneWorth times

  // Does not check for repeats: a cell taken twice would lower its column twice.
  void Take(const GameState& s, int row, int column) {
    ++perColumn[column];
    cells += s.Cell(row, column) == kStone ? kStoneWorth : 1;
  }
};

// On a flat pile of height 5, three gems side by side away from the walls score 30 - 150 - 30 =
// -150, while three stacked in one column leave two steps of 3 and score 30 - 150 - 90 = -210.
int Judge(const int heights[kBoardSize], const Removal& removal) {
  int after[kBoardSize];
  int tallest = 0;
  for (int column = 0; column < kBoardSize; ++column) {
    after[column] = heights[column] - removal.perColumn[column];
    if (after[column] > tallest) tallest = after[column];
  }
  int steps = 0;
  for (int column = 0; column + 1 < kBoardSize; ++column) {
    int step = after[column] - after[column + 1];
    steps += step < 0 ? -step : step;
  }
  return kCellWorth * removal.cells - kTallestPenalty * tallest - kStepPenalty * steps;
}

Removal SpecialRemoval(const GameState& s, int row, int column) {
  Removal removal;
  int value = s.Cell(row, column);
  if (IsColourRemover(value)) {
    // The loop below matches only gems of the remover's colour, so its own cell is added here.
    removal.Take(s, row, column);
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        if (s.Cell(r, c) == value - kFirstRemover) removal.Take(s, r, c);
      }
    }
    return removal;
  }
  // A square of 9 by 9 cells, clipped at the edges: in a corner only 5 by 5 remain. The bomb's own
  // cell is part of it.
  for (int r = row - 4; r <= row + 4; ++r) {
    for (int c = column - 4; c <= column + 4; ++c) {
      if (r < 0 || r >= kBoardSize || c < 0 || c >= kBoardSize) continue;
      int piece = s.Cell(r, c);
      if (piece >= 0 && piece <= kLastSpecial) removal.Take(s, r, c);
    }
  }
  return removal;
}

}  // namespace

bool ChooseMove(Game& game, BotMove& best) {
  GameState& s = game.State();
  int heights[kBoardSize];
  for (int column = 0; column < kBoardSize; ++column) {
    heights[column] = 0;
    // Height 0 doubles as "nothing found yet", so the scan stops at the topmost piece; gaps
    // beneath it count as height.
    for (int row = 0; row < kBoardSize && heights[column] == 0; ++row) {
      if (s.Cell(row, column) != kEmpty) heights[column] = kBoardSize - row;
    }
  }
  bool seen[kBoardSize][kBoardSize] = {};
  best = BotMove{};
  bool found = false;
  auto consider = [&](int row, int column, const Removal& removal, bool special) {
    int worth = Judge(heights, removal);
    // Worths are often negative, so the first candidate is accepted through `found`, not by
    // beating the initial 0. On a tie the earlier cell in reading order stays.
    if (found && worth <= best.worth) return;
    best = BotMove{row, column, worth, special};
    found = true;
  };
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      int value = s.Cell(row, column);
      if (value == kAreaBomb || IsColourRemover(value)) {
        if (Resting(s, row, column)) consider(row, column, SpecialRemoval(s, row, column), true);
        continue;
      }
      if (!IsGem(value) || seen[row][column]) continue;
      // FloodFill leaves the group in VisitMark, which is read out before the next call. Marking
      // it all as seen judges each group once, even one too small or still moving.
      int size = game.FloodFill(row, column);
      bool resting = true;
      Removal removal;
      for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
          if (s.VisitMark[r][c] == 0) continue;
          seen[r][c] = true;
          resting = resting && Resting(s, r, c);
          removal.Take(s, r, c);
        }
      }
      if (size >= 3 && resting) consider(row, column, removal, false);
    }
  }
  return found;
}

LevelOutcome PlayLevel(HeadlessSession& session, const FrameWatcher& watch) {
  GameState& s = session.State();
  Game& game = session.GetGame();
  LevelOutcome outcome;
  const uint32_t start = session.NowMs();
  uint32_t nextClick = start;
  auto frame = [&] {
    int waiting[16];
    // Copied before the frame runs, since afterwards the row has dropped and its specials could no
    // longer be counted here.
    std::memcpy(waiting, s.WaitingRow, sizeof waiting);
    int stage = s.DropStage;
    session.RunFrame();
    // The waiting row has dropped in when its approach starts over.
    bool dropped = stage > 1 && s.DropStage == 1;
    if (dropped) {
      for (int i = 1; i <= kBoardSize; ++i) {
        outcome.specialsArrived += waiting[i] >= kFirstRemover && waiting[i] <= kLastSpecial;
      }
    }
    if (watch) watch(session, dropped);
  };
  auto click = [&](int x, int y) {
    session.MoveMouse(x, y);
    frame();  // the hover marks what lies under the pointer
    session.PressAndRelease(x, y);
    ++outcome.clicks;
    nextClick = session.NowMs() + kClickGapMs;
  };

  while (true) {
    // Tested before the game over panel, so clearing the last row counts as survival even if both
    // hold.
    if (s.RowsLeft == 0) {
      outcome.survived = true;
      break;
    }
    if (s.ScreenId == GameOverPanel || session.NowMs() - start > kLevelTimeLimitMs) break;
    // The signed difference stays right when the millisecond clock wraps: 16 ms before the wrap,
    // with nextClick at 100 after it, it gives -116 and the bot waits.
    bool mayClick = static_cast<int32_t>(session.NowMs() - nextClick) >= 0;
    // For three frames after a row drops the board is taken one column off; a human waits.
    bool settling = s.DropSettle > 0 && !s.GameOverPending;
    if (mayClick && s.RankShowing) {
      session.AnswerRankAnnouncement();
      ++outcome.clicks;
      nextClick = session.NowMs() + kClickGapMs;
      continue;
    }
    BotMove move;
    if (mayClick && s.ScreenId == PlayScreen && !settling && ChooseMove(game, move)) {
      click(HeadlessSession::CellCenterX(move.column), HeadlessSession::CellCenterY(move.row));
      // A fired special starts vanishing at once.
      outcome.specialsFired += move.special && s.State(move.row, move.column) == 2;
      continue;
    }
    frame();
  }
  outcome.durationMs = session.NowMs() - start;
  outcome.rowsSettled = s.RowsToClear - s.RowsLeft;
  return outcome;
}

}  // namespace quellmar::playtest
