#include "sound/SoundCatalog.h"

#include "sound/Effects.h"
#include "sound/Mastering.h"
#include "sound/Pieces.h"

namespace assetgen::sound {
namespace {

// Loudness of each group as gated RMS, and the peak ceiling that keeps every file clear of
// clipping, also after a player's audio chain adds its own rounding.
constexpr double kEffectRmsDb = -15.0;
constexpr double kMusicRmsDb = -17.0;
constexpr double kCeilingDb = -1.0;

// Effects that come often or repeat quickly are kept short: a click under 80 ms, a removal
// under 400 ms, the danger warning well inside its 0.8 s repeat.
constexpr double kLongestEffect = 3.5;

}  // namespace

const std::vector<SoundFile>& SoundFiles() {
  static const std::vector<SoundFile> files{
      {"Sound\\clik.wav", &ButtonClick, SoundGroup::kEffect, 0.075},
      {"Sound\\sharik.wav", &GroupRemoved, SoundGroup::kEffect, 0.38},
      {"Sound\\loose.wav", &GameLost, SoundGroup::kEffect, 3.0},
      {"Sound\\win.wav", &LevelWon, SoundGroup::kEffect, kLongestEffect},
      {"Sound\\bomb.wav", &SpecialFired, SoundGroup::kEffect, 1.5},
      {"Sound\\smash.wav", &Smash, SoundGroup::kEffect, 1.8},
      {"Sound\\Arcade.wav", &DangerWarning, SoundGroup::kEffect, 0.7},
      {"Sound\\Rank.wav", &RankReached, SoundGroup::kEffect, kLongestEffect},
      {"Sound\\Score.wav", &BigGroupBonus, SoundGroup::kEffect, 2.0},
      {"Sound\\SuperBonus.wav", &BoardCleared, SoundGroup::kEffect, kLongestEffect},
      {"Sound\\pop.wav", &RowDropped, SoundGroup::kEffect, 0.3},
      {"Sound\\music1.wav", &MenuTheme, SoundGroup::kMusic, 0.0},
      {"Sound\\music2.wav", &Stroll, SoundGroup::kMusic, 0.0},
      {"Sound\\music3.wav", &Hopscotch, SoundGroup::kMusic, 0.0},
      {"Sound\\music4.wav", &Caves, SoundGroup::kMusic, 0.0},
      {"Sound\\music5.wav", &Avalanche, SoundGroup::kMusic, 0.0},
  };
  return files;
}

std::vector<int16_t> RenderSoundFile(const SoundFile& file) {
  Stereo sound = file.render();
  const bool music = file.group == SoundGroup::kMusic;
  if (!music) TrimEffect(sound, file.longestSeconds);
  Master(sound, music ? kMusicRmsDb : kEffectRmsDb, kCeilingDb, music);
  return ToPcm(sound);
}

}  // namespace assetgen::sound
