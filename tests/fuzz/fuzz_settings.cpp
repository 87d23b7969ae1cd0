// The settings reader over arbitrary bytes, then the volumes applied, the start-up that
// depends on it and a save and read of the settings. Mode and difficulty must stay choices
// the tables can index, the volumes knob offsets, the start-up must reach the loading
// screen, and saved settings must read back as they were.
#include <cstring>
#include <string>

#include "FuzzGame.h"

using namespace quellmar;

namespace {

// What the settings file holds.
struct Settings {
  explicit Settings(const GameState& s)
      : top(s.RosterTop),
        row(s.RosterRow),
        name(s.CurrentPlayerName),
        mode(s.GameMode),
        difficulty(s.Difficulty),
        music(s.MusicVolume),
        effects(s.EffectsVolume),
        windowed(s.Windowed) {}
  bool operator==(const Settings&) const = default;

  int top, row;
  std::string name;
  int mode, difficulty, music, effects;
  bool windowed;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGame& fuzz = FuzzGame::Get();
  GameState& s = fuzz.Reset();
  const MatchReadsBackAtEnd readsBack(s);
  Game& game = *fuzz.game;
  fuzz.RemoveFile("Data\\VazezPlayer.txt");
  fuzz.WriteFile("Data\\GameState.txt", data, size);
  game.LoadSettings();
  if (s.GameMode < 1 || s.GameMode > 3 || s.Difficulty < 1 || s.Difficulty > 3) __builtin_trap();
  if (s.MusicVolume < 0 || s.MusicVolume > 143 || s.EffectsVolume < 0 || s.EffectsVolume > 143) {
    __builtin_trap();
  }
  // The volumes reach the sound streams as the start-up applies them.
  game.ApplyMusicVolume(s.MusicVolume);
  game.ApplyEffectsVolume(s.EffectsVolume);
  if (s.Variant != 1) __builtin_trap();
  if (std::memchr(s.CurrentPlayerName, '\0', kTextField) == nullptr) __builtin_trap();

  game.LoadStartupData();
  if (s.ScreenId != LoadingScreen || s.StackTop != 1 || s.PlayerCount != 1) __builtin_trap();
  if (s.RosterKnobY != 121) __builtin_trap();  // one player, always the selected one

  const Settings saved(s);
  game.SaveSettings();
  game.LoadSettings();
  if (!(Settings(s) == saved)) __builtin_trap();
  return 0;
}
