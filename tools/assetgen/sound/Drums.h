#pragma once

#include "sound/Instruments.h"

namespace assetgen::sound {

// Percussion voices; they take the same note description as the tuned instruments, and all
// but the toms ignore its pitch.
Voice Kick(const PlayedNote& note);
Voice Snare(const PlayedNote& note);
Voice RimClick(const PlayedNote& note);
Voice Clap(const PlayedNote& note);
Voice ClosedHat(const PlayedNote& note);
Voice OpenHat(const PlayedNote& note);
Voice Shaker(const PlayedNote& note);
Voice Cymbal(const PlayedNote& note);
Voice Tom(const PlayedNote& note);

}  // namespace assetgen::sound
