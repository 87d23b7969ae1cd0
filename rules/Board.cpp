#include "app/Game.h"
#include "persist/LevelParams.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

namespace {

bool InColourList(const GameState& s, int colour) {
  int last = s.ColourCount < 9 ? s.ColourCount : 9;
  for (int i = 1; i <= last; ++i) {
    if (s.ColourList[i] == colour) return true;
  }
  return false;
}

}  // namespace

void Game::ResetCellPositions() {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      S.CellX[row][column] = CellLeft(column);
      S.CellY[row][column] = CellTop(row);
      S.ShakeX[row][column] = 0;
      S.ShakeY[row][column] = 0;
    }
  }
}

// A random colour of the level's list: draws until the colour is one of the list. Level files
// are checked when they are loaded; a list without any usable colour still must not hang the
// game, so it gives colour 0.
int Game::RandomLevelColour() {
  if (DistinctUsableColours(S.ColourList, S.ColourCount) == 0) return 0;
  int colour;
  do {
    colour = RandomBelow(kGemColours);
  } while (!InColourList(S, colour));
  return colour;
}

void Game::FillBoard() {
  for (int row = 0; row < kFramedRows; ++row) {
    for (int column = 0; column < kFramedColumns; ++column) S.Board[row][column] = kBlocked;
  }
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      S.Cell(row, column) = kEmpty;
      S.SlideOffset[row][column] = 0;
      S.FallOffset[row][column] = 0;
      S.State(row, column) = kIdleCell;
    }
  }
  if (S.GameMode == kPuzzle) {
    LoadPuzzleLayout();
    return;
  }
  for (int row = kBoardSize - kStartingRows; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) S.Cell(row, column) = RandomLevelColour();
  }
}

void Game::GenerateWaitingRow() {
  int* entry = S.WaitingRow;
  // With a single usable colour no second run can start, so the row is one run of it;
  // without this a short MaxRunLength would never finish the row.
  int maxRun = S.MaxRunLength;
  if (DistinctUsableColours(S.ColourList, S.ColourCount) <= 1 && maxRun < kBoardSize)
    maxRun = kBoardSize;

  int p = 0;
  int run = 0;
  do {
    int c = RandomLevelColour();
    if (run >= 1 && run < maxRun && entry[p] == c) {
      ++p;
      entry[p] = c;
      ++run;
    }
    if (run >= 1 && entry[p - 1] != c) {
      p += 2;
      entry[p - 1] = c;
      entry[p] = c;
      run = 2;
    }
    if (run == 0) {
      ++p;
      entry[p] = c;
      run = 1;
    }
  } while (p < kBoardSize);

  if (S.StoneAccumulator >= 100) {
    for (int i = 1; i <= S.StoneAccumulator / 100; ++i) {
      S.StoneAccumulator -= 100;
      entry[RandomBelow(kBoardSize) + 1] = kStone;
    }
  }

  int x = RandomBelow(101);
  if (x <= S.SpecialChance) {
    int colourCount = S.ColourCount < 0 ? 0 : (S.ColourCount > 7 ? 7 : S.ColourCount);
    PlaceSpecial(RandomBelow(colourCount + 3));
  }
}

bool Game::PlaceSpecial(int kind) {
  int value;
  if (kind == 0) {
    value = kAreaBomb;
  } else if (kind >= 3 && kind <= 9) {
    int colour = S.ColourList[kind - 2];
    // A list entry that is no gem colour would make a piece no picture exists for.
    if (!IsGem(colour)) return false;
    value = colour + kFirstRemover;
  } else {
    return false;
  }
  S.WaitingRow[RandomBelow(kBoardSize) + 1] = value;
  return true;
}

}  // namespace quellmar
