// The files the game saves, by the index GameState's FileUnreadable and SaveFailing use.
#pragma once

namespace quellmar {

constexpr int kRosterFileIndex = 0;  // the score tables are 1 ... 9
constexpr int kSettingsFileIndex = 10;
constexpr int kWindowPlaceFileIndex = 11;  // saved by the platform as the window goes
constexpr int kPreferencesFileIndex = 12;

// "Data\VazezPlayer.txt", "Data\Rekord<n>.txt", "Data\GameState.txt", "Data\Window.txt" or
// "Data\Preferences.txt".
const char* SavedFileName(int index);

// The same without its folder, as the player is told it.
const char* SavedFileShortName(int index);

}  // namespace quellmar
