/*
 * Pairs each sound slot with its file and turns the pairs into an array indexed by slot, all at
 * compile time. The rows may stand in any order, because a static assertion checks the slots and
 * FilesBySlot places each path by its slot number.
 */
#pragma once

#include <array>

#include "app/GameState.h"

namespace quellmar {

// StopAllSounds skips this slot, and EachSlotOnce rejects a row that names it.
constexpr int kEmptySoundSlot = 2;

namespace sound_files {

struct NamedSound {
  int slot;
  const char* path;
};

// Every slot but the empty one, each once.
inline constexpr NamedSound kNamedSounds[] = {
    {MenuMusicSound, "Sound\\music1.wav"}, {GameMusicSound, "Sound\\music2.wav"},
    {ClickSound, "Sound\\clik.wav"},       {GroupRemovedSound, "Sound\\sharik.wav"},
    {LoseSound, "Sound\\loose.wav"},       {WinSound, "Sound\\win.wav"},
    {BombSound, "Sound\\bomb.wav"},        {SmashSound, "Sound\\smash.wav"},
    {WarningSound, "Sound\\Arcade.wav"},   {RankSound, "Sound\\Rank.wav"},
    {SuperBonusSound, "Sound\\Score.wav"}, {BoardClearedSound, "Sound\\SuperBonus.wav"},
    {RowDropSound, "Sound\\pop.wav"},
};

constexpr bool EachSlotOnce() {
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    int rows = 0;
    // Counts the rows for this slot: a forgotten sound gives 0 and a doubled one 2, and either
    // stops the build.
    for (const NamedSound& sound : kNamedSounds) rows += sound.slot == slot ? 1 : 0;
    if (rows != (slot == kEmptySoundSlot ? 0 : 1)) return false;
  }
  return true;
}
static_assert(EachSlotOnce(), "every sound slot but the empty one needs exactly one file");

constexpr std::array<const char*, kSoundSlots> FilesBySlot() {
  // The braces set every entry to null, so the empty slot stays null and LoadAllSounds passes over
  // it.
  std::array<const char*, kSoundSlots> files{};
  for (const NamedSound& sound : kNamedSounds) files[sound.slot] = sound.path;
  return files;
}

}  // namespace sound_files

// The sound files by slot; the empty slot has none.
inline constexpr std::array<const char*, kSoundSlots> kSoundFiles = sound_files::FilesBySlot();

}  // namespace quellmar
