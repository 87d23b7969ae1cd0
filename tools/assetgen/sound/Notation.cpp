/*
 * Reads melodies and chord progressions from short text into events with absolute beats. Tokens
 * cuts the text into words, and both parsers walk them with a running beat that notes, rests and
 * chords push forward. Bar lines take no time but are checked against that beat. Anything that
 * cannot be read ends in Reject, which throws std::invalid_argument with the offending text, so a
 * caller gets a full list or none.
 */
#include "sound/Notation.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen::sound {
namespace {

// Measured in bars, it absorbs rounded lengths: three notes of .333333 miss the beat by 0.000001,
// which is 0.00000025 of a four-beat bar.
constexpr double kBeatTolerance = 1e-6;

// Words apart by white space; a bar line is a word of its own even when written against
// its neighbours, as happens where the lines of a long piece are joined.
std::vector<std::string_view> Tokens(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (isSpace(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    if (text[i] == '|') {
      ++i;
    } else {
      while (i < text.size() && !isSpace(text[i]) && text[i] != '|') ++i;
    }
    tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

[[noreturn]] void Reject(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(token) + "\"");
}

// Letter and optional sharp or flat at the front of `name`; returns the pitch class and
// removes them from `name`.
int TakePitchClass(std::string_view& name) {
  static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A to G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') Reject("not a note name", name);
  int pitchClass = kLetters[static_cast<std::size_t>(name[0] - 'A')];
  name.remove_prefix(1);
  if (!name.empty() && name[0] == '#') {
    ++pitchClass;
    name.remove_prefix(1);
  } else if (!name.empty() && name[0] == 'b') {
    --pitchClass;
    name.remove_prefix(1);
  }
  // Wraps both ways round the octave: Cb gives -1 and becomes 11, B# gives 12 and becomes 0. The
  // octave this loses is put back in ParsePitch.
  return (pitchClass + 12) % 12;
}

double ParseBeats(std::string_view text, std::string_view token) {
  std::size_t used = 0;
  double beats = 0.0;
  try {
    beats = std::stod(std::string(text), &used);
  } catch (const std::logic_error&) {
    Reject("bad length", token);
  }
  // std::stod stops quietly at the first character it cannot use, so "2x" is caught by comparing
  // lengths. A length of zero or less would stop or reverse the running beat.
  if (used != text.size() || beats <= 0.0) Reject("bad length", token);
  return beats;
}

void CheckBarLine(double beat, double startBeat, int beatsPerBar, std::string_view text) {
  // Counted from the start of this text, not of the piece: in 4/4 from beat 32, a line at beat 40
  // is 2 bars in and passes, while one at 39.5 is 1.875 and is rejected.
  const double bars = (beat - startBeat) / beatsPerBar;
  if (std::fabs(bars - std::round(bars)) > kBeatTolerance) {
    Reject("bar line inside a bar, at beat " + std::to_string(beat), text.substr(0, 40));
  }
}

// Splits "name:length" into its parts; the length is empty when not given.
std::pair<std::string_view, std::string_view> SplitLength(std::string_view token) {
  const std::size_t colon = token.find(':');
  if (colon == std::string_view::npos) return {token, {}};
  return {token.substr(0, colon), token.substr(colon + 1)};
}

// A pitch name such as "F#3" or "Bb4", as a MIDI number.
int ParsePitch(std::string_view name) {
  const std::string_view original = name;
  const int pitchClass = TakePitchClass(name);
  if (name.empty()) Reject("note without octave", original);
  int octave = 0;
  for (char c : name) {
    // A minus sign is rejected too, so octaves start at 0.
    if (c < '0' || c > '9') Reject("bad octave", original);
    octave = octave * 10 + (c - '0');
  }
  // The letter names the pitch class; "Cb4" is just below C4 and "B#3" is C4.
  const int natural = (original[0] == 'C' && pitchClass == 11) ? -12 : 0;
  const int raised = (original[0] == 'B' && pitchClass == 0) ? 12 : 0;
  // Octave 4 starts at 60, so "F#3" is 48 + 6 = 54. "Cb4" is 60 + 11 - 12 = 59, and "B#3" is 48 +
  // 0 + 12 = 60.
  return (octave + 1) * 12 + pitchClass + natural + raised;
}

}  // namespace

std::vector<NoteEvent> ParseMelody(std::string_view text, int beatsPerBar, double startBeat) {
  std::vector<NoteEvent> notes;
  double beat = startBeat;
  // Lives outside the loop because a length holds until the next one is given, across rests and
  // bar lines as well.
  double beats = 1.0;
  for (std::string_view token : Tokens(text)) {
    if (token == "|") {
      CheckBarLine(beat, startBeat, beatsPerBar, text);
      continue;
    }
    auto [name, length] = SplitLength(token);
    if (!length.empty()) beats = ParseBeats(length, token);
    double velocity = 0.8;
    // The mark stands before the colon, as in "G4!:2", and must come off before the name is read
    // as a pitch. It applies to this note alone.
    if (!name.empty() && name.back() == '!') {
      velocity = 1.0;
      name.remove_suffix(1);
    } else if (!name.empty() && name.back() == '?') {
      velocity = 0.55;
      name.remove_suffix(1);
    }
    if (name != "r") {
      notes.push_back(
          {.beat = beat, .beats = beats, .pitch = ParsePitch(name), .velocity = velocity});
    }
    // Rests move the beat as well, though they add no event.
    beat += beats;
  }
  return notes;
}

std::vector<NoteEvent> Transpose(std::vector<NoteEvent> notes, int semitones) {
  for (NoteEvent& note : notes) note.pitch += semitones;
  return notes;
}

std::vector<Chord> ParseChords(std::string_view text, int beatsPerBar, double startBeat) {
  struct Quality {
    std::string_view name;
    std::vector<int> intervals;
  };
  // The names are what is left once root and bass are removed, so a plain major triad is the empty
  // name. Intervals may pass the octave: 14 is the ninth.
  static const std::vector<Quality> kQualities{
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},   {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},     {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},
      {"7sus4", {0, 5, 7, 10}}, {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
      {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},        {"m7b5", {0, 3, 6, 10}},
  };
  std::vector<Chord> chords;
  double beat = startBeat;
  for (std::string_view token : Tokens(text)) {
    if (token == "|") {
      CheckBarLine(beat, startBeat, beatsPerBar, text);
      continue;
    }
    auto [name, length] = SplitLength(token);
    // Unlike in a melody, a length does not carry on: the next chord without one lasts a full bar
    // again.
    const double beats = length.empty() ? beatsPerBar : ParseBeats(length, token);
    std::string_view rest = name;
    const int root = TakePitchClass(rest);
    int bass = root;
    // "C/E" gives root 0 and bass 4. The bass must be read before the text is cut at the slash,
    // and nothing may follow it.
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
      std::string_view bassName = rest.substr(slash + 1);
      bass = TakePitchClass(bassName);
      if (!bassName.empty()) Reject("bad bass note", token);
      rest = rest.substr(0, slash);
    }
    const Quality* quality = nullptr;
    for (const Quality& candidate : kQualities) {
      // The whole name must match, so "7sus4" is not taken for "7" with something left over.
      if (candidate.name == rest) quality = &candidate;
    }
    if (quality == nullptr) Reject("unknown chord", token);
    chords.push_back({.beat = beat,
                      .beats = beats,
                      .root = root,
                      .bass = bass,
                      .intervals = quality->intervals});
    beat += beats;
  }
  return chords;
}

}  // namespace assetgen::sound
