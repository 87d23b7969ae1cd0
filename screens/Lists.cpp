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

// The knobs follow a drag along their tracks, and a press on a track jumps there.
void Game::MovePlayerKnob(int y) {
  S.RosterKnobY = y - 15;
  S.RosterTop = (S.RosterKnobY - 121) * S.PlayerCount / 128;
  if (S.RosterTop > S.PlayerCount - 6) S.RosterTop = S.PlayerCount - 6;
  if (S.RosterTop < 1) S.RosterTop = 1;
}

void Game::MoveHelpKnob(int y) {
  S.HelpKnobY = y - 15;
  S.HelpScroll = (S.HelpKnobY - 102) * 7;
}

// Volumes run from 0 at x 288 to 143 at x 431; the row sound plays 15 steps louder.
void Game::SetVolumeFromTrack(int x, int y, bool music, bool effects) {
  if (!(287 < x && x < 432)) return;
  if (music && 200 < y && y < 230) {
    S.MusicVolume = x - 288;
    ApplyMusicVolume(S.MusicVolume);
  }
  if (effects && 245 < y && y < 275) {
    S.EffectsVolume = x - 288;
    ApplyEffectsVolume(S.EffectsVolume);
  }
}

// Moves outside a track are ignored while the knob stays held.
void Game::DragListControls(int x, int y) {
  if (S.ScreenId == HelpScreen && S.DraggingHelpKnob && 576 < x && x < 606 && 117 < y &&
      y < 351) {
    MoveHelpKnob(y);
  }
  if (S.ScreenId == ChoosePlayerScreen && S.DraggingPlayerKnob && 430 < x && x < 470 &&
      130 < y && y < 262) {
    MovePlayerKnob(y);
  }
  if (S.ScreenId == OptionsScreen) {
    SetVolumeFromTrack(x, y, S.DraggingMusicKnob, S.DraggingEffectsKnob);
  }
}

}  // namespace quellmar
