#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/Instruments.h"
#include "sound/Mix.h"
#include "sound/Noise.h"
#include "sound/Notation.h"

namespace assetgen::sound {

// One player of the band: the instrument, how it is played and where it sits in the mix.
struct Performer {
  Instrument instrument = nullptr;
  double gainDb = 0.0;
  double pan = 0.0;
  double spread = 0.0;  // chord tones fan out this far either side of the pan
  double reverb = 0.0;
  double echo = 0.0;
  double velocity = 0.8;
  double gate = 0.95;  // held part of each note's written length
};

// A looped piece of music: a tempo, a number of bars, and the parts laid into one mix. Note
// tails that run past the last bar sound on at the start, so the loop has no seam.
class Song {
 public:
  Song(double bpm, int beatsPerBar, int bars, double swing = 0.0);

  int BeatsPerBar() const { return beatsPerBar_; }
  double Beats() const { return static_cast<double>(beatsPerBar_ * bars_); }

  // A written line.
  void Play(const std::vector<NoteEvent>& notes, const Performer& performer);
  // The chords held, each voiced from `lowest` up and moving to the next by the smallest steps.
  void Pad(const std::vector<Chord>& chords, int lowest, const Performer& performer);
  // Broken chords. One character per step, bars apart by "|" if the pattern is longer than
  // one bar: "0" to "9" play that tone of the voiced chord counted upwards (past the top it
  // goes on an octave higher), "c" the whole chord, "." holds, "_" rests.
  void Arpeggio(const std::vector<Chord>& chords, std::string_view pattern, int lowest,
                const Performer& performer);
  // A bass line over the chords, written as above with "1" the chord's bass note, "3", "5"
  // and "7" its third, fifth and seventh above the root, and "8" the octave.
  void Bass(const std::vector<Chord>& chords, std::string_view pattern, int lowest,
            const Performer& performer);
  // Drum hits over bars [fromBar, toBar): "x" a hit, "o" a softer one, "-" a ghost note,
  // "." nothing; the length of a bar of the pattern sets the steps per bar. Only toms use
  // the pitch.
  void Drums(std::string_view pattern, int fromBar, int toBar, const Performer& performer,
             int pitch = 45);

  Stereo Render(const ReverbSettings& reverb, const EchoSettings& echo);

  double BeatSeconds() const { return 60.0 / bpm_; }

 private:
  struct Step {
    double beat;
    double beats;
    char symbol;
  };
  // The steps of a pattern laid from `fromBeat` to `toBeat`; holds lengthen the step before.
  std::vector<Step> LayPattern(std::string_view pattern, double fromBeat, double toBeat) const;
  void Note(double beat, double beats, double pitch, double velocity, double pan,
            const Performer& performer);
  double SwungSeconds(double beat) const;

  double bpm_;
  int beatsPerBar_;
  int bars_;
  double swing_;
  Mix mix_;
  Noise humanizer_;
  uint64_t nextSeed_ = 1;
};

// The chords sounding in bars [fromBar, toBar), cut to that range.
std::vector<Chord> Bars(const std::vector<Chord>& chords, int beatsPerBar, int fromBar, int toBar);

}  // namespace assetgen::sound
