#include "app/Game.h"

namespace quellmar {

// Every step selects the neighbouring player; the list scrolls only when the highlight
// already stands on its first or last row.
void Game::StepPlayerList(int direction) {
  if (direction == 1) {
    if (S.RosterRow > 0) {
      --S.RosterRow;
    } else if (S.RosterTop > 1) {
      --S.RosterTop;
    }
  } else if (direction == 2) {
    if (S.RosterRow < 6 && S.RosterRow + 1 < S.PlayerCount) {
      ++S.RosterRow;
    } else if (S.RosterRow == 6 && S.PlayerCount >= 7 && S.RosterTop < S.PlayerCount - 6) {
      ++S.RosterTop;
    }
  }
  UpdateRosterKnob();
}

void Game::StepHelp(int direction) {
  if (direction == 1 && S.HelpScroll > 10) S.HelpScroll -= 10;
  if (direction == 2 && S.HelpScroll < 1640) S.HelpScroll += 10;
  S.HelpKnobY = S.HelpScroll / 7 + 102;
}

// The wheel scrolls the help text or the player list while the pointer is over them.
void Game::OnWheelUp() { ScrollByWheel(1); }
void Game::OnWheelDown() { ScrollByWheel(2); }

void Game::ScrollByWheel(int direction) {
  int x = S.MouseX, y = S.MouseY;
  if (S.ScreenId == HelpScreen && 17 < x && x < 620 && 53 < y && y < 420) StepHelp(direction);
  if (S.ScreenId == ChoosePlayerScreen && 183 < x && x < 476 && 82 < y && y < 312) {
    StepPlayerList(direction);
  }
}

}  // namespace quellmar
