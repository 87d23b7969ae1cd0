// The score table reader over arbitrary bytes (the same bytes in all nine files), then a game
// entered in every mode and the tables saved and read again. Every text must end within its
// buffer, every entry must fit the reader's line when written, and entries must read back as
// they were saved.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "FuzzGame.h"

using namespace quellmar;

namespace {

bool Terminated(const char* field) { return std::memchr(field, '\0', kTextField) != nullptr; }

void CheckTables(const GameState& s) {
  for (int t = 1; t <= kScoreTableCount; ++t) {
    for (int e = 1; e <= kScoreEntries; ++e) {
      const ScoreEntry& entry = s.ScoreTables[t].Entries[e];
      for (const char* field : {entry.Name, entry.DifficultyWord, entry.Level, entry.Score}) {
        if (!Terminated(field)) __builtin_trap();
      }
    }
  }
}

bool SameEntry(const ScoreEntry& a, const ScoreEntry& b) {
  return std::strcmp(a.Name, b.Name) == 0 && std::strcmp(a.DifficultyWord, b.DifficultyWord) == 0 &&
         std::strcmp(a.Level, b.Level) == 0 && std::strcmp(a.Score, b.Score) == 0;
}

size_t WrittenLength(const ScoreEntry& entry) {
  return std::strlen(entry.Name) + std::strlen(entry.DifficultyWord) + std::strlen(entry.Level) +
         std::strlen(entry.Score) + 3;
}

// A written line reads back whole when it fits the reader's line, and its score does not end
// in a "\r" that the line end would swallow.
bool ReadsBack(const ScoreEntry& entry) {
  size_t score = std::strlen(entry.Score);
  size_t length = std::strlen(entry.Name) + std::strlen(entry.DifficultyWord) +
                  std::strlen(entry.Level) + score + 3;
  return length < 255 && (score == 0 || entry.Score[score - 1] != '\r');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGame& fuzz = FuzzGame::Get();
  const MatchReadsBackAtEnd readsBack(fuzz.Reset());
  char name[32];
  for (int t = 1; t <= kScoreTableCount; ++t) {
    std::snprintf(name, sizeof name, "Data\\Rekord%d.txt", t);
    fuzz.WriteFile(name, data, size);
  }
  Game& game = *fuzz.game;
  GameState& s = *fuzz.state;
  game.LoadScoreTables();
  for (int t = 1; t <= kScoreTableCount; ++t) {
    for (int e = 1; e <= kScoreEntries; ++e) {
      // Every line written back must fit the reader's line.
      if (WrittenLength(s.ScoreTables[t].Entries[e]) >= 255) __builtin_trap();
    }
  }
  CheckTables(s);

  std::snprintf(s.CurrentPlayerName, kTextField, "Fuzz");
  for (int mode = 1; mode <= 3; ++mode) {
    s.GameMode = mode;
    s.Difficulty = 1 + (size > 0 ? data[0] % 3 : 0);
    s.CurrentLevel = mode;
    s.Score = size > static_cast<size_t>(mode) ? static_cast<int8_t>(data[mode]) * 1000 : 1;
    game.InsertScore();
  }
  CheckTables(s);

  static ScoreTable saved[kScoreTableCount + 1];
  std::copy(s.ScoreTables, s.ScoreTables + kScoreTableCount + 1, saved);
  game.SaveScoreTables();
  game.LoadScoreTables();
  CheckTables(s);
  for (int t = 1; t <= kScoreTableCount; ++t) {
    bool linesFit = true;
    for (int e = 1; e <= kScoreEntries; ++e) {
      linesFit = linesFit && ReadsBack(saved[t].Entries[e]);
    }
    for (int e = 1; linesFit && e <= kScoreEntries; ++e) {
      if (!SameEntry(s.ScoreTables[t].Entries[e], saved[t].Entries[e])) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
