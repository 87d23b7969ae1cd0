// How to play: the help text in its window, scrolled by the arrows, the knob, the wheel and
// the arrow keys.
#include <cstring>

#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

void Game::UpdateHelpButtons() {
  for (int k = 0; k < 3; ++k) LightButton(HelpOkButton + k);
}

void Game::DrawHelpButtons() {
  for (int k = 0; k < 3; ++k) DrawLitButton(HelpOkButton + k, V.HelpButtonState[k]);
}

void Game::DrawHelpOverlay() {
  DrawImage(36, 61, HelpTextImage, 0, plat::Rect{0, V.HelpScroll, 519, V.HelpScroll + 347});
  DrawGemKnob(576, V.HelpKnobY);
}

// The buttons' states, the text's scroll and the knob's place.
void Game::HelpFrameInputs(HeldFrameInputs& inputs) const {
  static_assert(sizeof V.HelpButtonState + 2 * sizeof(int) <= sizeof inputs.Values);
  std::memcpy(inputs.Values, V.HelpButtonState, sizeof V.HelpButtonState);
  inputs.Values[3] = V.HelpScroll;
  inputs.Values[4] = V.HelpKnobY;
}

// The knob is grabbed where the pointer is; a press on its track jumps there.
void Game::PressHelpScreen(int x, int y) {
  for (int k = 0; k < 3; ++k) {
    if (Hit(IsOverButton(HelpOkButton + k))) S.HelpButtonState[k] = 1;
  }
  const int mx = S.MouseX, my = S.MouseY;
  if (576 < mx && mx < 606 && S.HelpKnobY < my && my < S.HelpKnobY + 30) {
    S.DraggingHelpKnob = true;
  }
  if (576 < x && x < 606 && 117 < y && y < 351) MoveHelpKnob(y);
}

// Moves outside the track are ignored while the knob stays held.
void Game::DragHelpKnob(int x, int y) {
  if (S.DraggingHelpKnob && 576 < x && x < 606 && 117 < y && y < 351) MoveHelpKnob(y);
}

void Game::ReleaseHelpScreen(int, int) {
  S.DraggingHelpKnob = false;
  if (Hit(IsOverButton(HelpUpButton))) StepHelp(1);
  if (Hit(IsOverButton(HelpDownButton))) StepHelp(2);
  if (Hit(IsOverButton(HelpOkButton))) PopScreen();
  for (int& state : S.HelpButtonState) state = 0;
}

}  // namespace quellmar
