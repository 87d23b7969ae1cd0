#include "persist/SavedFiles.h"

#include <cstring>
#include <string>

#include "app/Game.h"

namespace quellmar {

namespace {

constexpr const char* kSavedFiles[kSavedFileCount] = {
    "Data\\VazezPlayer.txt", "Data\\Rekord1.txt", "Data\\Rekord2.txt",   "Data\\Rekord3.txt",
    "Data\\Rekord4.txt",     "Data\\Rekord5.txt", "Data\\Rekord6.txt",   "Data\\Rekord7.txt",
    "Data\\Rekord8.txt",     "Data\\Rekord9.txt", "Data\\GameState.txt", plat::kWindowPlaceFile,
    "Data\\Preferences.txt"};

}  // namespace

const char* SavedFileName(int index) { return kSavedFiles[index]; }

const char* SavedFileShortName(int index) { return std::strchr(kSavedFiles[index], '\\') + 1; }

// Told once, at loading: the game plays on with what it has and leaves the file alone.
void Game::NoteUnreadableFile(int index) {
  S.FileUnreadable[index] = true;
  std::string text = SavedFileShortName(index);
  text += " could not be read and will not be saved";
  P.MessageBox(text.c_str(), "Error read from file", plat::MB_ICONSTOP);
}

void Game::NoteSave(int index, bool saved) {
  if (saved) {
    S.SaveFailing[index] = false;
  } else if (!S.SaveFailing[index]) {
    S.SaveFailing[index] = true;
    S.SaveFailureUntold[index] = true;
  }
}

// A change of the roster or of the selection in it (kept in the settings) saves both files.
void Game::SaveRosterChange() {
  WriteRosterFile();
  WriteSettingsFile();
  ReportFailedSaves();
}

void Game::SaveScoreChange(int table) {
  WriteScoreFile(table);
  ReportFailedSaves();
}

// One box names every file whose save has just started failing; while a save keeps
// failing the player is not told again.
void Game::ReportFailedSaves() {
  std::string text;
  for (int index = 0; index < kSavedFileCount; ++index) {
    if (!S.SaveFailureUntold[index]) continue;
    S.SaveFailureUntold[index] = false;
    if (!text.empty()) text += ", ";
    text += SavedFileShortName(index);
  }
  if (!text.empty()) P.MessageBox(text.c_str(), "Error write to file", plat::MB_ICONSTOP);
}

}  // namespace quellmar
