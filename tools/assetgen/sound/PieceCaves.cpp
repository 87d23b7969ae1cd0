/*
 * Builds a 64-second loop of 32 four-beat bars at 120 beats per minute. The chord list drives the
 * celesta, pad and bass, while the melodies are written out, so a change of harmony has to be
 * matched in them by hand. All calls put their notes into the one Song, and Render mixes the
 * result, so it comes last. They also share the song's random values and seed counter: adding or
 * moving a call changes the small timing and velocity shifts of the notes after it.
 */
#include "sound/Drums.h"
#include "sound/Pieces.h"
#include "sound/Song.h"

namespace assetgen::sound {

// D minor at 120: a running celesta figure echoing through a wide room, a pulsing synth bass,
// a flute tune, then a brighter lead in the middle; a breakdown before the turn back.
Stereo Caves() {
  Song song(120.0, 4, 32);
  const int bar = song.BeatsPerBar();
  const std::vector<Chord> chords = ParseChords(
      "Dm | Bb | C | Am | Dm | Bb | Gm | A7sus4:2 A7:2 |"
      "Bb | F | C | Dm | Bb | F | Gm | A |"
      "Dm | Bb | C | Am | Dm | Bb | Gm | A7sus4:2 A7:2 |"
      "Gm | Dm/F | Bbmaj7 | C | Gm | Am | Bb:2 C:2 | A7 |",
      bar);

  const std::string_view theme =
      "D5:1.5 E5:.5 F5:1 A5:1 | Bb5:1.5 A5:.5 F5:2 | G5:1 E5:1 C5:1 E5:1 | A5:2 E5:1 r:1 |"
      "D5:1.5 E5:.5 F5:1 A5:1 | D6:1.5 C6:.5 Bb5:1 F5:1 | G5:1 Bb5:1 D6:1 C6:.5 Bb5:.5 |"
      "A5:2 E5:1 C#5:1 |";
  const Performer flute{.instrument = &Flute,
                        .gainDb = -2.0,
                        .pan = -0.1,
                        .reverb = 0.4,
                        .echo = 0.15,
                        .velocity = 0.75,
                        .gate = 0.95};
  song.Play(ParseMelody(theme, bar, 0), flute);
  song.Play(ParseMelody("F5:.5 G5:.5 Bb5:1 D6:1 C6:1 | A5:1.5 G5:.5 F5:1 C6:1 |"
                        "E6:1 D6:.5 C6:.5 G5:2 | F5:1 A5:1 D6:2 |"
                        "D6:1 F6:1 D6:.5 C6:.5 Bb5:1 | A5:1.5 C6:.5 F6:2 |"
                        "G6:1 F6:.5 E6:.5 D6:1 Bb5:1 | A5:1 C#6:1 E6:2 |",
                        bar, 8 * bar),
            {.instrument = &SynthLead,
             .gainDb = -4.0,
             .pan = 0.1,
             .reverb = 0.3,
             .echo = 0.2,
             .velocity = 0.7,
             .gate = 0.9});
  song.Play(ParseMelody(theme, bar, 16 * bar), flute);
  song.Play(ParseMelody("Bb5:1 A5:1 G5:1 D5:1 | E5:1 A5:1 C6:1 E6:1 |"
                        "D6:2 E6:2 | C#6:2 A5:1 E5:1 |",
                        bar, 28 * bar),
            {.instrument = &SynthLead,
             .gainDb = -4.0,
             .pan = 0.1,
             .reverb = 0.3,
             .echo = 0.2,
             .velocity = 0.65,
             .gate = 0.9});
  // Long bell tones carry the breakdown.
  song.Play(ParseMelody("D6:4 | F6:4 | D6:4 | E6:4 |", bar, 24 * bar), {.instrument = &Bell,
                                                                        .gainDb = -2.0,
                                                                        .pan = 0.25,
                                                                        .reverb = 0.5,
                                                                        .echo = 0.3,
                                                                        .velocity = 0.6});

  // Sixteen steps to a bar give quarter-beat notes. On a triad the digit 3 wraps to the lowest
  // tone an octave up: Dm is voiced 62, 65, 69 and 3 plays 74, while on Bbmaj7 it is the fourth
  // chord tone.
  song.Arpeggio(chords, "0123212301232123", 62,
                {.instrument = &Celesta,
                 .gainDb = -13.0,
                 .spread = 0.6,
                 .reverb = 0.35,
                 .echo = 0.3,
                 .velocity = 0.55,
                 .gate = 0.9});
  // The floor of 50 is exactly an octave below the celesta's 62, so both parts get the same
  // voicings an octave apart.
  song.Pad(
      chords, 50,
      {.instrument = &SoftPad, .gainDb = -18.0, .spread = 0.8, .reverb = 0.5, .velocity = 0.45});
  // Each underscore stops the note before it, so a note lasts a quarter beat times the gate of
  // 0.7, about 0.09 seconds.
  song.Bass(Bars(chords, bar, 0, 24), "1_1_1_1_1_1_8_5_", 34,
            {.instrument = &SynthBass, .gainDb = -9.0, .velocity = 0.6, .gate = 0.7});
  // Here the dots hold the notes for two, one and one beats. In bar 30 the second note starts just
  // where Bb gives way to C.
  song.Bass(Bars(chords, bar, 24, 32), "1.......1...5...", 34,
            {.instrument = &SynthBass, .gainDb = -9.0, .velocity = 0.5, .gate = 0.9});

  song.Drums("x.....x...x.....", 0, 24, {.instrument = &Kick, .gainDb = -2.0, .velocity = 0.85});
  song.Drums("x...............", 24, 28, {.instrument = &Kick, .gainDb = -4.0, .velocity = 0.7});
  song.Drums("x.....x...x...x.", 28, 32, {.instrument = &Kick, .gainDb = -2.0, .velocity = 0.85});
  song.Drums("....x.......x...", 0, 24,
             {.instrument = &Snare, .gainDb = 1.0, .pan = 0.05, .reverb = 0.3, .velocity = 0.75});
  song.Drums("....x.......x.-x", 28, 32,
             {.instrument = &Snare, .gainDb = 1.0, .pan = 0.05, .reverb = 0.3, .velocity = 0.75});
  song.Drums(
      "x-o-x-o-x-o-x-o-", 0, 24,
      {.instrument = &ClosedHat, .gainDb = -3.0, .pan = 0.3, .reverb = 0.1, .velocity = 0.6});
  song.Drums(
      "x-o-x-o-x-o-x-o-", 28, 32,
      {.instrument = &ClosedHat, .gainDb = -3.0, .pan = 0.3, .reverb = 0.1, .velocity = 0.6});
  // Tom fills lead into each section.
  const Performer toms{
      .instrument = &Tom, .gainDb = -6.0, .pan = -0.2, .reverb = 0.3, .velocity = 0.75};
  // Bars 7, 15 and 23 precede a new section, and bar 31 the return to the start. Drums takes one
  // pitch per call, so the fill needs two: 50 on the third beat, then 43 on the fourth.
  for (int fillBar : {7, 15, 23, 31}) {
    song.Drums("........x.x.....", fillBar, fillBar + 1, toms, 50);
    song.Drums("............x.x.", fillBar, fillBar + 1, toms, 43);
  }
  for (int crashBar : {0, 8, 16, 28}) {
    song.Drums("x...............", crashBar, crashBar + 1,
               {.instrument = &Cymbal, .gainDb = -7.0, .pan = 0.2, .reverb = 0.3, .velocity = 0.7});
  }

  // Three quarters of a beat is 0.375 seconds here, so an echo falls on the sixteenth grid, three
  // steps after its note.
  return song.Render({.roomSize = 0.82, .damping = 0.4, .preDelay = 0.035},
                     {.delay = song.BeatSeconds() * 0.75, .feedback = 0.4, .highCut = 3200.0});
}

}  // namespace assetgen::sound
