/*
 * Turns melodies, chords and step patterns into notes and places them in a looping mix. Play, Pad,
 * Arpeggio, Bass and Drums each work out beat, length, pitch and pan, and all of them end in Note,
 * which applies swing and small random shifts, runs the instrument and adds the sound to mix_.
 * Patterns pass through LayPattern first, and chords through VoiceChord, which gets the previous
 * voicing so that the harmony moves in small steps. Render comes after all the parts.
 */
#include "sound/Song.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "sound/Units.h"

namespace assetgen::sound {
namespace {

// Notes land a little late, never early: a player's timing, and a loop whose first downbeat
// sounds just after its start instead of on its very first sample.
constexpr double kEarliestSeconds = 0.0005;
constexpr double kTimingJitterSeconds = 0.005;
constexpr double kVelocityJitter = 0.06;

int Modulo12(int value) { return ((value % 12) + 12) % 12; }

// The lowest pitch of pitch class `pitchClass` at or above `floor`.
int AtOrAbove(int floor, int pitchClass) { return floor + Modulo12(pitchClass - floor); }

// Folds the intervals into one octave in chord order and drops repeats, so a doubled tone adds no
// voice.
std::vector<int> PitchClasses(const Chord& chord) {
  std::vector<int> classes;
  for (int interval : chord.intervals) {
    const int pitchClass = Modulo12(chord.root + interval);
    if (std::find(classes.begin(), classes.end(), pitchClass) == classes.end()) {
      classes.push_back(pitchClass);
    }
  }
  return classes;
}

// Close-position voicings of the chord, one per inversion, starting at or above `lowest`;
// picks the one nearest the previous voicing, or the lowest-lying one for the first chord.
std::vector<int> VoiceChord(const Chord& chord, int lowest, const std::vector<int>& previous) {
  const std::vector<int> classes = PitchClasses(chord);
  std::vector<int> best;
  double bestScore = 1e9;
  for (std::size_t inversion = 0; inversion < classes.size(); ++inversion) {
    std::vector<int> notes;
    int pitch = AtOrAbove(lowest, classes[inversion]);
    notes.push_back(pitch);
    for (std::size_t k = 1; k < classes.size(); ++k) {
      pitch = AtOrAbove(pitch + 1, classes[(inversion + k) % classes.size()]);
      notes.push_back(pitch);
    }
    double score = 0.0;
    // Voicings of equal size compare tone by tone: after Dm at 62, 65, 69, Bb scores 25 as 70, 74,
    // 77 but only 1 as 62, 65, 70. Different sizes cannot be paired, so there the lowest top note
    // wins.
    if (previous.size() == notes.size()) {
      for (std::size_t k = 0; k < notes.size(); ++k) score += std::abs(notes[k] - previous[k]);
    } else {
      score = notes.back() - lowest;
    }
    if (score < bestScore) {
      bestScore = score;
      best = notes;
    }
  }
  return best;
}

// The interval above the root that plays the role of `degree` (3, 5 or 7) in this chord.
int DegreeInterval(const Chord& chord, char degree) {
  auto has = [&chord](int interval) {
    return std::find(chord.intervals.begin(), chord.intervals.end(), interval) !=
           chord.intervals.end();
  };
  // The 3 falls back for suspended chords: 5 in a sus4, and 2 when there is no third or fourth. An
  // interval of 9 serves as the seventh only when 10 is absent. The 8 takes the default, an
  // octave.
  switch (degree) {
    case '3': return has(3) ? 3 : has(4) ? 4 : has(5) ? 5 : 2;
    case '5': return has(6) ? 6 : has(8) ? 8 : 7;
    case '7': return has(11) ? 11 : has(9) && !has(10) ? 9 : 10;
    default: return 12;
  }
}

// Where tone `k` of `count` sits across the stereo field, from -1 to 1.
double FanPosition(std::size_t k, std::size_t count) {
  return count < 2 ? 0.0 : 2.0 * static_cast<double>(k) / static_cast<double>(count - 1) - 1.0;
}

const Chord* ChordAt(const std::vector<Chord>& chords, double beat) {
  for (const Chord& chord : chords) {
    // A beat on the seam belongs to the later chord, and the tolerance absorbs rounding in summed
    // beats. A beat in a gap gets null.
    if (beat >= chord.beat - 1e-9 && beat < chord.beat + chord.beats - 1e-9) return &chord;
  }
  return nullptr;
}

}  // namespace

// The generator is seeded from tempo and length, 12032 for 120 and 32 bars, so a piece gets the
// same shifts on each run.
Song::Song(double bpm, int beatsPerBar, int bars, double swing)
    : bpm_(bpm),
      beatsPerBar_(beatsPerBar),
      bars_(bars),
      swing_(swing),
      mix_(60.0 / bpm * beatsPerBar * bars, true),
      humanizer_(static_cast<uint64_t>(bpm * 100.0) + static_cast<uint64_t>(bars)) {}

double Song::SwungSeconds(double beat) const {
  // Swing delays the off-beat eighth: the first half of each beat stretches, the second
  // shrinks, and sixteenths follow along.
  const double whole = std::floor(beat);
  const double part = beat - whole;
  // Swing 0.45 gives a middle of 0.575: 0.25 maps to 0.2875, 0.5 to 0.575 and 0.75 to 0.7875.
  // Swing 0 changes nothing, and 1 gives a triplet feel at 2/3.
  const double middle = 0.5 + swing_ / 6.0;
  const double mapped =
      part < 0.5 ? part / 0.5 * middle : middle + (part - 0.5) / 0.5 * (1.0 - middle);
  return (whole + mapped) * BeatSeconds();
}

// Only the start is swung; the length is plain beats times the gate. Each call takes two random
// values and one seed, so the order of notes is part of the sound.
void Song::Note(double beat, double beats, double pitch, double velocity, double pan,
                const Performer& performer) {
  const double loop = Beats() * BeatSeconds();
  double start = SwungSeconds(beat) + kEarliestSeconds + kTimingJitterSeconds * humanizer_.Unit();
  // A start pushed past the end wraps to the beginning of the loop. Adding the loop first also
  // brings in a start up to one loop before zero.
  start = std::fmod(start + loop, loop);
  const double felt = performer.velocity * velocity * (1.0 + kVelocityJitter * humanizer_.Next());
  const PlayedNote played{.hz = MidiToHz(pitch),
                          .seconds = beats * BeatSeconds() * performer.gate,
                          .velocity = std::clamp(felt, 0.05, 1.0),
                          .seed = nextSeed_++};
  mix_.Add(performer.instrument(played), start,
           {.gain = DbToGain(performer.gainDb),
            .pan = pan,
            .reverb = performer.reverb,
            .echo = performer.echo});
}

void Song::Play(const std::vector<NoteEvent>& notes, const Performer& performer) {
  for (const NoteEvent& note : notes) {
    Note(note.beat, note.beats, note.pitch, note.velocity, performer.pan, performer);
  }
}

void Song::Pad(const std::vector<Chord>& chords, int lowest, const Performer& performer) {
  std::vector<int> voicing;
  for (const Chord& chord : chords) {
    voicing = VoiceChord(chord, lowest, voicing);
    for (std::size_t k = 0; k < voicing.size(); ++k) {
      const double fan = FanPosition(k, voicing.size());
      Note(chord.beat, chord.beats, voicing[k], 0.8, performer.pan + fan * performer.spread,
           performer);
    }
  }
}

// Cuts the pattern at its bar lines, then walks the range in equal steps. Symbols are picked by
// the song's bar number, not by the distance from the start: a two-bar pattern begun at bar 7
// starts with its second bar. Only dot and underscore are interpreted here; the callers reject
// unknown symbols.
std::vector<Song::Step> Song::LayPattern(std::string_view pattern, double fromBeat,
                                         double toBeat) const {
  std::vector<std::string_view> bars;
  for (std::size_t start = 0;;) {
    const std::size_t bar = pattern.find('|', start);
    bars.push_back(pattern.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  const std::size_t steps = bars.front().size();
  for (std::string_view bar : bars) {
    if (bar.size() != steps) {
      throw std::invalid_argument("pattern bars of different lengths: " + std::string(pattern));
    }
  }
  const double stepBeats = static_cast<double>(beatsPerBar_) / static_cast<double>(steps);
  std::vector<Step> laid;
  bool sounding = false;
  for (double beat = fromBeat; beat < toBeat - 1e-9; beat += stepBeats) {
    // The beat is a running sum, so the tolerance and the rounding keep a value just short of a
    // bar or step from falling into the one before.
    const auto bar = static_cast<std::size_t>(std::floor(beat / beatsPerBar_ + 1e-9));
    const auto step = static_cast<std::size_t>(
        std::lround((beat - static_cast<double>(bar * beatsPerBar_)) / stepBeats));
    const char symbol = bars[bar % bars.size()][step % steps];
    // A dot lengthens the last note only while one sounds; at the start or after an underscore it
    // is silence.
    if (symbol == '.') {
      if (sounding) laid.back().beats += stepBeats;
    } else if (symbol == '_') {
      sounding = false;
    } else {
      laid.push_back({.beat = beat, .beats = stepBeats, .symbol = symbol});
      sounding = true;
    }
  }
  return laid;
}

void Song::Arpeggio(const std::vector<Chord>& chords, std::string_view pattern, int lowest,
                    const Performer& performer) {
  if (chords.empty()) return;
  std::vector<int> voicing;
  const Chord* voiced = nullptr;
  for (const Step& step :
       LayPattern(pattern, chords.front().beat, chords.back().beat + chords.back().beats)) {
    const Chord* chord = ChordAt(chords, step.beat);
    if (chord == nullptr) continue;
    if (chord != voiced) {
      voicing = VoiceChord(*chord, lowest, voicing);
      voiced = chord;
    }
    // A held note stops where its chord ends, or it would sound into the next harmony.
    const double beats = std::min(step.beats, chord->beat + chord->beats - step.beat);
    if (step.symbol == 'c') {
      for (int pitch : voicing) Note(step.beat, beats, pitch, 0.8, performer.pan, performer);
      continue;
    }
    if (step.symbol < '0' || step.symbol > '9') {
      throw std::invalid_argument("bad arpeggio step in " + std::string(pattern));
    }
    // Digits past the chord's size climb by octaves: with three tones, 4 is the middle tone an
    // octave up and 7 the same tone two octaves up.
    const auto index = static_cast<std::size_t>(step.symbol - '0');
    const int pitch =
        voicing[index % voicing.size()] + 12 * static_cast<int>(index / voicing.size());
    // Each tone of the chord sits at its own place, so the broken chord moves across.
    const double fan = FanPosition(index % voicing.size(), voicing.size());
    Note(step.beat, beats, pitch, 0.8, performer.pan + fan * performer.spread, performer);
  }
}

void Song::Bass(const std::vector<Chord>& chords, std::string_view pattern, int lowest,
                const Performer& performer) {
  if (chords.empty()) return;
  for (const Step& step :
       LayPattern(pattern, chords.front().beat, chords.back().beat + chords.back().beats)) {
    const Chord* chord = ChordAt(chords, step.beat);
    if (chord == nullptr) continue;
    // Root and bass note are placed separately: for Dm/F with a floor of 34, 1 plays 41, while 8
    // plays 38 + 12 = 50.
    const int root = AtOrAbove(lowest, chord->root);
    int pitch = 0;
    switch (step.symbol) {
      case '1': pitch = AtOrAbove(lowest, chord->bass); break;
      case '3':
      case '5':
      case '7':
      case '8': pitch = root + DegreeInterval(*chord, step.symbol); break;
      default: throw std::invalid_argument("bad bass step in " + std::string(pattern));
    }
    const double beats = std::min(step.beats, chord->beat + chord->beats - step.beat);
    Note(step.beat, beats, pitch, 0.8, performer.pan, performer);
  }
}

void Song::Drums(std::string_view pattern, int fromBar, int toBar, const Performer& performer,
                 int pitch) {
  for (const Step& step : LayPattern(pattern, fromBar * beatsPerBar_, toBar * beatsPerBar_)) {
    double velocity = 0.0;
    switch (step.symbol) {
      case 'x': velocity = 1.0; break;
      case 'o': velocity = 0.65; break;
      case '-': velocity = 0.35; break;
      default: throw std::invalid_argument("bad drum step in " + std::string(pattern));
    }
    Note(step.beat, step.beats, pitch, velocity, performer.pan, performer);
  }
}

Stereo Song::Render(const ReverbSettings& reverb, const EchoSettings& echo) {
  return mix_.Render(reverb, echo);
}

// Copies the chords that overlap the range, trimmed to it but still at their song positions: bars
// 24 to 32 of four beats give beats 96 to 128. A range without chords gives an empty list, on
// which Arpeggio and Bass return at once.
std::vector<Chord> Bars(const std::vector<Chord>& chords, int beatsPerBar, int fromBar, int toBar) {
  const double from = fromBar * beatsPerBar;
  const double to = toBar * beatsPerBar;
  std::vector<Chord> cut;
  for (const Chord& chord : chords) {
    const double start = std::max(chord.beat, from);
    const double end = std::min(chord.beat + chord.beats, to);
    if (end <= start + 1e-9) continue;
    Chord piece = chord;
    piece.beat = start;
    piece.beats = end - start;
    cut.push_back(piece);
  }
  return cut;
}

}  // namespace assetgen::sound
