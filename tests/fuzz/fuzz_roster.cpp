// The roster reader over arbitrary bytes, then the roster operations and the level grid on
// what it read. The roster must hold 1 to 50 players with a selection among them, every
// text must end within its buffer, progress must be a level 0 ... 50, every line saved must
// fit the reader's line, and the roster must read back exactly as it was saved.
#include <algorithm>
#include <cstring>
#include <string>

#include "FuzzGame.h"
#include "persist/SavedFiles.h"

using namespace quellmar;

namespace {

bool Terminated(const char* field) { return std::memchr(field, '\0', kTextField) != nullptr; }

void CheckRoster(const GameState& s) {
  if (s.PlayerCount < 1 || s.PlayerCount > kMaxPlayers) __builtin_trap();
  if (s.RosterTop < 1 || s.RosterRow < 0 || s.RosterTop + s.RosterRow > s.PlayerCount) {
    __builtin_trap();
  }
  if (!Terminated(s.CurrentPlayerName)) __builtin_trap();
  for (int i = 1; i <= s.PlayerCount; ++i) {
    if (!Terminated(s.Players[i].Name) || std::strlen(s.Players[i].Name) > kNameLimit) {
      __builtin_trap();
    }
    for (int k = 1; k <= kProgressFields; ++k) {
      const char* progress = s.Players[i].LevelProgress[k];
      if (!Terminated(progress)) __builtin_trap();
      if (std::strlen(progress) > 2 || std::atoi(progress) < 0 || std::atoi(progress) > 50) {
        __builtin_trap();
      }
    }
  }
}

// The length of a record's saved line without its "\n".
size_t SavedLength(const PlayerRecord& record) {
  size_t name = std::strlen(record.Name);
  size_t length = (name < 10 ? 1 : name < 100 ? 2 : 3) + 2 + name;
  for (int k = 1; k <= kProgressFields; ++k) length += std::strlen(record.LevelProgress[k]) + 1;
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGame& fuzz = FuzzGame::Get();
  GameState& s = fuzz.Reset();
  const MatchReadsBackAtEnd readsBack(s);
  Game& game = *fuzz.game;
  fuzz.WriteFile("Data\\VazezPlayer.txt", data, size);
  // The stored selection comes from the settings file, as damaged as the roster may be.
  if (size >= 2) {
    s.RosterTop = static_cast<int8_t>(data[0]);
    s.RosterRow = static_cast<int8_t>(data[1]);
  }
  game.LoadRoster();
  CheckRoster(s);

  // The level grid of every mode and difficulty for the selected player's progress.
  s.ScreenId = ChooseLevelScreen;
  for (int mode = 1; mode <= 3; ++mode) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      s.GameMode = mode;
      s.Difficulty = difficulty;
      if (game.ReachedLevels() < 0 || game.ReachedLevels() > 50) __builtin_trap();
      game.DrawLevelGrid();
      game.PressLevelGrid();
    }
  }

  s.GameMode = 1 + (size > 2 ? data[2] % 3 : 0);
  s.Difficulty = 1 + (size > 3 ? data[3] % 3 : 0);
  game.RecordLevelReached(size > 4 ? data[4] : 1);
  game.SelectPlayer();
  if (size > 5 && data[5] % 2 == 0) {
    game.RemoveSelectedPlayer();
  } else {
    game.AddPlayer("a!b");
  }
  CheckRoster(s);

  for (int i = 1; i <= s.PlayerCount; ++i) {
    if (SavedLength(s.Players[i]) >= 255) __builtin_trap();
  }
  // A roster damaged beyond what its format holds is never saved over.
  if (s.FileUnreadable[kRosterFileIndex]) {
    game.SaveRoster();
    const std::string kept = fuzz.ReadFile("Data\\VazezPlayer.txt");
    if (kept != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
    return 0;
  }
  const int savedCount = s.PlayerCount;
  static PlayerRecord saved[kMaxPlayers + 1];
  std::copy(s.Players, s.Players + s.PlayerCount + 1, saved);
  game.SaveRoster();
  game.LoadRoster();
  CheckRoster(s);
  if (s.PlayerCount != savedCount) __builtin_trap();
  for (int i = 1; i <= s.PlayerCount; ++i) {
    if (std::strcmp(s.Players[i].Name, saved[i].Name) != 0) __builtin_trap();
    for (int k = 1; k <= kProgressFields; ++k) {
      if (std::strcmp(s.Players[i].LevelProgress[k], saved[i].LevelProgress[k]) != 0) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
