#include <cstdio>

#include "app/Game.h"
#include "persist/SavedFiles.h"
#include "persist/TextLines.h"
#include "persist/TextToInt.h"

namespace quellmar {

namespace {

constexpr const char* kDifficultyWords[3] = {"easy", "medium", "hard"};

void TableFileName(int table, char (&name)[32]) {
  std::snprintf(name, sizeof name, "Data\\Rekord%d.txt", table);
}

// What a missing file or line reads as: an entry the screens do not show.
void ClearEntry(ScoreEntry& entry) {
  entry.Name[0] = '\0';
  entry.DifficultyWord[0] = '\0';
  entry.Level[0] = '\0';
  CopyText(entry.Score, "0");
}

// A line is name, difficulty, level and score separated by "!"; fields the line lacks stay
// empty and a fourth "!" ends the score.
void ReadEntry(char* line, ScoreEntry& entry) {
  DropLineEnd(line);
  char* fields[] = {entry.Name, entry.DifficultyWord, entry.Level, entry.Score};
  const char* rest = line;
  for (char* field : fields) {
    field[0] = '\0';
    if (rest != nullptr) rest = SplitField(rest, '!', field);
    // No field the game writes is longer than a name; cutting damage there keeps every
    // line it writes back within the reader's line.
    field[kNameLimit] = '\0';
  }
}

}  // namespace

void Game::LoadScoreTables() {
  char name[32];
  char line[kTextField];
  for (int t = 1; t <= kScoreTableCount; ++t) {
    TableFileName(t, name);
    plat::TextReader file;
    bool opened = file.Open(P.Files(), name);
    for (int e = 1; e <= kScoreEntries; ++e) {
      ScoreEntry& entry = S.ScoreTables[t].Entries[e];
      if (opened && file.ReadLine(line, sizeof line)) {
        ReadEntry(line, entry);
      } else {
        ClearEntry(entry);
      }
    }
    if (file.Unreadable()) {
      for (int e = 1; e <= kScoreEntries; ++e) ClearEntry(S.ScoreTables[t].Entries[e]);
      NoteUnreadableFile(t);
    }
  }
}

void Game::SaveScoreTables() {
  WriteScoreFiles();
  ReportFailedSaves();
}

// Each table has its own file: one that cannot be written does not keep the others from
// being saved.
void Game::WriteScoreFiles() {
  for (int t = 1; t <= kScoreTableCount; ++t) WriteScoreFile(t);
}

void Game::WriteScoreFile(int table) {
  if (S.FileUnreadable[table]) return;
  char name[32];
  TableFileName(table, name);
  plat::TextWriter file;
  bool saved = file.Open(P.Files(), name);
  if (saved) {
    for (int e = 1; e <= kScoreEntries; ++e) {
      const ScoreEntry& entry = S.ScoreTables[table].Entries[e];
      for (const char* field :
           {entry.Name, "!", entry.DifficultyWord, "!", entry.Level, "!", entry.Score, "\n"}) {
        file.Write(field);
      }
    }
    saved = file.Commit();
  }
  NoteSave(table, saved);
}

void Game::InsertScore() {
  const int tableNumber = S.Variant + 3 * (S.GameMode - 1);
  ScoreTable& table = S.ScoreTables[tableNumber];
  for (int e = 1; e <= kScoreEntries; ++e) {
    // Strictly greater: an equal score goes below the older one.
    if (S.Score <= TextToInt(table.Entries[e].Score)) continue;
    for (int i = kScoreEntries - 1; i >= e; --i) table.Entries[i + 1] = table.Entries[i];
    ScoreEntry& entry = table.Entries[e];
    CopyText(entry.Name, S.CurrentPlayerName, kNameLimit);
    CopyText(entry.DifficultyWord, kDifficultyWords[S.Difficulty - 1]);
    std::snprintf(entry.Level, kTextField, "%d", S.CurrentLevel);
    std::snprintf(entry.Score, kTextField, "%d", S.Score);
    SaveScoreChange(tableNumber);  // at once, so that no way of ending loses the entry
    return;
  }
}

}  // namespace quellmar
