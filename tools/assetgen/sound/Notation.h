#pragma once

#include <string_view>
#include <vector>

namespace assetgen::sound {

// One note of a written line, in beats from the start of the piece and MIDI pitch (60 is
// middle C).
struct NoteEvent {
  double beat = 0.0;
  double beats = 1.0;
  int pitch = 60;
  double velocity = 0.8;
};

// A chord of a progression: its root and bass as pitch classes (0 is C) and its tones as
// semitones above the root.
struct Chord {
  double beat = 0.0;
  double beats = 4.0;
  int root = 0;
  int bass = 0;
  std::vector<int> intervals;
};

// A line written as "E5:1 D5:.5 r:.5 | C5:2 G4!:2 |": pitch names with octave, "r" for a rest,
// ":beats" for the length, which carries on to the next notes; "!" marks an accent and "?" a
// soft note. Each "|" must fall on a bar line, which catches a miscounted bar at once.
std::vector<NoteEvent> ParseMelody(std::string_view text, int beatsPerBar, double startBeat = 0.0);

// The same line moved by `semitones`, as for a doubling an octave up.
std::vector<NoteEvent> Transpose(std::vector<NoteEvent> notes, int semitones);

// A progression written as "Fmaj7 | Em7 | Dm7:2 G7:2 | C/E |": one bar per chord unless a
// length is given, slash chords for another bass note, "|" checked as above.
std::vector<Chord> ParseChords(std::string_view text, int beatsPerBar, double startBeat = 0.0);

}  // namespace assetgen::sound
