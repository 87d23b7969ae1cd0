#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/Game.h"
#include "persist/SavedFiles.h"
#include "persist/TextLines.h"
#include "persist/TextToInt.h"

namespace quellmar {

namespace {

constexpr const char* kRosterFile = "Data\\VazezPlayer.txt";

// Progress is a level number 0 ... 50: anything else (empty, not a number, negative, beyond
// the last level) is damage, read as the nearest level there is.
void StoreProgress(char* progress, int level) {
  if (level < 0) level = 0;
  if (level > kLastLevel) level = kLastLevel;
  std::snprintf(progress, kTextField, "%d", level);
}

// The list shifts down by one and the new player, who has passed no level, comes first.
void InsertPlayer(GameState& s, const char* name) {
  const int last = s.PlayerCount < kMaxPlayers ? s.PlayerCount : kMaxPlayers - 1;
  for (int i = last; i >= 1; --i) s.Players[i + 1] = s.Players[i];
  if (s.PlayerCount < kMaxPlayers) ++s.PlayerCount;
  PlayerRecord& added = s.Players[1];
  CopyText(added.Name, name, kNameLimit);
  for (int k = 1; k <= kProgressFields; ++k) CopyText(added.LevelProgress[k], "0");
  s.RosterTop = 1;
  s.RosterRow = 0;
}

// The list shows seven records from its top, and never scrolls past a full last page: the
// top moves as little as it must for the record to be in view.
void ShowInPlayerList(GameState& s, int record) {
  const int lastTop = std::max(1, s.PlayerCount - 6);
  s.RosterTop = std::clamp(s.RosterTop, std::max(1, record - 6), std::min(record, lastTop));
  s.RosterRow = record - s.RosterTop;
}

// One line of the roster file: the name's length (one digit when "!" follows it, else two),
// "!", exactly that many characters of name, "!", then "!"-ended progress fields. Malformed
// lines are read as far as they go and never beyond their end.
void ReadRecord(char* line, PlayerRecord& record) {
  DropLineEnd(line);
  const int lineLength = static_cast<int>(std::strlen(line));
  const int digits = (lineLength > 1 && line[1] == '!') ? 1 : 2;
  char prefix[3] = {};
  CopyText(prefix, line, digits);
  const int nameStart = lineLength < digits + 1 ? lineLength : digits + 1;
  int length = TextToInt(prefix);
  if (length < 0) length = 0;
  if (length > lineLength - nameStart) length = lineLength - nameStart;
  // Names are typed with at most 11 characters; a longer one is damage, and keeping it would
  // write a line the reader cannot take back.
  CopyText(record.Name, line + nameStart, length < kNameLimit ? length : kNameLimit);

  const char* rest = line + nameStart + length;
  if (*rest == '!') ++rest;
  // Fields the line lacks hold no level passed. Only a "!" stores a field: characters
  // after the last one belong to none.
  record.LevelProgress[0][0] = '\0';
  for (int k = 1; k <= kProgressFields; ++k) CopyText(record.LevelProgress[k], "0");
  char field[kTextField];
  for (int k = 1; k <= kProgressFields; ++k) {
    rest = SplitField(rest, '!', field);
    if (rest == nullptr) break;
    StoreProgress(record.LevelProgress[k], TextToInt(field));
  }
}

void WriteRecord(plat::TextWriter& file, const PlayerRecord& record) {
  char length[16];
  std::snprintf(length, sizeof length, "%d!", static_cast<int>(std::strlen(record.Name)));
  file.Write(length);
  file.Write(record.Name);
  file.Write("!");
  for (int k = 1; k <= kProgressFields; ++k) {
    file.Write(record.LevelProgress[k]);
    file.Write("!");
  }
  file.Write("\n");
}

}  // namespace

void Game::LoadRoster() {
  S.PlayerCount = 0;
  plat::TextReader file;
  bool damaged = false;
  if (file.Open(P.Files(), kRosterFile)) {
    // The file holds one line per player, and players beyond the fiftieth are not read. A
    // line too long for a record, or one without a name (which name entry never leaves
    // empty), is no player and takes no place; a file that runs on with such lines far
    // beyond what a roster holds is damaged, and saving over it would lose what follows.
    FormatLines lines(file, 2 * kMaxPlayers);
    char line[kTextField];
    while (S.PlayerCount < kMaxPlayers && lines.Next(line)) {
      PlayerRecord& record = S.Players[S.PlayerCount + 1];
      ReadRecord(line, record);
      if (!lines.WasCut() && record.Name[0] != '\0') ++S.PlayerCount;
    }
    damaged = lines.Overran() && S.PlayerCount < kMaxPlayers;
  }
  if (file.Unreadable() || damaged) {
    S.PlayerCount = 0;  // what was read is not the file's content
    NoteUnreadableFile(kRosterFileIndex);
  }
  // The list, its knob and the current player all need a record to point at.
  if (S.PlayerCount == 0) InsertPlayer(S, kDefaultPlayerName);

  // A stored view that names no player of this roster (the settings file may be older than
  // the roster, or damaged) starts again at the first player; summed wide so that no stored
  // value can overflow. One that names a player but is no view the list can show (its top
  // beyond the last full page, its row below the seventh) shows that player as scrolling to
  // it would.
  const long long selected = static_cast<long long>(S.RosterTop) + S.RosterRow;
  const bool selectionInRoster = S.RosterTop >= 1 && S.RosterRow >= 0 && selected <= S.PlayerCount;
  if (selectionInRoster) {
    ShowInPlayerList(S, static_cast<int>(selected));
  } else {
    S.RosterTop = 1;
    S.RosterRow = 0;
  }
  if (!selectionInRoster || std::strcmp(S.Players[selected].Name, S.CurrentPlayerName) != 0) {
    CopyText(S.CurrentPlayerName, S.Players[1].Name);
  }
}

void Game::SaveRoster() {
  WriteRosterFile();
  ReportFailedSaves();
}

void Game::WriteRosterFile() {
  if (S.FileUnreadable[kRosterFileIndex]) return;
  plat::TextWriter file;
  bool saved = file.Open(P.Files(), kRosterFile);
  if (saved) {
    for (int i = 1; i <= S.PlayerCount; ++i) WriteRecord(file, S.Players[i]);
    saved = file.Commit();
  }
  NoteSave(kRosterFileIndex, saved);
}

// Every change of the roster is saved at once, so that no way of ending loses it.
void Game::AddPlayer(const char* name) {
  InsertPlayer(S, name);
  SaveRosterChange();
}

void Game::RemoveSelectedPlayer() {
  const int selected = S.RosterTop + S.RosterRow;
  if (S.PlayerCount <= 1 || selected < 1 || selected > S.PlayerCount) return;
  for (int i = selected; i < S.PlayerCount; ++i) S.Players[i] = S.Players[i + 1];
  if (S.PlayerCount < S.RosterTop + 8 && S.RosterTop > 1) {
    --S.RosterTop;
  } else if (selected == S.PlayerCount && S.RosterRow > 0) {
    --S.RosterRow;
  }
  --S.PlayerCount;
  SaveRosterChange();
}

// The player list's knob follows the selection.
void Game::UpdateRosterKnob() {
  S.RosterKnobY = ((S.RosterTop + S.RosterRow - 1) * 128) / S.PlayerCount + 121;
}

void Game::SelectPlayer() {
  CopyText(S.CurrentPlayerName, S.Players[S.RosterTop + S.RosterRow].Name);
  SaveRosterChange();
}

int Game::ProgressFieldNumber() const {
  return S.Variant + 3 * (S.GameMode - 1) + 9 * (S.Difficulty - 1);
}

const char* Game::SelectedProgress() const {
  return S.Players[S.RosterTop + S.RosterRow].LevelProgress[ProgressFieldNumber()];
}

void Game::RecordLevelReached(int level) {
  char* progress = S.Players[S.RosterTop + S.RosterRow].LevelProgress[ProgressFieldNumber()];
  if (TextToInt(progress) >= level) return;
  StoreProgress(progress, level);
  SaveRosterChange();
}

}  // namespace quellmar
