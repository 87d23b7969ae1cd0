// The roster reader over arbitrary bytes, then the roster operations on what it read. The
// roster must hold 1 to 50 players with a selection among them, every text must end within
// its buffer, and a roster whose lines fit the reader's line must read back as it was saved.
#include <algorithm>
#include <cstring>

#include "FuzzGame.h"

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
    if (!Terminated(s.Players[i].Name)) __builtin_trap();
    for (int k = 1; k <= kProgressFields; ++k) {
      if (!Terminated(s.Players[i].LevelProgress[k])) __builtin_trap();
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
  FuzzGame fuzz;
  fuzz.WriteFile("Data\\VazezPlayer.txt", data, size);
  Game& game = *fuzz.game;
  GameState& s = *fuzz.state;
  // The stored selection comes from the settings file, as damaged as the roster may be.
  if (size >= 2) {
    s.RosterTop = static_cast<int8_t>(data[0]);
    s.RosterRow = static_cast<int8_t>(data[1]);
  }
  game.LoadRoster();
  CheckRoster(s);

  s.GameMode = 1 + (size > 2 ? data[2] % 3 : 0);
  s.Difficulty = 1 + (size > 3 ? data[3] % 3 : 0);
  (void)game.SelectedProgress();
  game.RecordLevelReached(size > 4 ? data[4] : 1);
  game.SelectPlayer();
  if (size > 5 && data[5] % 2 == 0) {
    game.RemoveSelectedPlayer();
  } else {
    game.AddPlayer("a!b");
  }
  CheckRoster(s);

  bool linesFit = true;
  for (int i = 1; i <= s.PlayerCount; ++i) linesFit = linesFit && SavedLength(s.Players[i]) < 255;
  const int savedCount = s.PlayerCount;
  auto saved = std::make_unique<PlayerRecord[]>(kMaxPlayers + 1);
  std::copy(s.Players, s.Players + kMaxPlayers + 1, saved.get());
  game.SaveRoster();
  game.LoadRoster();
  CheckRoster(s);
  if (linesFit) {
    if (s.PlayerCount != savedCount) __builtin_trap();
    for (int i = 1; i <= s.PlayerCount; ++i) {
      if (std::strcmp(s.Players[i].Name, saved[i].Name) != 0) __builtin_trap();
      for (int k = 1; k <= kProgressFields; ++k) {
        if (std::strcmp(s.Players[i].LevelProgress[k], saved[i].LevelProgress[k]) != 0) {
          __builtin_trap();
        }
      }
    }
  }
  return 0;
}
