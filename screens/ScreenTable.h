// One row per screen: the members of Game that draw the screen and answer its pointer and
// keys, and the flags that rules elsewhere ask of it. A new screen is one file of members and
// one row here. A step left null does nothing on that screen.
#pragma once

#include <cstdint>

#include "app/Game.h"

namespace quellmar {

using FrameStep = void (Game::*)();
using PointerStep = void (Game::*)(int x, int y);
using KeyStep = void (Game::*)(int8_t code);
using ScrollStep = void (Game::*)(int direction);  // 1 up, 2 down
using InputsStep = void (Game::*)(HeldFrameInputs& inputs) const;

struct ScreenRow {
  int id = -1;  // a ScreenIdValue

  // Flags.
  int background = -1;           // the full-screen picture drawn first; -1 none
  bool drawsBoard = false;       // its drawing mixes with FrameCopy, started afresh each frame
  bool inGame = false;           // left when a level cannot start
  bool sparkleClock = false;     // the sparkle clock runs
  bool showsSuperBonus = false;  // the super bonus number is drawn and rises
  bool keepsDisplay = false;     // the display cannot be rebuilt while it shows
  bool overDimmedFrame = false;  // drawn once over the darkened frame it was opened from

  // The frame, in its order; each update step runs just before the drawing of its phase.
  FrameStep draw = nullptr;  // over the background
  FrameStep updateButtons = nullptr;
  FrameStep drawButtons = nullptr;
  FrameStep updateBoard = nullptr;
  FrameStep drawBoard = nullptr;
  FrameStep updatePanel = nullptr;  // timed stages; may change the screen before the overlay
  FrameStep updateOverlay = nullptr;
  FrameStep drawOverlay = nullptr;
  FrameStep updateTop = nullptr;  // over everything but the box shown over the game
  FrameStep drawTop = nullptr;

  // A screen whose frame is drawn from nothing but its HeldFrameInputs names the values of
  // its own that its drawing reads; once every buffer of the display holds its frame, a pass
  // whose inputs equal those of the frame shown runs its rules but draws and presents
  // nothing, and the main loop sleeps until input comes. Its drawing must give the same frame
  // when it runs again over its own result (a dialog draws over the darkened frame below,
  // which stays in the buffer).
  InputsStep frameInputs = nullptr;
  // Its frame changes with time alone, when a frame clock steps an animation or a scroll
  // (Game::NextFrameStepMs says when next): the main loop sleeps only until then.
  bool changesWithTime = false;

  // Input.
  PointerStep press = nullptr;
  PointerStep drag = nullptr;  // every pointer move
  PointerStep release = nullptr;
  KeyStep key = nullptr;
  ScrollStep scroll = nullptr;  // the arrow keys, and the wheel over wheelArea
  plat::Rect wheelArea{};
};

// The row of a screen; an unknown id gets a row that does nothing.
const ScreenRow& ScreenRowOf(int screen);

}  // namespace quellmar
