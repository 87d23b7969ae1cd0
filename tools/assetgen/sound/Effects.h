#pragma once

#include "sound/Mix.h"

namespace assetgen::sound {

// The game's short sounds, before mastering.
Stereo ButtonClick();    // pointer on a button, and a press
Stereo GroupRemoved();   // plays at almost every move
Stereo GameLost();       // game lost, or a puzzle that cannot be finished
Stereo LevelWon();       // level or puzzle completed
Stereo SpecialFired();   // a plain special going off
Stereo Smash();          // a colour remover or an area bomb
Stereo DangerWarning();  // a column near the top, and the bounces of the lost board
Stereo RankReached();    // a fanfare for a new rank
Stereo BigGroupBonus();  // the bonus for a large group
Stereo BoardCleared();   // the board emptied
Stereo RowDropped();     // a new row arriving, soft because it comes often

}  // namespace assetgen::sound
