/*
 * Builds a 32-bar loop by layering parts on one Song and then rendering it. The chord list covers
 * the whole length and feeds the pluck, pad and bass, which take all of it or a range of bars. The
 * form is four sections of eight bars: hook, answer, hook again, and a breakdown whose second half
 * is the build. Melodies are placed by start beat and drums by bar range, so moving a section
 * means changing both.
 */
#include "sound/Drums.h"
#include "sound/Pieces.h"
#include "sound/Song.h"

namespace assetgen::sound {

// E minor at 138, four to the floor: an eighth-note synth bass, a plucked sixteenth figure,
// a synth lead, a breakdown and a snare build that throws the loop back to its start.
Stereo Avalanche() {
  Song song(138.0, 4, 32);
  const int bar = song.BeatsPerBar();
  // The changes must fill all 32 bars, as the later ranges are cut from this list. The closing B7
  // leads back to the Em of the first bar.
  const std::vector<Chord> chords = ParseChords(
      "Em | C | G | D | Em | C | G | D |"
      "Am | Em | C | D | Am | Em | C | B7 |"
      "Em | C | G | D | Em | C | G | D |"
      "C | D | Em | Em | C | D | B7sus4:2 B7:2 | B7 |",
      bar);

  // Eight full bars, used three times below: twice for the lead and once for the brass.
  const std::string_view hook =
      "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 F#5:.5 G5:.5 | E5:1.5 G5:.5 C6:1 B5:1 |"
      "D6:1 B5:.5 G5:.5 D5:1 G5:1 | F#5:2 A5:1 D6:1 |"
      "E6:1 D6:.5 B5:.5 G5:1 B5:1 | C6:1 B5:.5 A5:.5 G5:1 E5:1 |"
      "D5:.5 G5:.5 B5:.5 D6:.5 G6:1 F#6:1 | F#6:2 E6:1 D6:1 |";
  const Performer lead{.instrument = &SynthLead,
                       .gainDb = -1.0,
                       .pan = 0.05,
                       .reverb = 0.25,
                       .echo = 0.2,
                       .velocity = 0.8,
                       .gate = 0.85};
  song.Play(ParseMelody(hook, bar, 0), lead);
  // The answer fills bars 8 to 16, so its start is given in beats: 8 times 4 is 32.
  song.Play(ParseMelody("C6:1.5 B5:.5 A5:1 E5:1 | G5:1.5 F#5:.5 E5:1 B4:1 |"
                        "C5:.5 E5:.5 G5:.5 C6:.5 E6:1 D6:1 | F#5:1 A5:1 D6:1 F#6:1 |"
                        "E6:1.5 D6:.5 C6:1 A5:1 | B5:1.5 A5:.5 G5:1 E5:1 |"
                        "G5:1 A5:1 B5:1 C6:1 | D#6:1.5 B5:.5 F#5:2 |",
                        bar, 8 * bar),
            lead);
  // Starts at beat 64, and the brass must use the same start to stay in unison rhythm with it.
  song.Play(ParseMelody(hook, bar, 16 * bar), lead);
  // The repeat is doubled an octave down on brass for weight.
  song.Play(Transpose(ParseMelody(hook, bar, 16 * bar), -12), {.instrument = &Brass,
                                                               .gainDb = -6.0,
                                                               .pan = -0.2,
                                                               .reverb = 0.25,
                                                               .velocity = 0.7,
                                                               .gate = 0.85});
  // Long notes over the breakdown, with the same instrument struck more softly and sent further
  // back: reverb 0.35 against 0.25 and echo 0.3 against 0.2.
  song.Play(ParseMelody("G5:2 E5:2 | F#5:2 A5:2 | B5:2 G5:1 E5:1 | B5:4 |"
                        "C6:2 G5:2 | D6:2 A5:2 | E6:2 D#6:2 | F#6:2 D#6:1 B5:1 |",
                        bar, 24 * bar),
            {.instrument = &SynthLead,
             .gainDb = -2.0,
             .pan = 0.05,
             .reverb = 0.35,
             .echo = 0.3,
             .velocity = 0.7,
             .gate = 0.95});

  // Stops at bar 24, which leaves the breakdown to the lead, the pad and a thinner rhythm section.
  song.Arpeggio(Bars(chords, bar, 0, 24), "0120312031203120", 59,
                {.instrument = &Pizzicato,
                 .gainDb = -6.0,
                 .spread = 0.7,
                 .reverb = 0.2,
                 .echo = 0.25,
                 .velocity = 0.6,
                 .gate = 0.7});
  // Takes the uncut chord list, so it carries the harmony through the breakdown as well, far below
  // the other parts in level.
  song.Pad(
      chords, 52,
      {.instrument = &SoftPad, .gainDb = -17.0, .spread = 0.8, .reverb = 0.4, .velocity = 0.6});
  // The three bass calls cover bars 0 to 24, 24 to 28 and 28 to 32. The ranges meet without
  // overlapping, so no bar has two bass patterns at once.
  song.Bass(Bars(chords, bar, 0, 24), "1_1_8_1_1_1_8_1_", 35,
            {.instrument = &SynthBass, .gainDb = -7.0, .velocity = 0.8, .gate = 0.6});
  // One note at the head of each bar takes the drive out of the first half of the breakdown.
  song.Bass(Bars(chords, bar, 24, 28), "1...............", 35,
            {.instrument = &SynthBass, .gainDb = -8.0, .velocity = 0.6, .gate = 0.95});
  song.Bass(Bars(chords, bar, 28, 32), "1_1_8_1_1_1_8_1_", 35,
            {.instrument = &SynthBass, .gainDb = -7.0, .velocity = 0.8, .gate = 0.6});

  const Performer kick{.instrument = &Kick, .gainDb = -3.0, .velocity = 0.9};
  // The gap from bar 24 to 28 is the quiet part, and the kick's return at 28 marks the start of
  // the build.
  song.Drums("x...x...x...x...", 0, 24, kick);
  song.Drums("x...x...x...x...", 28, 32, kick);
  const Performer clap{
      .instrument = &Clap, .gainDb = 1.0, .pan = 0.05, .reverb = 0.25, .velocity = 0.8};
  song.Drums("....x.......x...", 0, 24, clap);
  const Performer snare{.instrument = &Snare, .gainDb = -1.0, .reverb = 0.2, .velocity = 0.7};
  // Joins the clap on the same two beats, the second and fourth, from the second section on.
  song.Drums("....x.......x...", 8, 24, snare);
  // The build: quarters, eighths, then sixteenths rising into the top of the loop.
  song.Drums("x...x...x...x...", 28, 29, snare);
  // All four bars use the same snare settings, so the build grows by density: 4, 8, 12 and then 16
  // strokes a bar.
  song.Drums("x.x.x.x.x.x.x.x.", 29, 30, snare);
  song.Drums("x.x.x.x.xxxxxxxx", 30, 31, snare);
  song.Drums("xxxxxxxxxxxxxxxx", 31, 32, snare);
  song.Drums(
      "..x...x...x...x.", 0, 24,
      {.instrument = &OpenHat, .gainDb = -6.0, .pan = 0.25, .reverb = 0.15, .velocity = 0.7});
  // Runs the full 32 bars and is the only drum left from bar 24 to 28, keeping time there.
  song.Drums(
      "x-o-x-o-x-o-x-o-", 0, 32,
      {.instrument = &ClosedHat, .gainDb = -4.0, .pan = -0.3, .reverb = 0.1, .velocity = 0.6});
  // One crash opens each of the first three sections; the breakdown starts without one.
  for (int crashBar : {0, 8, 16}) {
    song.Drums("x...............", crashBar, crashBar + 1,
               {.instrument = &Cymbal, .gainDb = -6.0, .pan = 0.2, .reverb = 0.3, .velocity = 0.8});
  }

  // The echo delay is three sixteenths of a bar's four beats, about 0.33 s at 138 beats a minute.
  // Taking it from the song keeps the repeats in step if the tempo changes.
  return song.Render({.roomSize = 0.6, .damping = 0.5, .preDelay = 0.02},
                     {.delay = song.BeatSeconds() * 0.75, .feedback = 0.3, .highCut = 3500.0});
}

}  // namespace assetgen::sound
