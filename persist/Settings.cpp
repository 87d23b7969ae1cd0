#include <cstdio>
#include <cstring>

#include "app/Game.h"
#include "persist/SavedFiles.h"
#include "persist/TextLines.h"
#include "persist/TextToInt.h"

namespace quellmar {

namespace {

constexpr const char* kSettingsFile = "Data\\GameState.txt";
constexpr int kSettingsLines = 8;

// Files numbered from 1 without a gap: prefix, number, extension.
int CountNumberedFiles(const plat::FileSystem& files, const char* prefix, const char* extension) {
  char name[64];
  int count = 0;
  for (;;) {
    std::snprintf(name, sizeof name, "%s%d%s", prefix, count + 1, extension);
    if (!files.Exists(name)) return count;
    ++count;
  }
}

// Mode and difficulty index the progress fields and score tables; anything else a damaged
// file holds starts as the first choice.
int ChoiceOrFirst(int value) { return value >= 1 && value <= 3 ? value : 1; }

// A volume is the offset of a slider's knob, 0 ... 143 pixels.
int VolumeInRange(int value) { return value < 0 ? 0 : value > 143 ? 143 : value; }

void WriteNumberLine(plat::TextWriter& file, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d\n", value);
  file.Write(text);
}

// The record the stored selection names: the current player's (the highlighted one when it
// is theirs, else the first of that name), or the first player's when the current player was
// deleted, whom loading then makes current; 0 while no roster is read.
int RecordToStore(const GameState& s) {
  const int selected = s.RosterTop + s.RosterRow;
  if (selected >= 1 && selected <= s.PlayerCount &&
      std::strcmp(s.Players[selected].Name, s.CurrentPlayerName) == 0) {
    return selected;
  }
  for (int i = 1; i <= s.PlayerCount; ++i) {
    if (std::strcmp(s.Players[i].Name, s.CurrentPlayerName) == 0) return i;
  }
  return s.PlayerCount > 0 ? 1 : 0;
}

}  // namespace

// Lines the file lacks, or the whole file, keep the values the state starts with.
void Game::LoadSettings() {
  LoadPreferences();
  plat::TextReader file;
  if (file.Open(P.Files(), kSettingsFile)) {
    // The file has eight lines: whatever follows them is not read.
    char line[kTextField];
    for (int n = 1; n <= kSettingsLines && file.ReadLine(line, sizeof line); ++n) {
      switch (n) {
        case 1: S.RosterTop = TextToInt(line); break;
        case 2: S.RosterRow = TextToInt(line); break;
        case 3:
          // Copied whole, trailing blanks included; only the line end goes.
          CopyText(S.CurrentPlayerName, line);
          DropLineEnd(S.CurrentPlayerName);
          S.CurrentPlayerName[kNameLimit] = '\0';  // a longer name is damage
          break;
        case 4: S.GameMode = TextToInt(line); break;
        case 5: S.Difficulty = TextToInt(line); break;
        case 6: S.MusicVolume = VolumeInRange(TextToInt(line)); break;
        case 7: S.EffectsVolume = VolumeInRange(TextToInt(line)); break;
        case 8: S.Windowed = TextToInt(line) == 1; break;
      }
    }
  }
  if (file.Unreadable()) NoteUnreadableFile(kSettingsFileIndex);
  S.SettingsWindowed = S.Windowed;
  if (S.DisplayFormForced) S.Windowed = S.ForcedWindowed;
  S.GameMode = ChoiceOrFirst(S.GameMode);
  S.Difficulty = ChoiceOrFirst(S.Difficulty);
  S.Variant = 1;
  S.BackgroundCount = CountNumberedFiles(P.Files(), "Images\\Backgrounds\\", ".jpg");
  S.MusicTrackCount = CountNumberedFiles(P.Files(), "Sound\\music", ".wav");
}

void Game::SaveSettings() {
  WriteSettingsFile();
  ReportFailedSaves();
}

void Game::WriteSettingsFile() {
  if (S.FileUnreadable[kSettingsFileIndex]) return;
  plat::TextWriter file;
  bool saved = file.Open(P.Files(), kSettingsFile);
  if (saved) {
    // A highlight not confirmed with OK (the game ended on the player list) is not kept: the
    // stored selection is the current player's record, as the top of the list, which loading
    // scrolls into view as it does any stored view.
    const int stored = RecordToStore(S);
    const bool keepView = stored == 0 || stored == S.RosterTop + S.RosterRow;
    WriteNumberLine(file, keepView ? S.RosterTop : stored);
    WriteNumberLine(file, keepView ? S.RosterRow : 0);
    file.Write(S.CurrentPlayerName);
    file.Write("\n");
    WriteNumberLine(file, S.GameMode);
    WriteNumberLine(file, S.Difficulty);
    WriteNumberLine(file, S.MusicVolume);
    WriteNumberLine(file, S.EffectsVolume);
    // A form forced for this run is not the player's choice; one switched to since is.
    const bool keepSettingsForm = S.DisplayFormForced && S.Windowed == S.ForcedWindowed;
    file.Write((keepSettingsForm ? S.SettingsWindowed : S.Windowed) ? "1\n" : "0\n");
    saved = file.Commit();
  }
  NoteSave(kSettingsFileIndex, saved);
}

void Game::LoadStartupData() {
  S.LoadingProgress = 0;
  LoadRoster();
  LoadScoreTables();
  LoadLevelParams();
  UpdateRosterKnob();

  ResetScreenStack(LoadingScreen);
  S.OverButton = false;  // the arrow cursor until the pointer finds a button

  for (int i = 1; i <= 3; ++i) {
    S.VariantTab[i] = 0;
    S.ModeTab[i] = 0;
  }
  S.VariantTab[S.Variant] = 2;
  S.ModeTab[S.GameMode] = 2;
  S.MenuButtonState[S.GameMode] = 2;        // Action, Strategy, Puzzle are buttons 1 ... 3
  S.MenuButtonState[3 + S.Difficulty] = 2;  // Easy, Normal, Hard are buttons 4 ... 6
}

void Game::WritePlayerFiles() {
  WriteRosterFile();
  WriteScoreFiles();
  WriteSettingsFile();
  WritePreferencesFile();
}

// One box tells of every file that could not be saved.
void Game::SavePlayerData() {
  WritePlayerFiles();
  ReportFailedSaves();
}

}  // namespace quellmar
