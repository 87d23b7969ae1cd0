#include <cstdio>

#include "app/Game.h"
#include "audio/SoundFiles.h"

namespace quellmar {

// Without a device the game plays silent. The player is told so with a box once; until a
// device is found again, later starts only have the platform's line on stderr. What was told
// is saved before the box goes up, so that a game ended at the box does not ask again.
bool Game::InitAudio() {
  if (P.OpenAudioDevice()) {
    if (S.Prefs.SoundMissingTold) {
      S.Prefs.SoundMissingTold = false;  // a later loss is told again
      SavePreferences();
    }
    return true;
  }
  if (!S.Prefs.SoundMissingTold) {
    S.Prefs.SoundMissingTold = true;
    SavePreferences();
    // The caption is short: the box on X11 is only as wide as its text.
    P.MessageBox("Audio init error: no sound device was found. The game plays without sound.",
                 "No sound", plat::MB_OK);
  }
  return false;
}

void Game::LoadSound(const char* path, int soundId) {
  // A file that cannot be opened leaves the slot empty; the old stream goes either way.
  SoundBank[soundId] = P.OpenSound(path);
}

void Game::LoadAllSounds() {
  for (int id = 0; id < kSoundSlots; ++id) {
    if (kSoundFiles[id] != nullptr) LoadSound(kSoundFiles[id], id);
  }
}

void Game::PlaySound(int soundId, bool looped) {
  plat::AudioStream* stream = SoundBank[soundId].get();
  if (stream == nullptr) return;
  // Stopping and rewinding first makes a sound that is still playing start again from its
  // beginning.
  stream->Stop();
  stream->Reset();
  stream->Play();
  stream->SetRepeat(looped);
}

void Game::StopSound(int soundId) {
  plat::AudioStream* stream = SoundBank[soundId].get();
  if (stream == nullptr) return;
  stream->Stop();
  stream->Reset();
}

void Game::StopAllSounds() {
  for (int id = 0; id < kSoundSlots; ++id) {
    if (id != kEmptySoundSlot) StopSound(id);
  }
}

void Game::SetSoundVolume(int soundId, int level) {
  plat::AudioStream* stream = SoundBank[soundId].get();
  if (stream == nullptr) return;
  // Level 50 gives 0.3 and level 100 gives 0.6; dividing by a double keeps the fraction.
  stream->SetVolume(static_cast<float>(level * 6 / 1000.0));
}

void Game::ApplyMusicVolume(int level) {
  SetSoundVolume(MenuMusicSound, level);
  SetSoundVolume(GameMusicSound, level);
}

void Game::ApplyEffectsVolume(int level) {
  for (int id = ClickSound; id <= BoardClearedSound; ++id) SetSoundVolume(id, level);
  // Row drops play 15 levels above the other effects: at level 50 this is 0.39 against 0.3.
  SetSoundVolume(RowDropSound, level + 15);
}

void Game::StartMenuMusic() {
  if (S.AudioReady) PlaySound(MenuMusicSound, true);
}

void Game::StopMenuMusic() {
  if (S.ScreenId > LoadingScreen) StopSound(MenuMusicSound);
}

void Game::StartGameMusic() {
  StopMenuMusic();
  PlaySound(GameMusicSound, true);
}

void Game::StopGameMusic() {
  StartMenuMusic();
  StopSound(GameMusicSound);
}

void Game::LoadLevelMusic(int track) {
  char path[64];
  std::snprintf(path, sizeof path, "Sound\\music%d.wav", track);
  // This also starts the menu music; the new track stays silent until StartGameMusic is called.
  StopGameMusic();
  LoadSound(path, GameMusicSound);
  // A new stream starts at full volume; the player's music level applies to it too.
  SetSoundVolume(GameMusicSound, S.MusicVolume);
}

}  // namespace quellmar
