// The sound bank's slots: what PlaySound is asked to play (audio/SoundFiles.h names the file of
// each).
#pragma once

namespace quellmar {

enum SoundIdValue : int {
  MenuMusicSound = 0,
  GameMusicSound = 1,
  ClickSound = 3,
  GroupRemovedSound = 4,
  LoseSound = 5,
  WinSound = 6,
  BombSound = 7,
  SmashSound = 8,
  WarningSound = 9,
  RankSound = 10,
  SuperBonusSound = 11,
  BoardClearedSound = 12,
  RowDropSound = 13,
  kSoundSlots = 14,
};

}  // namespace quellmar
