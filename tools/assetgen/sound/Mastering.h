#pragma once

#include <cstdint>
#include <vector>

#include "sound/Mix.h"

namespace assetgen::sound {

// The RMS in dB of full scale over the 10 ms blocks no more than 20 dB below the loudest
// block: a long decay or a pause does not make a sound count as quieter than it is heard.
double GatedRmsDb(const Stereo& sound);

// Brings a finished sound to its group's loudness: a gain to the target RMS, with a
// look-ahead limiter that holds every peak under the ceiling. A looped sound is limited
// round its seam.
void Master(Stereo& sound, double targetRmsDb, double ceilingDb, bool looped);

// Cuts the inaudible end of a one-shot sound, and anything past `longestSeconds`, and fades
// both edges to zero, so that it starts and stops without a click.
void TrimEffect(Stereo& sound, double longestSeconds);

// Interleaved 16-bit samples.
std::vector<int16_t> ToPcm(const Stereo& sound);

}  // namespace assetgen::sound
