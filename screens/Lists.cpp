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
    if (S.RosterRow < 6 && S.RosterTop + S.RosterRow < S.PlayerCount) {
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

void Game::OnWheelUp() { ScrollByWheel(1); }
void Game::OnWheelDown() { ScrollByWheel(2); }

// The knobs follow a drag along their tracks, and a press on a track jumps there.
void Game::MovePlayerKnob(int y) {
  S.RosterKnobY = y - 15;
  S.RosterTop = (S.RosterKnobY - 121) * S.PlayerCount / 128;
  if (S.RosterTop > S.PlayerCount - 6) S.RosterTop = S.PlayerCount - 6;
  if (S.RosterTop < 1) S.RosterTop = 1;
  // The row stays where it was, as far as the players reach.
  if (S.RosterTop + S.RosterRow > S.PlayerCount) S.RosterRow = S.PlayerCount - S.RosterTop;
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

}  // namespace quellmar
