#pragma once

#include "app/GameState.h"

namespace quellmar {

constexpr int kEmptySoundSlot = 2;

// The sound files by slot; the empty slot has none.
inline constexpr const char* kSoundFiles[kSoundSlots] = {
    "Sound\\music1.wav", "Sound\\music2.wav", nullptr,           "Sound\\clik.wav",
    "Sound\\sharik.wav", "Sound\\loose.wav",  "Sound\\win.wav",  "Sound\\bomb.wav",
    "Sound\\smash.wav",  "Sound\\Arcade.wav", "Sound\\Rank.wav", "Sound\\Score.wav",
    "Sound\\SuperBonus.wav", "Sound\\pop.wav"};

}  // namespace quellmar
