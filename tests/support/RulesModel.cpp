/*
 * Computes the game's rules independently on a GameState of its own, so that a test can compare
 * the result with the state the game reached. FrameRules runs one frame in a fixed order: board,
 * puzzle end, hover, hints, then the clocks that drop rows and move effects. UpdateHover leaves
 * its choice in CellState and GroupSize, and ClickBoard acts on those marks. Random choices draw
 * from the one generator in S.RandomState, so the number and order of draws belong to the result.
 * Bubbles, timers and message boxes are appended to Events, while FirstDifference and
 * DescribeBoard turn two states into readable text.
 */
#include "support/RulesModel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace quellmar::model {

namespace {

constexpr int N = 14;  // play rows and columns

// Cell values: 0-6 gems, 7 stone, 8-14 the remover of colour v - 8, 15 the area bomb, 16 and 17
// the plain specials. -1 is an empty cell and -2 the border, so both fail all four tests.
bool Gem(int v) { return v >= 0 && v <= 6; }
bool GemOrStone(int v) { return v >= 0 && v <= 7; }
bool Piece(int v) { return v >= 0 && v <= 17; }
bool Special(int v) { return v >= 8 && v <= 17; }

// The board array has a border one cell wide, hence the shift by 1. Rows and columns -1 and 14 may
// be read and give -2 once FillBoard has run, which lets neighbour tests go without bounds checks.
int& At(GameState& s, int r, int c) { return s.Board[r + 1][c + 1]; }
int At(const GameState& s, int r, int c) { return s.Board[r + 1][c + 1]; }
// 0 is at rest, 1 is marked by the pointer or about to fire, and 2 to 6 are the steps of a
// removal. UpdateBoard advances them and empties the cell after 6.
int& StateAt(GameState& s, int r, int c) { return s.CellState[r + 1][c + 1]; }

// trunc(offset + 10 x step); offsets only ever rise back to 0.
int Ease(int offset, float step) {
  if (offset >= 0) return offset;
  // trunc rounds towards zero, so a negative offset gains a whole pixel even from a small step:
  // -30 with step 0.25 is -27.5 and becomes -27.
  double moved = std::trunc(static_cast<double>(offset) + 10.0 * static_cast<double>(step));
  return moved > 0 ? 0 : static_cast<int>(moved);
}

// The first count entries of a colour list that are gem colours, each counted once. The game
// guards the colour draw with this: a list without a gem colour would draw for ever.
int UsableColours(const int list[10], int count) {
  bool seen[7] = {};
  int distinct = 0;
  for (int i = 1; i <= count && i <= 9; ++i) {
    if (list[i] >= 0 && list[i] <= 6 && !seen[list[i]]) {
      seen[list[i]] = true;
      ++distinct;
    }
  }
  return distinct;
}

// Entries 1 ... 9: every character 0 to 6 starts one, read as a number from there on. The
// game marks the entries a field does not give (and entry 0) as no colour, -1.
void ReadColourList(const char* text, int list[10]) {
  // Entry 0 keeps its -1, since the list is counted from 1.
  for (int i = 0; i < 10; ++i) list[i] = -1;
  int n = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    // The scan goes on with the next character, not after the number: "0,1,2" gives 0, 1, 2, but
    // "12" gives 12 and then 2. Entries beyond the ninth are dropped.
    if (*c >= '0' && *c <= '6' && n < 9) list[++n] = RulesModel::TextToInt(c);
  }
}

// fgets with a 256-byte buffer: at most 255 characters, the newline kept.
std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : content) {
    line += c;
    // A longer line is cut and its rest counts as a line of its own: 600 characters without a
    // newline give pieces of 255, 255 and 90.
    if (c == '\n' || line.size() == 255) {
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// The generator of the platform's C runtime: unsigned arithmetic that wraps, with bits 16 to 30 as
// the result, 0 to 32767. From state 1 the next state is 2745024 and the value 41.
int RulesModel::Rand() {
  S.RandomState = S.RandomState * 214013u + 2531011u;
  return static_cast<int>((S.RandomState >> 16) & 0x7FFF);
}

// Gives 0 to n - 1, and 0 for n = 0; n must not be negative. It costs exactly one draw whatever
// the value, because a value too large is cut down by ever narrower masks instead of being drawn
// again. For n = 7, 41 stays 41 down to mask 63, becomes 9 under 31 and 1 under 7.
int RulesModel::RandomBelow(int n) {
  int limit = n > 0 ? n - 1 : n;
  unsigned mask = 0x7FFF;
  int r = Rand();
  while (r > limit) {
    if (mask != 0) {
      r = r & static_cast<int>(mask);
      mask >>= 1;
    } else {
      // Reached when the limit is 0 and the last mask, 1, left a 1: the shift turns it into 0.
      r >>= 1;
    }
  }
  return r;
}

// Reads as atoi does: blanks, one sign, then digits up to the first other character. Text without
// digits gives 0, so an emptied level field reads as 0.
int RulesModel::TextToInt(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  bool minus = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  uint32_t value = 0;  // more than 32 bits of digits wrap
  while (*text >= '0' && *text <= '9') value = value * 10 + static_cast<uint32_t>(*text++ - '0');
  // The negation is done unsigned, where it wraps instead of overflowing.
  return static_cast<int>(minus ? 0u - value : value);
}

// Fields count from 1 and follow the two level numbers that open a line of the level file, so
// field 1 is the third value of the line.
int RulesModel::LevelNumber(int field) const {
  // Outside the table the game reads an empty field.
  if (S.Difficulty < 1 || S.Difficulty > 3 || S.CurrentLevel < 0 || S.CurrentLevel > 99) return 0;
  return TextToInt(S.LevelParams[S.Difficulty][S.CurrentLevel][field]);
}

// Replaces the top entry of the screen stack and pushes nothing. UpdateRank writes ScreenId alone
// instead, so the stack still holds the screen beneath the rank announcement.
void RulesModel::SetScreen(int id) {
  S.ScreenId = id;
  S.ScreenStack[S.StackTop] = static_cast<int8_t>(id);
}

void RulesModel::StartEndPanel() {
  S.EndPanelStage = 1;
  S.ResultJustEntered = true;
}

// --- Board and generation ---

int RulesModel::RandomLevelColour() {
  if (UsableColours(S.ColourList, S.ColourCount) == 0) return 0;  // the game's guard
  // Colours outside the list are thrown away and drawn again, so the number of draws varies: with
  // colours 0, 1 and 2, a 3 to 6 costs another draw. A colour listed twice is no likelier than one
  // listed once.
  for (;;) {
    int c = RandomBelow(7);
    for (int i = 1; i <= S.ColourCount && i <= 9; ++i) {
      if (S.ColourList[i] == c) return c;
    }
  }
}

// The whole array becomes border first, then the 14 x 14 cells inside it become empty. Outside
// puzzle mode the colours come from ColourList, which has to be filled beforehand.
void RulesModel::FillBoard() {
  for (auto& row : S.Board) {
    for (int& cell : row) cell = -2;
  }
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      At(S, r, c) = -1;
      S.SlideOffset[r][c] = 0;
      S.FallOffset[r][c] = 0;
      StateAt(S, r, c) = 0;
    }
  }
  if (S.GameMode == 3) {
    LoadPuzzleLayout();
    return;
  }
  // The five bottom rows are drawn row by row from the left; another order would hand the same
  // random numbers to other cells.
  for (int r = 9; r <= 13; ++r) {
    for (int c = 0; c < N; ++c) At(S, r, c) = RandomLevelColour();
  }
}

// Fills entries 1 to 14 with runs of equal colours, then may overwrite some of them with stones
// and at most one special. Colours, stones and special are drawn in that order.
void RulesModel::GenerateWaitingRow() {
  int* e = S.WaitingRow;
  // The game lets a row of a single usable colour be one run: with a shorter longest run no
  // further draw would fit and the row would never finish.
  int longest = S.MaxRunLength;
  if (UsableColours(S.ColourList, S.ColourCount) <= 1 && longest < 14) longest = 14;
  // p is the last entry filled and run the length of the run ending there.
  int p = 0, run = 0;
  do {
    int c = RandomLevelColour();
    if (run >= 1 && run < longest && e[p] == c) {
      p = p + 1;
      e[p] = c;
      run = run + 1;
    }
    // A new colour enters as a pair, so only the first run can be a single gem. With longest 3,
    // the draws 2, 2, 5, 5, 5 give 2 2 5 5 5; one more 5 matches no branch and is drawn over. A
    // pair begun at p = 13 also writes entry 15, which DropWaitingRow does not use but
    // FirstDifference compares.
    if (run >= 1 && e[p - 1] != c) {
      p = p + 2;
      e[p - 1] = c;
      e[p] = c;
      run = 2;
    }
    if (run == 0) {
      p = p + 1;
      e[p] = c;
      run = 1;
    }
  } while (p < 14);
  if (S.StoneAccumulator >= 100) {
    // The bound is read again after each subtraction, so it shrinks while i grows: 100 gives one
    // stone, and 300 gives two and carries 100 over. Two stones may land on the same entry.
    for (int i = 1; i <= S.StoneAccumulator / 100; ++i) {
      S.StoneAccumulator -= 100;
      e[RandomBelow(14) + 1] = 7;
    }
  }
  // x is 0 to 100 and the test includes equality, so a chance of 0 still passes when x is 0. The
  // draw is made in either case.
  int x = RandomBelow(101);
  if (x <= S.SpecialChance) {
    // The game keeps the kind draw within the colour counts that exist, 0 to 7.
    int count = S.ColourCount < 0 ? 0 : (S.ColourCount > 7 ? 7 : S.ColourCount);
    // Kind 0 is the bomb, 1 and 2 place nothing, and from 3 on each kind stands for a list entry.
    // Three colours give kinds 0 to 5, with 3 to 5 meaning entries 1 to 3.
    PlaceSpecial(RandomBelow(count + 3));
  }
}

// The position is drawn only once a value is settled, so a kind that places nothing leaves the
// generator untouched. The special replaces whatever gem or stone was at its entry.
bool RulesModel::PlaceSpecial(int kind) {
  int value;
  if (kind == 0) {
    value = 15;
  } else if (kind >= 3 && kind <= 9) {
    // The game places no remover for a list entry that is no gem colour.
    int colour = S.ColourList[kind - 2];
    if (colour < 0 || colour > 6) return false;
    value = colour + 8;
  } else {
    return false;
  }
  S.WaitingRow[RandomBelow(14) + 1] = value;
  return true;
}

// --- Groups, removal and scoring ---

int RulesModel::FloodFill(int row, int column) {
  // Marks the connected cells of the same value and returns their number. The marks are cleared on
  // entry, so they describe the latest call alone and have to be used before the next one.
  for (auto& r : S.VisitMark) {
    for (int& m : r) m = 0;
  }
  const int v = At(S, row, column);
  std::vector<std::pair<int, int>> queue{{row, column}};
  S.VisitMark[row][column] = 1;
  int count = 1;
  for (size_t next = 0; next < queue.size(); ++next) {
    // A copy, not a reference: push_back below may move the queue's storage.
    auto [r, c] = queue[next];
    const int around[4][2] = {{r - 1, c}, {r, c - 1}, {r, c + 1}, {r + 1, c}};
    for (const auto& n : around) {
      if (n[0] < 0 || n[1] < 0) continue;
      // The board is read first: at row or column 14 the border value differs from any gem, so
      // VisitMark, which has no border, is not read out there.
      if (At(S, n[0], n[1]) != v || S.VisitMark[n[0]][n[1]] == 1) continue;
      S.VisitMark[n[0]][n[1]] = 1;
      ++count;
      queue.push_back({n[0], n[1]});
    }
  }
  return count;
}

// Turns the pointer into a cell, allowing for a board still dropping in or a row still settling;
// both offsets rest at -1. The division truncates towards zero, so up to 29 pixels before the
// first row or column still count as row or column 0.
void RulesModel::UpdateHover(int x, int y) {
  int row = (y - 30 - S.BoardDropOffset) / 30;
  int column = (x - 190 - S.DropSettle) / 30;
  bool inside = row >= 0 && row <= 13 && column >= 0 && column <= 13;
  int found = 0;
  if (inside && Gem(At(S, row, column)) && StateAt(S, row, column) == 0) {
    found = FloodFill(row, column);
    if (found >= 3) {
      // The marks last until the next UpdateBoard sets 1 back to 0, so a group stays marked only
      // while the pointer is found on it each frame.
      for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
          if (S.VisitMark[r][c] == 1) StateAt(S, r, c) = 1;
        }
      }
    }
    S.GroupSize = found;
  } else {
    // Size 1 is what makes ClickBoard look for a marked special. A lone gem also gives 1, but it
    // is not marked and nothing fires.
    S.GroupSize = 1;
    if (inside && Special(At(S, row, column)) && StateAt(S, row, column) == 0) {
      StateAt(S, row, column) = 1;
    }
  }
  if (found < 3) S.HoverFrame = 0;
}

// Each move buys ticks for the drop clock. With 4 moves per row, four moves add 6 each as the
// counter climbs to 4, and the fifth resets it and adds 6 + 1, the remainder of 25 / 4.
void RulesModel::CountMove() {
  int moves = S.MovesPerRow >= 1 ? S.MovesPerRow : 1;  // the game reads 0 (or less) as 1
  if (S.MoveCounter < moves) {
    S.MoveCounter += 1;
    S.TickBudget += 25 / moves;
  } else {
    S.MoveCounter = 0;
    S.TickBudget += 25 / moves + 25 % moves;
  }
}

// Acts on the marks and GroupSize that the last UpdateHover left, so that must have run for the
// current pointer position.
void RulesModel::ClickBoard() {
  if (S.GroupSize >= 3) {
    Play(4);
    if (S.ScreenId == 3 && S.GameMode == 2) CountMove();
    S.HintFirstMove = false;
    if (S.HintTallColumnSeen) S.HintTallColumn = false;
    S.SuperBonusShown = false;
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) {
        if (StateAt(S, r, c) == 1) StateAt(S, r, c) = 2;
      }
    }
    if (S.GroupSize >= 10) {
      S.SuperBonusShown = true;
      Play(11);
    }
    // The square of the group size: 3 gems give 9 points and 10 give 100.
    int points = S.GroupSize * S.GroupSize;
    S.Score += points;
    if (S.SuperBonusShown) std::snprintf(S.SuperBonusText, sizeof S.SuperBonusText, "%d", points);
    // UpdateRank compares the new score's rank with CurrentRank, so the old rank must stay in
    // place until the call returns. The other places that score follow the same pattern.
    S.CurrentRank = UpdateRank();
    if (S.SuperBonusShown) {
      S.SuperBonusAge = 0;
      S.SuperBonusX = S.MouseX;
      S.SuperBonusY = S.MouseY;
      if (S.SuperBonusX > 520) S.SuperBonusX = 520;
      if (S.SuperBonusY > 420) S.SuperBonusY = 420;
      int length = static_cast<int>(std::strlen(S.SuperBonusText));
      int left = S.SuperBonusX - 18 * length;
      // Takes 18 pixels a character and moves a left edge of 0 to 29 to 30. "100" at x = 60 would
      // start at 6, so x becomes 18 * 3 + 30 = 84.
      if (0 <= left && left < 30) S.SuperBonusX = 18 * length + 30;
    }
  } else if (S.HintFirstMove) {
    // The pointer test of the buttons: strictly inside, with its click.
    bool over = 190 < S.MouseX && S.MouseX < 610 && 60 < S.MouseY && S.MouseY < 450;
    if (over && S.ClickSoundArmed) {
      Play(3);
      S.ClickSoundArmed = false;
    }
    if (over) S.MissClicks += 1;
  }
  if (S.GroupSize == 1) {
    // A special that fires counts as a move here whatever the mode or screen, unlike a group
    // above.
    if (ActivateSpecials()) CountMove();
  }
  // A second click before the next UpdateHover then neither collects a group nor fires a special.
  S.GroupSize = 0;
}

// Each FloodFill overwrites VisitMark, which FirstDifference compares. The scan order and the stop
// at the first group therefore decide which marks remain, though not the answer.
bool RulesModel::AnyGroupAvailable() {
  for (int r = 1; r <= 13; ++r) {
    for (int c = 13; c >= 0; --c) {
      if (Gem(At(S, r, c)) && FloodFill(r, c) >= 3) return true;
    }
  }
  return false;
}

// Two equal neighbours make the cell the middle of a group of three, and each connected group of
// three or more has such a cell. Stones count as well, unlike in AnyGroupAvailable.
bool RulesModel::IsGroupableCell(int r, int c) const {
  int v = At(S, r, c);
  if (!GemOrStone(v)) return false;
  int same = 0;
  same += At(S, r, c + 1) == v;
  same += At(S, r, c - 1) == v;
  same += At(S, r + 1, c) == v;
  same += At(S, r - 1, c) == v;
  return same >= 2;
}

// --- Specials, bonuses and hints ---

bool RulesModel::ActivateSpecials() {
  // Fires the specials in state 1. The sound is played once after the scan, and the last special
  // fired decides which.
  int sound = 0;
  bool fired = false;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      int v = At(S, r, c);
      if (StateAt(S, r, c) != 1) continue;
      if (v >= 8 && v <= 14) {
        StateAt(S, r, c) = 2;
        sound = 8;
        fired = true;
        // A remover of value 10 takes away every gem of colour 2, wherever it lies, for one point
        // each.
        for (int r2 = 0; r2 < N; ++r2) {
          for (int c2 = 0; c2 < N; ++c2) {
            if (At(S, r2, c2) == v - 8) {
              StateAt(S, r2, c2) = 2;
              S.Score += 1;
            }
          }
        }
        S.CurrentRank = UpdateRank();
      } else if (v == 15) {
        sound = 8;
        fired = true;
        // The blast reaches four cells each way and is cut at the edges: a bomb in the bottom left
        // corner covers rows 9-13 and columns 0-4, at most 25 pieces. The bomb itself scores too.
        // Another special caught in it goes to state 2, so it is removed without firing later in
        // the scan.
        for (int r2 = r - 4; r2 <= r + 4; ++r2) {
          for (int c2 = c - 4; c2 <= c + 4; ++c2) {
            if (r2 < 0 || r2 > 13 || c2 < 0 || c2 > 13 || !Piece(At(S, r2, c2))) continue;
            StateAt(S, r2, c2) = 2;
            S.Score += 1;
          }
        }
        StateAt(S, r, c) = 2;
        S.CurrentRank = UpdateRank();
      } else if (v == 16 || v == 17) {
        StateAt(S, r, c) = 2;
        sound = 7;
        fired = true;
      }
    }
  }
  if (sound != 0) Play(sound);
  return fired;
}

void RulesModel::ExplodeBoard() {
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      // Gems and stones play their removal, while specials vanish at once and so cannot fire.
      if (GemOrStone(At(S, r, c))) StateAt(S, r, c) = 2;
      if (Special(At(S, r, c))) At(S, r, c) = -1;
    }
  }
}

void RulesModel::TestBoardCleared() {
  // The bonus is paid once for each arming; StartLevel and each row counted in UpdateBoard arm it
  // again.
  if (S.ScreenId != 3 || !S.ClearBonusArmed) return;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      if (Piece(At(S, r, c))) return;
    }
  }
  if (S.BonusFlying) return;
  Play(12);
  S.ClearBonusArmed = false;
  S.BonusFlying = true;
  S.BonusX = 390;
  S.BonusY = 300;
  S.Score += 5000;
  S.CurrentRank = UpdateRank();
}

// One bubble at the most is shown a frame: the warning before every other, and the idle hint
// before the pointer to a group.
void RulesModel::DrawHints() {
  // An id of 0 means no bubble. The hint flags below change even when the warning takes the
  // bubble's place.
  Event warning{Effect::Bubble, 0, 0, 0};
  Event other{Effect::Bubble, 0, 0, 0};
  if (S.HintTallColumn && S.GameMode != 3) {
    int column = -1;
    // The break leaves only the column loop, so higher rows overwrite lower ones: the result is
    // the leftmost match in the highest row that has one.
    for (int r = 4; r >= 1; --r) {
      for (int c = 0; c < N; ++c) {
        if (Piece(At(S, r, c)) && Piece(At(S, r + 1, c))) {
          column = c;
          S.HintTallColumnSeen = true;
          break;
        }
      }
    }
    if (column >= 0 && At(S, 1, column) == -1) {
      // Keeps the bubble within columns 2 to 11: a stack in column 0 is shown at column 2, x =
      // 156.
      int shown = column < 2 ? 2 : (column > 11 ? 11 : column);
      warning = {Effect::Bubble, 2, 30 * shown + 96, 60};
    }
  }
  if (S.HintFirstMove && !S.HintFirstMoveShown && S.MissClicks >= 3) {
    bool any = false;
    // Nothing stops the search, so the last hit stands: the highest row, and in it the leftmost
    // column.
    for (int r = 13; r >= 4; --r) {
      for (int c = 11; c >= 1; --c) {
        if (IsGroupableCell(r, c)) {
          S.HintRow = r;
          S.HintCol = c;
          any = true;
        }
      }
    }
    if (any) {
      S.HintFirstMoveShown = true;
      S.HintIdle = false;
    }
  }
  if (S.HintFirstMoveShown && S.HintFirstMove) {
    other = {Effect::Bubble, 3, 30 * S.HintCol + 193, 30 * S.HintRow - 28};
  }
  if (S.HintIdle && S.Score == 0) {
    int row = -1, col = -1;
    for (int r = 13; r >= 4; --r) {
      for (int c = 8; c >= 0; --c) {
        if (IsGroupableCell(r, c)) {
          row = r;
          col = c;
        }
      }
    }
    // The idle hint ends the first-move hint for good, even when no group is found to point at.
    S.HintFirstMove = false;
    S.HintFirstMoveShown = false;
    if (row >= 0) {
      S.HintRow = row;
      S.HintCol = col;
      other = {Effect::Bubble, 1, 30 * col + 195, 30 * row + 2};
    }
  }
  if (warning.id != 0) {
    Events.push_back(warning);
  } else if (other.id != 0) {
    Events.push_back(other);
  }
}

// --- Falling, settling and new rows ---

void RulesModel::StepDropClock() {
  static const int T[9] = {0, 0, 4, 7, 10, 13, 16, 19, 22};  // T1 ... T8 at 1 ... 8
  // The unsigned difference stays right when the tick counter wraps. Widening it keeps the
  // comparison with the signed TickInterval from turning unsigned.
  const int64_t since = static_cast<uint32_t>(Now - S.DropTickLast);
  const bool due = since > S.TickInterval;
  // AnyGroupAvailable comes last because it rewrites VisitMark: it may run only when the other
  // conditions hold.
  if (S.GameMode == 2 && !S.FastDrop && due && !AnyGroupAvailable()) {
    S.FastDrop = true;
    S.StageStep = 5;
    // Lifts the budget to the next multiple of 30: 47 becomes 60, and an exact 60 becomes 90.
    S.TickBudget = S.TickBudget + 30 - S.TickBudget % 30;
    S.MoveCounter = 0;
  }
  if (!(S.FastDrop || due)) return;
  // With no budget the countdown stands still. In mode 2 this makes the row wait for the ticks
  // that CountMove adds.
  if (S.StageCountdown > 0 && S.TickBudget > 0) {
    S.StageCountdown -= S.StageStep;
    S.TickBudget -= 1;
  }
  if (S.StageCountdown < 0) S.StageCountdown = 0;
  if (S.TickBudget < 0) S.TickBudget = 0;
  if (S.StageCountdown == 0) {
    S.DropStage += 1;
    if (S.DropStage == 9) {
      Play(13);
      if (S.FastDrop) {
        S.FastDrop = false;
        // Takes back what the fast drop lent: 83 becomes 60 - 5 = 55. A result under 5 is raised
        // to 5 below.
        if (S.GameMode == 2) S.TickBudget = (S.TickBudget / 30) * 30 - 5;
      }
      S.StageStep = 1;
      if (S.GameMode == 1) S.TickBudget += 30;
      if (S.GameMode == 2 && S.TickBudget < 5) S.TickBudget = 5;
      // The waiting row must be placed before GenerateWaitingRow overwrites it.
      DropWaitingRow();
      S.DropStage = 1;
      S.StageCountdown = 0;
      GenerateWaitingRow();
    } else {
      // Stage 2 lasts 4 ticks and stages 3 to 8 last 3 each, 22 in all at a step of 1. With the
      // fast step of 5, one tick is enough for each stage.
      S.StageCountdown = T[S.DropStage] - T[S.DropStage - 1];
    }
  }
  S.DropTickLast = Now;
}

void RulesModel::DropWaitingRow() {
  S.DropSettle = 30;
  bool occupied = false;
  // Only gems and stones in row 1 block the new row; a special there is simply overwritten. A
  // blocked row goes to row 0 and starts the game-over sequence.
  for (int c = 0; c < N; ++c) occupied = occupied || GemOrStone(At(S, 1, c));
  if (occupied && !S.GameOverPending) {
    S.GameOverPending = true;
    S.GameOverStage = 1;
  }
  int row = S.GameOverPending ? 0 : 1;
  for (int c = 0; c < N; ++c) At(S, row, c) = S.WaitingRow[c + 1];
}

// The order matters: removals finish before pieces fall, and pieces fall before columns close, so
// a cell emptied in this frame can be filled in the same frame.
void RulesModel::UpdateBoard() {
  TestBoardCleared();

  if (S.GameMode != 3 && S.RowsLeft != 0) {
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) S.ShakeX[r][c] = S.ShakeY[r][c] = 0;
    }
    bool danger = false;
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) {
        if (!GemOrStone(At(S, r, c))) continue;
        // A gem or stone in row 1 resting on a piece shakes its whole column by -1 or 0. Y is
        // drawn before X for each cell, which the random sequence depends on.
        if (r == 1 && Piece(At(S, 2, c)) && !S.GameOverPending) {
          danger = true;
          for (int k = 0; k < N; ++k) {
            S.ShakeY[k][c] = RandomBelow(2) - 1;
            S.ShakeX[k][c] = RandomBelow(2) - 1;
          }
        }
        if (S.GameOverPending) {
          // The range widens with the stage: -1 to 0 at first, -1 to 1 in stages 14-26, and -2 to
          // 1 from 27 on.
          int n = 2, m = 1;
          if (S.GameOverStage >= 14 && S.GameOverStage <= 26) n = 3;
          if (S.GameOverStage >= 27) n = 4, m = 2;
          S.ShakeY[r][c] = RandomBelow(n) - m;
          S.ShakeX[r][c] = RandomBelow(n) - m;
        }
        if (danger && S.WarningArmed && !S.GameOverPending) {
          S.WarningArmed = false;
          Play(9);
          Events.push_back({Effect::Timer, 1, 800});
        }
      }
    }
    if (S.GameOverPending) {
      bool topHeld = false;
      for (int c = 0; c < N; ++c) topHeld = topHeld || GemOrStone(At(S, 0, c));
      // Clearing row 0 of gems and stones rescues the game, even in the middle of the sequence.
      if (!topHeld) {
        S.GameOverPending = false;
        S.GameOverLift = 0;
      }
    }
    if (S.DropSettle > 0) {
      for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
          if (!Special(At(S, r, c))) continue;
          // While a row settles, a special in the top two rows that already rests on a piece fires
          // by itself.
          if (r <= 1 && StateAt(S, r, c) == 0 && Piece(At(S, r + 1, c))) {
            StateAt(S, r, c) = 1;
            ActivateSpecials();
          }
          if (S.GameOverPending && StateAt(S, r, c) < 2) {
            bool gems = false;
            // In a column without gems or stones nothing else can make room, so its specials fire
            // during the game-over sequence.
            for (int k = 0; k < N; ++k) gems = gems || GemOrStone(At(S, k, c));
            if (!gems) {
              StateAt(S, r, c) = 1;
              ActivateSpecials();
            }
          }
        }
      }
    }
    if (S.ScreenId == 3 && !S.GameOverPending) {
      if (S.DropSettle > 0) {
        // A landed row goes 30, 20, 10, 0 in three frames; the fourth sets -1 and counts the row,
        // so each row is counted once.
        S.DropSettle -= 10;
      } else if (S.DropSettle == 0) {
        S.DropSettle = -1;
        if (S.RowsLeft > 0) {
          S.ClearBonusArmed = true;
          S.StoneAccumulator += LevelNumber(3);
          S.RowsLeft -= 1;
          if (S.HintFirstMove) S.HintCol -= 1;
          if (S.GameMode == 1) {
            // Field 10 is scaled by 160 / 5000: a value of 500 shortens the interval by 16.
            S.TickInterval -= static_cast<int>(static_cast<int64_t>(LevelNumber(10)) * 160 / 5000);
          }
          if (S.TickInterval < 1) S.TickInterval = 1;
          if (S.GameMode == 2) {
            // The hundredths carry fractions from row to row: 400 less 25 is 375, which gives 3
            // moves, and three more such rows still give 3.
            S.MovesPerRowHundredths -= LevelNumber(11);
            S.MovesPerRow = S.MovesPerRowHundredths / 100;
            if (S.MovesPerRow < 1) S.MovesPerRow = 1;
          }
          if (S.RowsLeft == 0) CompleteLevel();
        }
      }
    }
  }

  if (S.ScreenId == 14) {
    if (S.BoardDropOffset > 0) {
      // From 450 at 15 a frame the board lands after 30 frames, and the next frame starts play.
      S.BoardDropOffset -= 15;
    } else if (S.BoardDropOffset == 0) {
      S.BoardDropOffset = -1;
      SetScreen(3);
      Events.push_back({Effect::Timer, 5, 10000});
    }
  }

  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      int& st = StateAt(S, r, c);
      // A pointer mark lasts one update. A removal set to 2 reaches 6 after four updates, and the
      // fifth empties the cell.
      if (st == 1) {
        st = 0;
      } else if (st >= 2 && st <= 5) {
        st += 1;
      } else if (st == 6) {
        st = 0;
        At(S, r, c) = -1;
      }
    }
  }

  // Working upwards lets a whole column move down together: each piece leaves its cell free for
  // the one above. No piece falls more than one row in a pass.
  for (int r = 12; r >= 0; --r) {
    for (int c = 0; c < N; ++c) {
      if (!Piece(At(S, r, c)) || S.FallOffset[r][c] != 0 || At(S, r + 1, c) != -1) continue;
      At(S, r + 1, c) = At(S, r, c);
      S.SlideOffset[r + 1][c] = S.SlideOffset[r][c];
      StateAt(S, r + 1, c) = StateAt(S, r, c);
      // The piece changes cell at once, and the offset of -30 keeps it at its old height until
      // Ease brings it down. Until the offset is 0 it does not fall further.
      S.FallOffset[r + 1][c] = -30;
      At(S, r, c) = -1;
      StateAt(S, r, c) = 0;
      S.SlideOffset[r][c] = 0;
      S.FallOffset[r][c] = 0;
    }
  }
  const float step = S.Limiter.StepFactor;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) S.FallOffset[r][c] = Ease(S.FallOffset[r][c], step);
  }

  auto rowHasPiece = [&](int r) {
    for (int c = 0; c < N; ++c) {
      if (Piece(At(S, r, c))) return true;
    }
    return false;
  };
  int top = 0;
  // Finds the top of the lowest stack. A new row still falling above a gap lies outside it, so it
  // does not keep an empty column open.
  for (int r = 13; r >= 1; --r) {
    if (rowHasPiece(r) && !rowHasPiece(r - 1)) {
      top = r;
      break;
    }
  }
  auto anyIn = [&](int from, int to) {
    for (int r = top; r <= 13; ++r) {
      for (int c = from; c <= to; ++c) {
        if (Piece(At(S, r, c))) return true;
      }
    }
    return false;
  };
  for (int c = 13; c >= 1; --c) {
    if (anyIn(c, c)) continue;
    bool held = false;
    for (int r = top; r <= 13; ++r) {
      for (int c2 = 0; c2 < c; ++c2) held = held || (Piece(At(S, r, c2)) && At(S, r, c2 + 1) == -2);
    }
    if (held) continue;
    // A puzzle closes gaps between pieces, but does not push the stack to the right edge when
    // nothing lies beyond the gap.
    if (S.GameMode == 3 && !anyIn(c, 13)) continue;
    // Going from right to left, each column frees its cells for the next, so everything left of
    // the gap moves one column in the same pass.
    for (int c2 = c - 1; c2 >= 0; --c2) {
      for (int r = 13; r >= top; --r) {
        int v = At(S, r, c2);
        if (!Piece(v) || At(S, r, c2 + 1) != -1 || S.SlideOffset[r][c2] != 0) continue;
        // A special moves only from the floor or when the piece below it has just moved. That is
        // why the rows run from the bottom: the piece below is already decided.
        bool moves = GemOrStone(v) ||
                     (Special(v) &&
                      (At(S, r + 1, c2) == -2 || (r < 13 && S.SlideOffset[r + 1][c2 + 1] == -30)));
        if (!moves) continue;
        At(S, r, c2 + 1) = v;
        S.SlideOffset[r][c2 + 1] = -30;
        S.FallOffset[r][c2 + 1] = S.FallOffset[r][c2];
        StateAt(S, r, c2 + 1) = StateAt(S, r, c2);
        At(S, r, c2) = -1;
        StateAt(S, r, c2) = 0;
        S.SlideOffset[r][c2] = 0;
        S.FallOffset[r][c2] = 0;
      }
    }
  }
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) S.SlideOffset[r][c] = Ease(S.SlideOffset[r][c], step);
  }
}

// --- Modes and levels ---

void RulesModel::StartLevel() {
  // Resets what belongs to a level, then makes its draws in a fixed order: waiting row, background
  // and, when due, music track.
  S.WarningArmed = true;
  S.MoveCounter = 0;
  S.BonusFlying = false;
  S.ClearBonusArmed = true;
  const bool first = S.CurrentLevel == 1;
  S.HintTallColumn = first;
  S.HintTallColumnSeen = false;
  S.HintFirstMove = first;
  S.HintFirstMoveShown = false;
  if (first) S.MissClicks = 0;
  S.HintIdle = false;
  S.SuperBonusShown = false;
  S.GameOverPending = false;
  S.BoardDropOffset = 450;
  S.DropSettle = -1;
  S.GameOverLift = 0;
  S.FastDrop = false;
  S.RowsToClear = S.RowsLeft = LevelNumber(1);
  S.MaxRunLength = LevelNumber(2);
  S.StoneAccumulator = 0;
  S.ColourCount = LevelNumber(4);
  bool inTable =
      S.Difficulty >= 1 && S.Difficulty <= 3 && S.CurrentLevel >= 0 && S.CurrentLevel <= 99;
  ReadColourList(inTable ? S.LevelParams[S.Difficulty][S.CurrentLevel][5] : "", S.ColourList);
  // Mode 2 has no interval, since its rows are driven by the budget that moves add. Otherwise
  // field 8 is scaled by 160 / 5000, so 800 gives 25; 64 bits keep the product from overflowing.
  S.TickInterval =
      S.GameMode == 2 ? 0 : static_cast<int>(static_cast<int64_t>(LevelNumber(8)) * 160 / 5000);
  S.MovesPerRow = LevelNumber(9);
  S.MovesPerRowHundredths = static_cast<int>(100LL * S.MovesPerRow);
  S.TickBudget = S.GameMode == 2 ? 5 : 30;
  S.StageStep = 1;
  S.DropStage = 1;
  S.StageCountdown = 0;
  // Runs before SpecialChance is reset, so the first row still uses the chance left from before.
  // The stone accumulator is already 0, so this row has no stones.
  GenerateWaitingRow();
  S.SpecialChance = 0;
  if (S.BackgroundCount >= 1) {
    S.CurrentBackground = ChooseWithoutRepeat(S.BackgroundCount, S.RandomBackgroundHistory);
  }
  S.MusicLevelCounter += 1;
  // The counter runs from 1 to 3, so a new track is due at every third level.
  if (S.MusicLevelCounter > 3) {
    S.MusicLevelCounter = 1;
    if (S.MusicTrackCount >= 1) {
      S.CurrentMusicTrack = ChooseWithoutRepeat(S.MusicTrackCount, S.RandomMusicHistory);
    }
  }
}

// Draws a number from 1 to count that is not in the history and records it there. count must be at
// least 1, and the history must have 256 entries.
int RulesModel::ChooseWithoutRepeat(int count, int* history) {
  const int L = count < 256 ? count : 256;
  int pick = 0;
  while (pick == 0) {
    pick = RandomBelow(count) + 1;
    // A full history is forgotten before the new pick is looked up. With count 3, after 2, 1, 3
    // any number may come next, even 3 again.
    if (history[L - 1] != 0) {
      for (int i = 0; i < 256; ++i) history[i] = 0;
    }
    for (int i = 0; i < L; ++i) {
      if (history[i] == 0) {
        history[i] = pick;
        break;
      }
      if (history[i] == pick) {
        // 0 means already used, and the outer loop draws again.
        pick = 0;
        break;
      }
    }
  }
  return pick;
}

// --- Ranks and the ends of a game ---

int RulesModel::RankFromScore(int score) const {
  static const int kThresholds[4][11] = {
      {},
      {0, 125000, 75000, 50000, 25000, 15000, 8000, 5000, 3000, 2000, 1000},
      {0, 125000, 75000, 50000, 25000, 15000, 8000, 5000, 3000, 2000, 1000},
      {0, 150000, 100000, 65000, 40000, 25000, 15000, 10000, 6000, 4000, 2000},
  };
  // The game reads a mode outside 1 ... 3 with the Action table.
  int mode = S.GameMode >= 1 && S.GameMode <= 3 ? S.GameMode : 1;
  int rank = 11;
  // Runs from the lowest threshold up, so the last one met wins. In Action 9000 passes 1000 to
  // 8000, and 8000 is entry 6, which gives rank 6; a score below them all stays at 11.
  for (int i = 9; i >= 0; --i) {
    if (score >= kThresholds[mode][i + 1]) rank = i + 1;
  }
  return rank;
}

// Returns the rank without storing it. During play a change also switches to screen 15, so later
// steps of the same frame already see that screen.
int RulesModel::UpdateRank() {
  int r = RankFromScore(S.Score);
  if (S.ScreenId == 3 && r != S.CurrentRank) {
    Play(10);
    S.PreviousRank = S.CurrentRank;
    S.RankShowing = true;
    S.ScreenId = 15;
  }
  return r;
}

void RulesModel::CompleteLevel() {
  StartEndPanel();
  SetScreen(S.CurrentLevel == 50 ? 18 : 15);
  Play(6);
}

// Decides a puzzle as lost or won. Specials do not count as pieces to collect, so a board with
// nothing but specials left is neither.
void RulesModel::CheckPuzzleEnd() {
  bool pieces = false, moving = false, any = false;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      int v = At(S, r, c);
      pieces = pieces || GemOrStone(v);
      any = any || Piece(v);
      // A piece over an empty cell or any cell state counts as motion, because a board that is
      // still changing cannot be judged stuck.
      moving = moving || (Piece(v) && At(S, r + 1, c) == -1) || StateAt(S, r, c) >= 1;
    }
  }
  for (int c = 0; c < N; ++c) {
    if (!Piece(At(S, 13, c)) || At(S, 13, c + 1) != -1) continue;
    for (int c2 = c + 2; c2 < N; ++c2) {
      // A gap in the bottom row between pieces means columns are still closing, so the loss test
      // is put off.
      if (Piece(At(S, 13, c2))) pieces = false;
    }
  }
  if (pieces) {
    bool stuck = true;
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) stuck = stuck && !IsGroupableCell(r, c);
    }
    if (stuck && !moving) {
      SetScreen(17);
      Play(5);
      StartEndPanel();
    }
  }
  if (S.ScreenId == 3 && !any) {
    // The emptied board pays its bonus here, and the level ends once the number has flown.
    TestBoardCleared();
    // While the number flies this returns each frame. Afterwards the bonus is no longer armed, so
    // TestBoardCleared pays nothing more and the level ends.
    if (S.BonusFlying) return;
    bool last = (S.CurrentLevel == 10 && S.Difficulty == 1) ||
                (S.CurrentLevel == 15 && S.Difficulty == 2) ||
                (S.CurrentLevel == 20 && S.Difficulty == 3);
    SetScreen(last ? 18 : 15);
    Play(6);
    StartEndPanel();
  }
}

void RulesModel::StepGameOver() {
  // Going down 2 a step to the stage's depth (reached or passed), or back up 1 to 0.
  auto down = [&](int depth) {
    if (S.GameOverLift == 0) Play(9);
    S.GameOverLift -= 2;
    if (S.GameOverLift <= -depth) S.GameOverStage += 1;
  };
  auto up = [&] {
    S.GameOverLift += 1;
    if (S.GameOverLift >= 0) S.GameOverStage += 1;
  };
  // Stage 1 sinks in 4 steps to -8 and stage 2 rises in 8; stages 17 and 18 do the same to -16.
  // Stage 27 ends at -22 and stays there until 39. The stages between are pauses of one step each.
  switch (S.GameOverStage) {
    case 1: down(8); break;
    case 2: up(); break;
    case 17: down(16); break;
    case 18: up(); break;
    case 27: down(22); break;
    case 39:
      S.DropSettle = 0;
      SetScreen(16);
      Play(5);
      // The stage stays at 39, but the new screen keeps FrameRules from stepping it again.
      S.ResultJustEntered = true;
      ExplodeBoard();
      S.GameOverLift = 8;
      break;
    default: S.GameOverStage += 1; break;
  }
}

// --- One frame ---

void RulesModel::FrameRules() {
  // ScreenId is read afresh at each step because the steps before can change it: a board that
  // lands in this frame changes 14 to 3 and gets its hints at once.
  const bool puzzle = S.GameMode == 3;
  if (S.ScreenId == 3 || S.ScreenId == 15 || S.ScreenId == 17) {
    UpdateBoard();
    S.SpecialChance = LevelNumber(12);
    // Has to come before UpdateHover, whose marks would count as motion in CheckPuzzleEnd.
    if (puzzle && S.ScreenId == 3) CheckPuzzleEnd();
    UpdateHover(S.MouseX, S.MouseY);
  }
  if (S.ScreenId == 14) UpdateBoard();
  if (S.ScreenId == 16) UpdateBoard();
  if (S.ScreenId == 3) DrawHints();

  // The clocks, in their order; each fires when more than its interval has passed.
  auto fires = [&](int clock, uint32_t interval) {
    // The comparison is strict: an interval of 100 fires after 101 at the earliest.
    if (Now - S.ClockLast[clock] > interval) {
      S.ClockLast[clock] = Now;
      return true;
    }
    return false;
  };
  // The clock is tested before the screen, so it restarts on other screens too. The credits clock
  // below tests the screen first and is left alone elsewhere. ClockLast is compared, so these
  // orders count.
  if (fires(PauseAnimationClock, 100) && S.ScreenId == 13) S.PauseFrame = (S.PauseFrame + 1) % 8;
  if (S.ScreenId == 12 && fires(CreditsScrollClock, 10) && S.CreditsOffset > 80)
    S.CreditsOffset -= 2;
  if (fires(HoverAnimationClock, 35) && S.ScreenId == 3) {
    S.HoverFrame += 1;
    if (S.HoverFrame < 0 || S.HoverFrame > 19) S.HoverFrame = 0;
  }
  if (S.ScreenId == 3 && !puzzle && !S.GameOverPending) StepDropClock();
  if (S.ScreenId == 3 && S.GameOverPending && fires(GameOverClock, 20)) StepGameOver();
  // Taken after the two steps above, since StepGameOver can leave the play screen.
  const int sc = S.ScreenId;
  // Screen 15 restarts this clock without moving the sparkle on.
  if ((sc == 3 || sc == 15 || sc == 5 || sc == 19 || sc == 20) && fires(SparkleClock, 120) &&
      sc != 15) {
    S.SparkleFrame = (S.SparkleFrame + 1) % 10;
  }
  if ((sc == 3 || sc == 15) && S.SuperBonusShown && fires(SuperBonusClock, 10)) {
    S.SuperBonusAge += 1;
    S.SuperBonusY -= 5;
    // The text rises 5 a step and goes after 41 steps or once above 55; from y = 200 that takes
    // 30.
    if (S.SuperBonusAge > 40 || S.SuperBonusY < 55) S.SuperBonusShown = false;
  }
  if (sc == 3 && S.BonusFlying && fires(FlyingBonusClock, 10)) {
    S.BonusX -= 2;
    S.BonusY -= 2;
    // From (390, 300) both limits are passed at step 101, at (188, 98).
    if (S.BonusX < 190 || S.BonusY < 100) S.BonusFlying = false;
  }
}

// --- Level files ---

void RulesModel::LoadLevelParams() {
  static const char* const kWords[3] = {"easy", "medium", "hard"};
  for (int d = 1; d <= 3; ++d) {
    char name[32];
    std::snprintf(name, sizeof name, "Data\\%s.txt", kWords[d - 1]);
    std::string content;
    // A file that cannot be read leaves the entries of its difficulty as they were.
    if (!ReadGameFile || !ReadGameFile(name, content)) continue;
    for (const std::string& line : SplitLines(content)) {
      // The game passes over lines of nothing but blanks.
      if (line.find_first_not_of(" \t\r\n") == std::string::npos) continue;
      // Fourteen values, each ended by ";"; the first character of each is taken even when
      // it is a ";". The game skips a line that ends before its fourteenth ";".
      std::string values[14];
      size_t p = 0;
      bool complete = true;
      for (int v = 0; v < 14 && complete; ++v) {
        // Steps over the ";" that ended the value before.
        if (v > 0) ++p;
        do {
          if (p >= line.size()) {
            complete = false;
            break;
          }
          char ch = line[p];
          if (ch != ' ' && ch != '\t' && values[v].size() < 255) values[v] += ch;
          ++p;
        } while (p >= line.size() || line[p] != ';');
      }
      if (!complete) continue;
      int first = TextToInt(values[0].c_str());
      int last = TextToInt(values[1].c_str());
      if (first < 0 || last > 99 || first > last) continue;  // the game skips such a range
      // Numbers outside what a level can mean read as the nearest sensible value, written
      // out again as a plain number: rows to clear 1-999, longest run 1-14, stone rate
      // 0-1000, tick length 0-100000, moves per row 1-100, tick reduction 0-100000, move
      // reduction 0-10000, special chance 0-100 percent.
      static const int kRanges[][3] = {{1, 1, 999}, {2, 1, 14},      {3, 0, 1000},   {8, 0, 100000},
                                       {9, 1, 100}, {10, 0, 100000}, {11, 0, 10000}, {12, 0, 100}};
      for (const auto& range : kRanges) {
        int value = TextToInt(values[range[0] + 1].c_str());
        value = value < range[1] ? range[1] : (value > range[2] ? range[2] : value);
        values[range[0] + 1] = std::to_string(value);
      }
      // The game empties the values of a level it could not play: a colour count outside
      // 1 ... 7, no gem colour among the used entries, or one colour with runs under 14.
      int count = TextToInt(values[5].c_str());
      int list[10];
      // Variant 1 picks values[6], which is stored as field 5. Only the list of the current
      // variant is tested.
      ReadColourList(values[5 + S.Variant].c_str(), list);
      int usable = UsableColours(list, count);
      bool playable = count >= 1 && count <= 7 && usable >= 1 &&
                      !(usable == 1 && TextToInt(values[3].c_str()) < 14);
      // Later lines overwrite earlier ones where their level ranges overlap.
      for (int level = first; level <= last; ++level) {
        for (int f = 1; f <= 12; ++f) {
          std::snprintf(S.LevelParams[d][level][f], kTextField, "%s",
                        playable ? values[f + 1].c_str() : "");
        }
      }
    }
  }
}

void RulesModel::LoadPuzzleLayout() {
  char name[64];
  // Level 3 at difficulty 2 is read from Data\3_2.txt.
  std::snprintf(name, sizeof name, "Data\\%d_%d.txt", S.CurrentLevel, S.Difficulty);
  std::string content;
  if (!ReadGameFile || !ReadGameFile(name, content)) {
    Events.push_back({Effect::MessageBox, 16, 0});
    return;
  }
  std::vector<std::string> lines = SplitLines(content);
  bool anyPiece = false;
  // The first twelve lines fill rows 0 to 11. Rows 12 and 13 stay empty, and the pieces fall into
  // them during play.
  for (int r = 0; r < 12 && r < static_cast<int>(lines.size()); ++r) {
    int column = -1;
    const std::string& line = lines[r];
    for (size_t i = 0; i < line.size(); ++i) {
      // Each digit starts a new cell, even inside a number: "12" puts 11 in one column and 1 in
      // the next. File values are one above cell values, so "0" is an empty cell.
      if (line[i] < '0' || line[i] > '9') continue;
      ++column;
      if (column > 13 || At(S, r, column) == -2) continue;
      int value = TextToInt(line.c_str() + i) - 1;
      // A run of digits may name a number that is no piece; the game leaves that cell empty.
      At(S, r, column) = value >= -1 && value <= 17 ? value : -1;
      anyPiece = anyPiece || At(S, r, column) != -1;
    }
  }
  // The game tells of a layout without a single piece: there is nothing to play.
  if (!anyPiece) Events.push_back({Effect::MessageBox, 16, 0});
}

// --- Comparison ---

const char* EffectFile(int slot) {
  // The slots are the numbers passed to Play; any other slot gives an empty name.
  switch (slot) {
    case 3: return "Sound\\clik.wav";
    case 4: return "Sound\\sharik.wav";
    case 5: return "Sound\\loose.wav";
    case 6: return "Sound\\win.wav";
    case 7: return "Sound\\bomb.wav";
    case 8: return "Sound\\smash.wav";
    case 9: return "Sound\\Arcade.wav";
    case 10: return "Sound\\Rank.wav";
    case 11: return "Sound\\Score.wav";
    case 12: return "Sound\\SuperBonus.wav";
    case 13: return "Sound\\pop.wav";
    default: return "";
  }
}

namespace {

// Keeps the first difference it meets and ignores the later ones, so the order of the calls
// decides what is reported.
struct Differ {
  const GameState& e;
  const GameState& a;
  std::ostringstream out;
  bool found = false;

  template <typename T>
  void Field(const char* name, const T& expected, const T& actual, int i = -1, int j = -1) {
    if (found || expected == actual) return;
    found = true;
    out << name;
    // An index below 0 is left out, which covers both plain fields and the border's -1.
    if (i >= 0) out << "[" << i << "]";
    if (j >= 0) out << "[" << j << "]";
    // The unary plus turns small integer types, bool and char into int, so they print as numbers
    // and not as characters.
    out << ": expected " << +expected << ", actual " << +actual;
  }
  template <typename T, size_t R, size_t C>
  void Grid(const char* name, const T (&expected)[R][C], const T (&actual)[R][C], int shift) {
    for (size_t i = 0; i < R; ++i) {
      for (size_t k = 0; k < C; ++k) {
        // A shift of 1 makes the indices of the bordered grids match the row and column numbers
        // used by At.
        Field(name, expected[i][k], actual[i][k], static_cast<int>(i) - shift,
              static_cast<int>(k) - shift);
      }
    }
  }
  template <typename T, size_t C>
  void List(const char* name, const T (&expected)[C], const T (&actual)[C]) {
    for (size_t i = 0; i < C; ++i) Field(name, expected[i], actual[i], static_cast<int>(i));
  }
};

}  // namespace

// Takes the expected state first and the actual one second, and returns an empty string when
// nothing compared differs.
std::string FirstDifference(const GameState& e, const GameState& a) {
  Differ d{e, a, {}};
#define QUELLMAR_FIELD(name) d.Field(#name, e.name, a.name)
#define QUELLMAR_LIST(name) d.List(#name, e.name, a.name)
  // The board comes first because most other fields follow from it.
  d.Grid("Board(row, column)", e.Board, a.Board, 1);
  d.Grid("CellState(row, column)", e.CellState, a.CellState, 1);
  d.Grid("FallOffset", e.FallOffset, a.FallOffset, 0);
  d.Grid("SlideOffset", e.SlideOffset, a.SlideOffset, 0);
  d.Grid("ShakeX", e.ShakeX, a.ShakeX, 0);
  d.Grid("ShakeY", e.ShakeY, a.ShakeY, 0);
  d.Grid("VisitMark", e.VisitMark, a.VisitMark, 0);
  d.Grid("CellX", e.CellX, a.CellX, 0);
  d.Grid("CellY", e.CellY, a.CellY, 0);
  QUELLMAR_LIST(WaitingRow);
  QUELLMAR_LIST(ColourList);
  QUELLMAR_FIELD(RandomState);
  QUELLMAR_FIELD(ColourCount);
  QUELLMAR_FIELD(MaxRunLength);
  QUELLMAR_FIELD(StoneAccumulator);
  QUELLMAR_FIELD(SpecialChance);
  QUELLMAR_FIELD(Score);
  QUELLMAR_FIELD(GroupSize);
  QUELLMAR_FIELD(HoverFrame);
  QUELLMAR_FIELD(SuperBonusShown);
  for (int i = 0; i < 12; ++i)
    d.Field("SuperBonusText", e.SuperBonusText[i], a.SuperBonusText[i], i);
  QUELLMAR_FIELD(SuperBonusX);
  QUELLMAR_FIELD(SuperBonusY);
  QUELLMAR_FIELD(SuperBonusAge);
  QUELLMAR_FIELD(MoveCounter);
  QUELLMAR_FIELD(MovesPerRow);
  QUELLMAR_FIELD(MovesPerRowHundredths);
  QUELLMAR_FIELD(DropStage);
  QUELLMAR_FIELD(StageCountdown);
  QUELLMAR_FIELD(TickBudget);
  QUELLMAR_FIELD(StageStep);
  QUELLMAR_FIELD(FastDrop);
  QUELLMAR_FIELD(TickInterval);
  QUELLMAR_FIELD(DropTickLast);
  QUELLMAR_FIELD(DropSettle);
  QUELLMAR_FIELD(RowsToClear);
  QUELLMAR_FIELD(RowsLeft);
  QUELLMAR_FIELD(WarningArmed);
  QUELLMAR_FIELD(BoardDropOffset);
  QUELLMAR_FIELD(GameOverPending);
  QUELLMAR_FIELD(GameOverStage);
  QUELLMAR_FIELD(GameOverLift);
  QUELLMAR_FIELD(ScreenId);
  QUELLMAR_FIELD(StackTop);
  QUELLMAR_LIST(ScreenStack);
  QUELLMAR_FIELD(ClickSoundArmed);
  QUELLMAR_FIELD(MusicLevelCounter);
  QUELLMAR_LIST(RandomBackgroundHistory);
  QUELLMAR_LIST(RandomMusicHistory);
  QUELLMAR_FIELD(CurrentBackground);
  QUELLMAR_FIELD(CurrentMusicTrack);
  QUELLMAR_FIELD(ClearBonusArmed);
  QUELLMAR_FIELD(BonusFlying);
  QUELLMAR_FIELD(BonusX);
  QUELLMAR_FIELD(BonusY);
  QUELLMAR_FIELD(HintTallColumn);
  QUELLMAR_FIELD(HintTallColumnSeen);
  QUELLMAR_FIELD(HintFirstMove);
  QUELLMAR_FIELD(HintFirstMoveShown);
  QUELLMAR_FIELD(HintIdle);
  QUELLMAR_FIELD(MissClicks);
  QUELLMAR_FIELD(HintRow);
  QUELLMAR_FIELD(HintCol);
  QUELLMAR_FIELD(CurrentRank);
  QUELLMAR_FIELD(PreviousRank);
  QUELLMAR_FIELD(RankShowing);
  QUELLMAR_FIELD(EndPanelStage);
  QUELLMAR_FIELD(ResultJustEntered);
  QUELLMAR_LIST(ClockLast);
  QUELLMAR_FIELD(PauseFrame);
  QUELLMAR_FIELD(SparkleFrame);
  QUELLMAR_FIELD(CreditsOffset);
#undef QUELLMAR_FIELD
#undef QUELLMAR_LIST
  for (int dif = 1; dif <= 3 && !d.found; ++dif) {
    for (int level = 0; level < kLevelSlots && !d.found; ++level) {
      for (int f = 1; f <= kLevelFields && !d.found; ++f) {
        // Compared as text, so whatever lies behind the end of a string does not matter.
        if (std::strcmp(e.LevelParams[dif][level][f], a.LevelParams[dif][level][f]) != 0) {
          d.found = true;
          d.out << "LevelParams[" << dif << "][" << level << "][" << f << "]: expected \""
                << e.LevelParams[dif][level][f] << "\", actual \"" << a.LevelParams[dif][level][f]
                << "\"";
        }
      }
    }
  }
  return d.out.str();
}

// Prints the board with its cell states beside it, then the waiting row as plain numbers.
std::string DescribeBoard(const GameState& s) {
  // Uses the letters of the tests' board text, plus '|' for a border value and '?' for one that is
  // no cell value.
  auto glyph = [](int v) -> char {
    if (v >= 0 && v <= 6) return static_cast<char>('0' + v);
    if (v >= 8 && v <= 14) return static_cast<char>('A' + v - 8);
    switch (v) {
      case -2: return '|';
      case -1: return '.';
      case 7: return '#';
      case 15: return '*';
      case 16: return 'x';
      case 17: return 'y';
      default: return '?';
    }
  };
  std::ostringstream out;
  out << "board (cell states right; mode " << s.GameMode << ", screen " << s.ScreenId
      << ", drop settle " << s.DropSettle << ", game over " << s.GameOverPending << "/"
      << s.GameOverStage << ")\n";
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) out << glyph(At(s, r, c));
    out << "  ";
    for (int c = 0; c < N; ++c) out << s.CellState[r + 1][c + 1];
    out << "\n";
  }
  out << "waiting row:";
  for (int i = 1; i <= 14; ++i) out << ' ' << s.WaitingRow[i];
  out << "\n";
  return out.str();
}

}  // namespace quellmar::model
