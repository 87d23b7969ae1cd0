/*
 * Builds a swung loop of 32 bars at 112 beats per minute, about 68.6 seconds long. The pizzicato
 * and bass take their pitches from the chord list, while the melodies are written out, so the two
 * have to be changed together. Bar numbers set the sections: the tune at 0 and 16, a second melody
 * at 8, and the marimba at 24, where the shaker joins. Render mixes what the earlier calls added
 * and so ends the function.
 */
#include "sound/Drums.h"
#include "sound/Pieces.h"
#include "sound/Song.h"

namespace assetgen::sound {

// C major at 112 with a light swing: a glockenspiel tune over pizzicato off-beat chords, a
// bouncing bass, claps on two and four, and a marimba answering in the last section.
Stereo Hopscotch() {
  // Swing 0.45 puts the middle of each beat at 0.5 + 0.45 / 6 = 0.575, so an off-beat eighth
  // sounds about 40 milliseconds late. All parts go through the same mapping and stay together.
  Song song(112.0, 4, 32, 0.45);
  const int bar = song.BeatsPerBar();
  const std::vector<Chord> chords = ParseChords(
      "C | Am | F | G | C | Am | Dm7 | G7 |"
      "F | G | Em7 | Am | Dm7 | G | C:2 A7:2 | Dm7:2 G7:2 |"
      "C | Am | F | G | C | Am | Dm7 | G7 |"
      "F | C/E | Dm7 | C | F | G | Am:2 F:2 | G7sus4:2 G7:2 |",
      bar);

  const std::string_view tune =
      "E5:.5 G5:.5 C6:.5 G5:.5 E5:1 G5:1 | A5:.5 C6:.5 E6:.5 C6:.5 A5:2 |"
      "F5:.5 A5:.5 C6:.5 A5:.5 F5:1 A5:.5 G5:.5 | G5:1 F5:.5 E5:.5 D5:2 |"
      "E5:.5 G5:.5 C6:.5 D6:.5 E6:1 D6:1 | C6:.5 B5:.5 A5:.5 G5:.5 A5:1 E5:1 |"
      "F5:.5 A5:.5 D6:.5 C6:.5 A5:1 F5:1 | G5:.5 A5:.5 B5:.5 D6:.5 G6:1 r:1 |";
  const Performer glockenspiel{.instrument = &Glockenspiel,
                               .gainDb = -1.0,
                               .pan = 0.1,
                               .reverb = 0.3,
                               .echo = 0.1,
                               .velocity = 0.8,
                               .gate = 0.6};
  song.Play(ParseMelody(tune, bar, 0), glockenspiel);
  song.Play(ParseMelody("A5:1 C6:1 F6:1.5 E6:.5 | D6:1 B5:1 G5:2 |"
                        "G5:.5 B5:.5 E6:1 D6:.5 B5:.5 G5:1 | A5:2 E5:1 C6:1 |"
                        "F6:1 E6:.5 D6:.5 C6:1 A5:1 | B5:1 D6:1 G6:1 F6:1 |"
                        "E6:1 C6:1 C#6:1 E6:1 | D6:1 F6:1 B5:1 G5:1 |",
                        bar, 8 * bar),
            glockenspiel);
  song.Play(ParseMelody(tune, bar, 16 * bar), glockenspiel);
  // The same tune on the flute a sixth below the glockenspiel in the repeat.
  song.Play(ParseMelody("C5:.5 E5:.5 G5:.5 E5:.5 C5:1 E5:1 | E5:.5 A5:.5 C6:.5 A5:.5 E5:2 |"
                        "C5:.5 F5:.5 A5:.5 F5:.5 C5:1 F5:.5 E5:.5 | B4:1 D5:.5 C5:.5 B4:2 |"
                        "C5:.5 E5:.5 G5:.5 B5:.5 C6:1 B5:1 | A5:.5 G5:.5 E5:.5 E5:.5 E5:1 C5:1 |"
                        "D5:.5 F5:.5 A5:.5 A5:.5 F5:1 D5:1 | D5:.5 F5:.5 G5:.5 B5:.5 D6:1 r:1 |",
                        bar, 16 * bar),
            {.instrument = &Flute,
             .gainDb = -9.0,
             .pan = -0.25,
             .reverb = 0.35,
             .velocity = 0.6,
             .gate = 0.7});
  song.Play(ParseMelody("C6:1.5 A5:.5 F5:2 | G5:1.5 E5:.5 C5:2 |"
                        "D5:.5 F5:.5 A5:.5 C6:.5 D6:1 C6:1 | E6:2 G5:2 |"
                        "A5:.5 C6:.5 F6:1 E6:.5 C6:.5 A5:1 | B5:.5 D6:.5 G6:1 F6:.5 D6:.5 B5:1 |"
                        "C6:1 A5:1 F5:1 A5:1 | G5:2 F5:1 D5:1 |",
                        bar, 24 * bar),
            {.instrument = &Marimba,
             .gainDb = 0.0,
             .pan = 0.1,
             .reverb = 0.3,
             .echo = 0.1,
             .velocity = 0.85});

  // Eight steps make half beats; the underscores leave the beats empty, and each c strikes the
  // whole voicing on the off-beat. The tones share one pan, since c does not use the spread.
  song.Arpeggio(chords, "_c_c_c_c", 55,
                {.instrument = &Pizzicato,
                 .gainDb = -7.0,
                 .pan = -0.2,
                 .reverb = 0.25,
                 .velocity = 0.6,
                 .gate = 0.8});
  // A 1 plays the chord's bass note and the other digits count from its root: over C/E the bar is
  // 40, 43, 48, 43. In a bar of two chords the last two notes follow the second one.
  song.Bass(chords, "1_5_8_5_", 36,
            {.instrument = &RoundBass, .gainDb = -4.0, .velocity = 0.75, .gate = 0.55});

  song.Drums("x.......x.x.....", 0, 32, {.instrument = &Kick, .gainDb = -3.0, .velocity = 0.8});
  song.Drums("....x.......x...", 0, 32,
             {.instrument = &Clap, .gainDb = -1.0, .pan = 0.1, .reverb = 0.3, .velocity = 0.7});
  song.Drums(
      "x.o.x.o.x.o.x.o.", 0, 32,
      {.instrument = &ClosedHat, .gainDb = -4.0, .pan = 0.3, .reverb = 0.1, .velocity = 0.65});
  song.Drums("-.-.-.-.-.-.-.-.", 24, 32,
             {.instrument = &Shaker, .gainDb = 2.0, .pan = -0.35, .reverb = 0.1, .velocity = 0.6});
  song.Drums("x...............", 0, 1,
             {.instrument = &Cymbal, .gainDb = -8.0, .pan = -0.2, .reverb = 0.3, .velocity = 0.6});
  // The end bar is exclusive, so 16 to 17 is a single crash where the tune returns.
  song.Drums("x...............", 16, 17,
             {.instrument = &Cymbal, .gainDb = -8.0, .pan = -0.2, .reverb = 0.3, .velocity = 0.6});

  return song.Render({.roomSize = 0.55, .damping = 0.45, .preDelay = 0.015},
                     {.delay = song.BeatSeconds() * 0.75, .feedback = 0.28, .highCut = 4000.0});
}

}  // namespace assetgen::sound
