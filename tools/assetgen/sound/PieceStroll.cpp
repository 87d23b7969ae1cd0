/*
 * Builds a loop of 28 bars at 92 beats per minute, about 73 seconds long. The verse fills bars 0
 * to 7 and 16 to 23 over the same chords, with a contrasting melody between and a four-bar tag at
 * the end. Guitar, pad and bass take their pitches from the chord list, so it has to span all 28
 * bars. The texture grows by bar ranges: the pad enters at bar 8 and the glockenspiel at 16.
 */
#include "sound/Drums.h"
#include "sound/Pieces.h"
#include "sound/Song.h"

namespace assetgen::sound {

// G major at an easy 92: a picked nylon guitar, a marimba tune with a glockenspiel answering
// in the repeat, a round bass and a light kit with rim clicks.
Stereo Stroll() {
  Song song(92.0, 4, 28);
  const int bar = song.BeatsPerBar();
  const std::vector<Chord> chords = ParseChords(
      "G | D/F# | Em7 | Cmaj7 | G | D/F# | Cadd9 | D7sus4:2 D:2 |"
      "Am7 | Bm7 | Cmaj7 | D | Em7 | Cmaj7 | Am7 | D7 |"
      "G | D/F# | Em7 | Cmaj7 | G | D/F# | Cadd9 | D7sus4:2 D:2 |"
      // a short tag that turns back to the top
      "Cmaj7 | Bm7 | Am7 | D7sus4:2 D:2 |",
      bar);

  const std::string_view verse =
      "B4:.5 D5:.5 G5:1 F#5:.5 G5:.5 A5:1 | F#5:1.5 E5:.5 D5:2 |"
      "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1 | G5:1.5 E5:.5 D5:1 r:1 |"
      "B4:.5 D5:.5 G5:1 A5:.5 B5:.5 D6:1 | C6:1 B5:.5 A5:.5 F#5:2 |"
      "E5:1 G5:1 D6:1 B5:1 | A5:2 F#5:1 r:1 |";
  const Performer marimba{.instrument = &Marimba,
                          .gainDb = 0.0,
                          .pan = 0.15,
                          .reverb = 0.3,
                          .echo = 0.12,
                          .velocity = 0.8};
  song.Play(ParseMelody(verse, bar, 0), marimba);
  song.Play(ParseMelody("C6:1 B5:.5 A5:.5 E5:1 A5:1 | D6:1 B5:.5 A5:.5 F#5:2 |"
                        "E6:1 D6:.5 C6:.5 G5:2 | F#5:.5 G5:.5 A5:1 D6:2 |"
                        "B5:1.5 A5:.5 G5:1 E5:1 | G5:1 E5:.5 G5:.5 C6:2 |"
                        "C6:1 B5:1 A5:1 G5:1 | F#5:2 A5:1 C6:1 |",
                        bar, 8 * bar),
            marimba);
  // The marimba and its doubling draw their own timing and velocity shifts, so paired notes land
  // slightly apart, like two players.
  song.Play(ParseMelody(verse, bar, 16 * bar), marimba);
  // The repeat gains a glockenspiel an octave up, quietly doubling the tune.
  song.Play(Transpose(ParseMelody(verse, bar, 16 * bar), 12), {.instrument = &Glockenspiel,
                                                               .gainDb = -13.0,
                                                               .pan = -0.3,
                                                               .reverb = 0.4,
                                                               .echo = 0.2,
                                                               .velocity = 0.55});
  song.Play(ParseMelody("E5:1.5 D5:.5 E5:1 G5:1 | F#5:2 D5:2 | E5:1 C5:1 A4:1 B4:.5 C5:.5 |"
                        "D5:3 r:1 |",
                        bar, 24 * bar),
            marimba);

  // For the opening G the floor of 50 favours the voicing 50, 55, 59, whose top lies lowest, so 0
  // plays D and 3 plays 62. The gate of 1.6 lets a half-beat note ring for 0.8 beats, into the
  // next.
  song.Arpeggio(chords, "01231232", 50,
                {.instrument = &NylonGuitar,
                 .gainDb = -9.0,
                 .spread = 0.6,
                 .reverb = 0.2,
                 .velocity = 0.6,
                 .gate = 1.6});
  // Bars keeps the chords at their own positions in the song, so the pad enters at beat 32 without
  // an offset.
  song.Pad(
      Bars(chords, bar, 8, 28), 55,
      {.instrument = &SoftPad, .gainDb = -21.0, .spread = 0.8, .reverb = 0.5, .velocity = 0.35});
  // Notes of two, one and one beats; over D/F# the 1 gives 42, and the 5, counted from the root at
  // 38, gives 45.
  song.Bass(chords, "1...1.5.", 36,
            {.instrument = &RoundBass, .gainDb = -7.0, .velocity = 0.65, .gate = 0.8});

  song.Drums("x.....x.x.......", 0, 28, {.instrument = &Kick, .gainDb = -3.0, .velocity = 0.7});
  song.Drums(
      "....x.......x...", 0, 28,
      {.instrument = &RimClick, .gainDb = 0.0, .pan = -0.15, .reverb = 0.25, .velocity = 0.7});
  song.Drums(
      "x.o.x.o.x.o.x.o-", 0, 28,
      {.instrument = &ClosedHat, .gainDb = -4.0, .pan = 0.3, .reverb = 0.1, .velocity = 0.6});
  song.Drums("..............o.", 8, 16,
             {.instrument = &OpenHat, .gainDb = -3.0, .pan = 0.3, .reverb = 0.2, .velocity = 0.6});

  return song.Render({.roomSize = 0.6, .damping = 0.5, .preDelay = 0.02},
                     {.delay = song.BeatSeconds() * 0.75, .feedback = 0.3, .highCut = 3500.0});
}

}  // namespace assetgen::sound
