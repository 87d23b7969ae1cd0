// Every process-wide field of the game, in one plain struct made of named parts. One
// instance lives for the run; tests build a fresh one per case. Fields keep the names the
// game rules use, and every reader reaches them as before (S.Board); a part is reached as
// itself where it matters (S.CurrentMatch()). Each part's header says what it holds and why.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/DisplayState.h"
#include "app/LevelTable.h"
#include "app/PlayerData.h"
#include "app/ScreenState.h"
#include "app/ShellState.h"
#include "audio/SoundIds.h"
#include "rules/Match.h"

namespace quellmar {

// What the frame of a screen that can hold its frame is drawn from, besides the pictures and
// what the back buffer already holds: the screen, the display form (a switch rebuilds the
// buffers, empty), the pointer (which buttons it lights), the spacing of the text, and the
// screen's own values, which its row's frameInputs step writes. Passes with equal inputs
// draw the same frame.
struct HeldFrameInputs {
  int ScreenId = -1;
  bool Windowed = true;
  int MouseX = 0;
  int MouseY = 0;
  bool TightSpacing = false;
  int Values[12] = {};
  char Text[kTextField] = {};
  // The texts of a list (a score table, the names of the roster), folded into one number:
  // comparing it stays as cheap as comparing one value, whatever the list holds.
  uint64_t ListTexts = kEmptyListTexts;

  static constexpr uint64_t kEmptyListTexts = 14695981039346656037ull;
  // Folds in a text and its end (FNV-1a), so that "AB","C" and "A","BC" differ.
  void FoldListText(const char* text) {
    for (const char* c = text;; ++c) {
      ListTexts = (ListTexts ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
      if (*c == '\0') return;
    }
  }
};

// The parts: the devices and shell, the drawing's buffers, the screens and pointer, the game
// in progress (rules/Match.h: the only part the rules of a running game step), the player's
// roster, top scores, settings and saved files, and the level table.
struct GameState : ShellState,
                   DisplayState,
                   ScreenState,
                   Match,
                   PlayerRoster,
                   TopScores,
                   SettingsState,
                   SavedFilesState,
                   LevelTable {
  Match& CurrentMatch() { return *this; }
  const Match& CurrentMatch() const { return *this; }
  // Never compared whole: the comparison would reach only the game in progress's.
  bool operator==(const GameState&) const = delete;

  // Unchanged frames of the screens that hold them: the inputs of the frame shown, how many
  // of the display's buffers hold it (the flip chain has two), and whether this pass leaves
  // the back buffer as it stands.
  int HeldFrameCopies = 0;
  HeldFrameInputs ShownHeldFrame;
  bool DrawingHeld = false;
  // The last pass left nothing to do before input comes, or before the frame clocks next
  // step what the screen shows: the main loop sleeps for at most RestMs. Or it held a frame
  // that its rules then changed: the next pass, which draws it, starts at once.
  bool RestAfterPass = false;
  uint32_t RestMs = 0;
  bool PassAtOnce = false;

  // Framed-grid access by logical row and column (-1 ... 14, -1 ... 17).
  int& Cell(int row, int column) { return Board[row + 1][column + 1]; }
  int Cell(int row, int column) const { return Board[row + 1][column + 1]; }
  int& State(int row, int column) { return CellState[row + 1][column + 1]; }
  int State(int row, int column) const { return CellState[row + 1][column + 1]; }
};

}  // namespace quellmar
