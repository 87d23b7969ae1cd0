/*
 * Builds a loop of 24 bars at 78 beats per minute, about 73.8 seconds long. Piano, pad and bass
 * play four bars alone; then the celesta takes bars 4 to 11, the flute 12 to 19 and the celesta
 * again 20 to 23. The chord list covers the same 24 bars and feeds the three accompanying parts,
 * so moving a section means shifting its chords, melody and drum ranges alike.
 */
#include "sound/Drums.h"
#include "sound/Pieces.h"
#include "sound/Song.h"

namespace assetgen::sound {

// F major at an unhurried 78: electric piano rolling under a celesta tune that a flute takes
// over in the middle; soft shaker and rim only once the tune has begun.
Stereo MenuTheme() {
  Song song(78.0, 4, 24);
  const int bar = song.BeatsPerBar();
  const std::vector<Chord> chords = ParseChords(
      // intro
      "Fmaj7 | Am7 | Bbmaj7 | C7sus4:2 C:2 |"
      // the tune
      "Fmaj7 | Am7 | Bbmaj7 | C7sus4:2 C:2 | Fmaj7 | Am7 | Gm7 | C7sus4:2 C7:2 |"
      // the middle
      "Dm7 | Bbmaj7 | F/A | Gm7:2 C:2 | Dm7 | Bbmaj7 | Gm7 | C7sus4:2 C:2 |"
      // the tune's close, leading back to the intro
      "Fmaj7 | Am7 | Bbmaj7 | C7sus4:2 C:2 |",
      bar);

  song.Play(ParseMelody("C5:.5 F5:.5 A5:1.5 G5:.5 F5:1 | E5:1 G5:1 C6:1.5 A5:.5 |"
                        "Bb5:1.5 A5:.5 F5:1 D5:1 | G5:1 F5:1 E5:2 |"
                        "C5:.5 F5:.5 A5:1.5 G5:.5 F5:1 | E5:1 G5:1 A5:1 C6:1 |"
                        "D6:1.5 C6:.5 Bb5:1 G5:1 | F5:2 E5:1 G5:1 |",
                        bar, 4 * bar),
            {.instrument = &Celesta,
             .gainDb = 0.0,
             .pan = 0.1,
             .reverb = 0.35,
             .echo = 0.22,
             .velocity = 0.75});
  song.Play(ParseMelody("A5:1 F5:.5 A5:.5 D6:2 | C6:1 Bb5:.5 A5:.5 F5:2 |"
                        "G5:.5 A5:.5 C6:1 A5:1 F5:1 | G5:1.5 F5:.5 E5:1 C5:1 |"
                        "D5:.5 F5:.5 A5:1 D6:1 C6:1 | D6:1.5 C6:.5 Bb5:1 A5:1 |"
                        "Bb5:1 A5:1 G5:1 F5:1 | F5:1 G5:1 E5:2 |",
                        bar, 12 * bar),
            {.instrument = &Flute,
             .gainDb = -8.0,
             .pan = -0.1,
             .reverb = 0.4,
             .echo = 0.1,
             .velocity = 0.7,
             .gate = 0.92});
  song.Play(ParseMelody("C5:.5 F5:.5 A5:1.5 G5:.5 F5:1 | E5:1 C5:1 E5:1 G5:1 |"
                        "F5:2 D5:1 C5:1 | C5:2 r:2 |",
                        bar, 20 * bar),
            {.instrument = &Celesta,
             .gainDb = 0.0,
             .pan = 0.1,
             .reverb = 0.35,
             .echo = 0.22,
             .velocity = 0.7});

  // On four-note chords the digit 4 is the lowest tone an octave up: Fmaj7 is voiced 53, 57, 60,
  // 64 and 4 plays 65. The gate of 1.8 makes each half-beat step sound for 0.9 beats, so
  // neighbouring notes overlap as if pedalled.
  song.Arpeggio(chords, "01234321", 53,
                {.instrument = &ElectricPiano,
                 .gainDb = -15.0,
                 .spread = 0.5,
                 .reverb = 0.25,
                 .velocity = 0.5,
                 .gate = 1.8});
  // The same chords and floor as the piano give the same voicings, so the pad holds the tones that
  // the piano breaks up.
  song.Pad(
      chords, 53,
      {.instrument = &SoftPad, .gainDb = -19.0, .spread = 0.7, .reverb = 0.5, .velocity = 0.4});
  // Two notes of two beats fit the split bars: over C7sus4:2 C:2 the fifth already comes from C.
  song.Bass(chords, "1...5...", 36,
            {.instrument = &RoundBass, .gainDb = -8.0, .velocity = 0.6, .gate = 0.9});

  song.Drums("-.o.-.o.-.o.-.o.", 4, 24,
             {.instrument = &Shaker, .gainDb = -4.0, .pan = 0.35, .reverb = 0.2, .velocity = 0.6});
  song.Drums("x.........o.....", 4, 24, {.instrument = &Kick, .gainDb = -3.0, .velocity = 0.55});
  song.Drums("....x.......x...", 12, 24,
             {.instrument = &RimClick, .gainDb = 2.0, .pan = -0.2, .reverb = 0.3, .velocity = 0.6});

  return song.Render({.roomSize = 0.75, .damping = 0.5, .preDelay = 0.03},
                     {.delay = song.BeatSeconds() * 0.75, .feedback = 0.35, .highCut = 3500.0});
}

}  // namespace assetgen::sound
