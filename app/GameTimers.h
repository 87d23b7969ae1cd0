// The platform timers the game sets, by the id it passes to SetTimer and receives in OnTimer.
#pragma once

namespace quellmar {

enum GameTimer : int {
  WarningRearmTimer = 1,     // the danger warning may sound again
  NoMovesResultsTimer = 2,   // a stuck Puzzle board moves on to the results
  IdleHintTimer = 5,         // the first level's hint when the player has not moved
  StartScreenTimer = 6,      // the start picture's time is up
  ForegroundCheckTimer = 7,  // a deactivation the system has not confirmed
};

}  // namespace quellmar
