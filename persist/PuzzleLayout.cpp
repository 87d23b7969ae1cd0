#include "persist/PuzzleLayout.h"

#include <cstdio>

#include "app/Game.h"
#include "persist/TextToInt.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

// A layout's lines name the board's rows from the top; the rows below them start empty.
constexpr int kLayoutRows = 12;
static_assert(kLayoutRows <= kBoardSize, "a layout names no row below the board");

void PuzzleLayoutFile(int level, int difficulty, char* name, size_t size) {
  std::snprintf(name, size, "Data\\%d_%d.txt", level, difficulty);
}

// Fills the board's top kLayoutRows rows from "Data\<level>_<difficulty>.txt": each digit is one
// cell, left to right, worth the number that starts at it minus 1; other characters separate. A
// layout that cannot be read or holds no piece is told; the board then stays empty.
void Game::LoadPuzzleLayout() {
  char name[64];
  PuzzleLayoutFile(S.CurrentLevel, S.Difficulty, name, sizeof name);
  plat::TextReader file;
  if (!file.Open(P.Files(), name)) {
    P.MessageBox(name, file.Unreadable() ? "Error read from file" : "File not found",
                 plat::MB_ICONSTOP);
    return;
  }
  bool anyPiece = false;
  char line[kTextField];
  for (int row = 0; row < kLayoutRows; ++row) {
    if (!file.ReadLine(line, sizeof line)) break;  // missing lines leave their rows empty
    int column = -1;
    for (const char* c = line; *c != '\0'; ++c) {
      if (!IsDigit(*c)) continue;
      ++column;
      if (column >= kBoardSize) break;  // the frame is never overwritten
      int value = TextToInt(c) - 1;
      // A run of digits can name a value that is no piece at all; such a cell stays empty.
      S.Cell(row, column) = (value >= kEmpty && value <= kLastSpecial) ? value : kEmpty;
      anyPiece = anyPiece || S.Cell(row, column) != kEmpty;
    }
  }
  if (file.Unreadable() || !anyPiece) P.MessageBox(name, "Damaged level file", plat::MB_ICONSTOP);
}

}  // namespace quellmar
