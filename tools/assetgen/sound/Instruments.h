#pragma once

#include <cstdint>

#include "sound/Mix.h"

namespace assetgen::sound {

// One note to play: pitch, how long the key is held, how hard it is struck (0 to 1), and a
// seed for whatever noise the instrument uses, so repeated notes are alike but not clones.
struct PlayedNote {
  double hz = 440.0;
  double seconds = 0.5;
  double velocity = 0.8;
  uint64_t seed = 1;
};

using Instrument = Voice (*)(const PlayedNote&);

// Two-operator FM: a carrier phase-modulated by a sine at `ratio` times the pitch, with the
// modulation index decaying so that the tone mellows after the strike. Keys, bells and the
// chimes of the effects are all made this way.
struct FmTone {
  double ratio;
  double index;       // at full velocity
  double indexDecay;  // ring time of the brightness
  double decay;       // ring time at middle C; higher notes ring shorter
  double release;
};
Voice FrequencyModulated(const PlayedNote& note, const FmTone& tone);

// Plucked and struck strings.
Voice Harp(const PlayedNote& note);
Voice NylonGuitar(const PlayedNote& note);
Voice Pizzicato(const PlayedNote& note);
// Frequency-modulated keys and bells.
Voice ElectricPiano(const PlayedNote& note);
Voice Celesta(const PlayedNote& note);
Voice Bell(const PlayedNote& note);
// Tuned bars.
Voice Marimba(const PlayedNote& note);
Voice Glockenspiel(const PlayedNote& note);
// Held tones.
Voice SoftPad(const PlayedNote& note);
Voice Flute(const PlayedNote& note);
Voice SynthLead(const PlayedNote& note);
Voice Brass(const PlayedNote& note);
// Bass.
Voice RoundBass(const PlayedNote& note);
Voice SynthBass(const PlayedNote& note);

}  // namespace assetgen::sound
