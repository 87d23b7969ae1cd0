// The screens and the pointer: the screen shown and its history, the buttons' looks, what
// the pointer lights, the text being typed, the knobs being dragged, and the screens' own
// animation frames and clock. The rules read which screen is shown and where the pointer
// is, as inputs; a game in progress does not hold them (the game screens are its view).
#pragma once

#include <cstdint>

#include "screens/ButtonIds.h"
#include "screens/ScreenIds.h"

namespace quellmar {

constexpr int kScreenStackSize = 15;

// No end-panel picture over the board (ResultPictureShown holds an ImageId otherwise).
constexpr int kNoResultPicture = -1;

// What the pointer lights in the frame being drawn: the screen's update step finds it with its
// hit tests, and its drawing shows it. Started afresh every frame.
struct PointerLights {
  bool Buttons[kButtonCount] = {};  // ButtonTable entries
  bool ModeTabs[4] = {};            // the top scores' tabs 1 ... 3
  bool RankOk = false;
  bool LevelCells[50] = {};
  bool LevelBack = false;
};

struct ScreenState {
  // Screens and the screen history (entries 1 ... 15).
  int ScreenId{LoadingScreen};  // changed only by the screen stack's operations
  int8_t ScreenStack[kScreenStackSize + 1] = {};
  int8_t StackTop = 0;
  bool OverButton = false;  // the pointer is over an active element this frame
  PointerLights Lit;
  bool ClickSoundArmed = false;  // the next successful pointer test clicks
  int GameButtonState[4] = {};   // border pause, new game, quit; the rank announcement's OK
  int MenuButtonState[11] = {};  // main-menu buttons; 1 to 6 are choices (2 = chosen)
  int ModeTab[4] = {};           // top-scores tabs 1 ... 3 (2 = chosen)
  int VariantTab[4] = {};
  int DialogButtonState[2] = {};  // Yes, No
  int EndButtonState[2] = {};     // the results' Main menu and Play again
  int OptionButtonState[4] = {};  // Top scores, Credits, OK, the display form
  int HelpButtonState[3] = {};    // OK, Up, Down
  int TopScoresButtonState = 0;   // Back
  int CreditsButtonState = 0;     // OK
  int PlayerButtonState[5] = {};  // the player list's OK, New player, Delete, Up, Down
  int LevelCellState[50] = {};
  int LevelBackButtonState = 0;  // the level grid's Back
  char NewPlayerName[12] = {};   // at most 11 characters
  char CaretText[2] = {};        // the caret glyph (127) or empty, blinking
  // An offered name, shown selected: the first character typed replaces it.
  bool NewPlayerNameSelected = false;
  bool DraggingPlayerKnob = false;
  bool DraggingHelpKnob = false;
  bool DraggingMusicKnob = false;
  bool DraggingEffectsKnob = false;
  // The tick the start screen ended at, while the main menu still ignores the pointer's
  // button (the rest of the click that left it, a double click's second press); -1 after.
  int64_t StartScreenEndTick = -1;
  uint32_t RosterQuestionTick = 0;  // when the full list's question opened

  // Pointer.
  int MouseX = 0;
  int MouseY = 0;

  // The end panels' view: this frame's tick and the picture over the board in this frame.
  uint32_t PanelClockNow = 0;
  int ResultPictureShown = kNoResultPicture;

  // Animation frames of the screens: drawing alone reads them.
  int PauseFrame = 0;
  int SparkleFrame = 0;
  int CreditsOffset = 0;
  int HelpScroll = 0;
  int HelpKnobY = 102;
};

}  // namespace quellmar
