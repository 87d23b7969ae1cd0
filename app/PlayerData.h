// What the player's files hold, as parts of the state: the roster, the top scores, the
// settings with the preferences and what start-up counted, and the safety of the saved
// files. Each outlives any one game; the game in progress names the mode, difficulty and
// level it runs but keeps no copy of these.
#pragma once

#include <string>
#include <vector>

namespace quellmar {

constexpr int kTextField = 256;  // fixed text buffers: at most 255 characters
constexpr int kMaxPlayers = 50;
constexpr int kProgressFields = 27;
constexpr int kScoreTableCount = 9;
constexpr int kScoreEntries = 10;
constexpr int kNameLimit = 11;  // characters of a player's name
// The player a roster holds when none was kept, and the one the game ships.
constexpr const char* kDefaultPlayerName = "PLAYER";
constexpr int kSavedFileCount = 13;  // roster, nine score tables, settings, window, preferences

struct PlayerRecord {
  char Name[kTextField] = {};
  char LevelProgress[kProgressFields + 1][kTextField] = {};  // fields 1 ... 27
};

// Player roster (records 1 ... 50) and the selection.
struct PlayerRoster {
  int PlayerCount = 0;
  PlayerRecord Players[kMaxPlayers + 1];
  int RosterTop = 0;
  int RosterRow = 0;
  char CurrentPlayerName[kTextField] = {};
  int RosterKnobY = 0;
};

struct ScoreEntry {
  char Name[kTextField] = {};
  char DifficultyWord[kTextField] = {};
  char Level[kTextField] = {};
  char Score[kTextField] = {};
};

struct ScoreTable {
  ScoreEntry Entries[kScoreEntries + 1];  // entries 1 ... 10, best first
};

// Top scores: tables 1 ... 9.
struct TopScores {
  ScoreTable ScoreTables[kScoreTableCount + 1];
};

// The preferences beyond the settings file; persist/Preferences.cpp names each in its table.
struct PreferenceValues {
  bool SoundMissingTold = false;  // a start without a sound device told so; a device clears it
  bool FirstStartDone = false;    // the first start's question for a name has been answered
  // The file's lines as read, without their line ends: lines the game does not know are
  // written back as they were.
  std::vector<std::string> FileLines;
};

// Settings and what start-up counted.
struct SettingsState {
  int Variant = 1;
  int MusicVolume = 0;
  int EffectsVolume = 0;
  int BackgroundCount = 0;
  int MusicTrackCount = 0;
  int LoadingProgress = 0;
  PreferenceValues Prefs;
};

// Safety of the saved files: a file that exists but could not be read is never written
// over, and a save that fails is reported once until it works again. Index 0 the roster,
// 1 ... 9 the score tables, 10 the settings, 11 the window's place, 12 the preferences.
struct SavedFilesState {
  bool FileUnreadable[kSavedFileCount] = {};
  bool SaveFailing[kSavedFileCount] = {};
  bool SaveFailureUntold[kSavedFileCount] = {};
};

}  // namespace quellmar
