/*
 * Turns preference lines into typed fields and back, both directions going through one table that
 * ties a name to a member pointer. Loading sets the defaults, then keeps the text of each line it
 * reads and applies those whose name the table knows. Saving walks the kept lines again in their
 * order, so loading has to come first: without it the file's comments and unknown names would be
 * gone after the save.
 */
#include "persist/Preferences.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "persist/SavedFiles.h"
#include "persist/TextLines.h"
#include "persist/TextToInt.h"

namespace quellmar {

// The one list of preferences. Adding one: a field in PreferenceValues, a line here.
const Preference kPreferences[] = {
    {"sound-missing-told", &PreferenceValues::SoundMissingTold, "false"},
    {"first-start-done", &PreferenceValues::FirstStartDone, "false"},
};
// Counted here because the header declares the array without a size, so sizeof works on it only
// where the table is defined.
const int kPreferenceCount = sizeof kPreferences / sizeof kPreferences[0];

namespace {

// More lines than any version of the game writes; what follows them is not read, nor kept.
constexpr int kPreferenceFileLines = 100;

// Works on the half-open range first to last: "  a b " gives 2 and 5, so "a b" with its inner
// blank kept. Text of blanks alone ends with both equal and gives "".
std::string WithoutBlanks(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

void WritePreferenceLine(plat::TextWriter& file, const Preference& preference,
                         const PreferenceValues& values) {
  file.Write(
      (std::string(preference.name) + " = " + PreferenceText(preference, values) + "\n").c_str());
}

}  // namespace

bool ReadTruthValue(const std::string& text, bool& value) {
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return false;
  }
  return true;
}

// The characters are checked before strtol sees them, since strtol would skip leading blanks and
// read "12x" as 12.
bool ReadNumberValue(const std::string& text, int low, int high, int& value) {
  const size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // Refuses empty text and a lone sign: "-" has size 1 and digits 1.
  if (text.size() == digits) return false;
  for (size_t i = digits; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
  }
  // strtol reports overflow through errno but does not clear it on success, so an older error
  // would refuse a good number.
  errno = 0;
  const long number = std::strtol(text.c_str(), nullptr, 10);
  if (errno != 0 || number < low || number > high) return false;
  value = static_cast<int>(number);
  return true;
}

bool ReadTextValue(const std::string& text, int longest, std::string& value) {
  if (text.size() > static_cast<size_t>(longest)) return false;
  value = text;
  return true;
}

const Preference* FindPreference(const std::string& name) {
  for (const Preference& preference : kPreferences) {
    if (name == preference.name) return &preference;
  }
  return nullptr;
}

// The variant's held type picks the reader; *flag is the member pointer, which .* then applies to
// values. The last branch takes for granted that a string is left: std::get throws for a further
// kind without its own branch.
bool ReadPreference(const Preference& preference, const std::string& text,
                    PreferenceValues& values) {
  if (auto* flag = std::get_if<bool PreferenceValues::*>(&preference.field)) {
    return ReadTruthValue(text, values.**flag);
  }
  if (auto* number = std::get_if<int PreferenceValues::*>(&preference.field)) {
    return ReadNumberValue(text, preference.low, preference.high, values.**number);
  }
  return ReadTextValue(text, preference.high,
                       values.*std::get<std::string PreferenceValues::*>(preference.field));
}

std::string PreferenceText(const Preference& preference, const PreferenceValues& values) {
  if (auto* flag = std::get_if<bool PreferenceValues::*>(&preference.field)) {
    return values.**flag ? "true" : "false";
  }
  if (auto* number = std::get_if<int PreferenceValues::*>(&preference.field)) {
    return std::to_string(values.**number);
  }
  return values.*std::get<std::string PreferenceValues::*>(preference.field);
}

// The fresh object also drops the kept lines. A default the entry's own bounds refuse would leave
// the field at its initial value.
void ResetPreferences(PreferenceValues& values) {
  values = PreferenceValues();
  for (const Preference& preference : kPreferences) {
    ReadPreference(preference, preference.defaultValue, values);
  }
}

// Splits at the first "=", so "a = b = c" gives the name "a" and the value "b = c". When the line
// is refused, value stays untouched.
std::string PreferenceLineName(const std::string& line, std::string* value) {
  const std::string text = WithoutBlanks(line);
  const size_t equals = text.find('=');
  if (text.empty() || text[0] == '#' || equals == std::string::npos) return "";
  *value = WithoutBlanks(text.substr(equals + 1));
  return WithoutBlanks(text.substr(0, equals));
}

// A missing file, a missing line and a value a preference does not take all leave the
// default; of two lines for one preference the later one counts.
void Game::LoadPreferences() {
  ResetPreferences(S.Prefs);
  plat::TextReader file;
  if (file.Open(P.Files(), SavedFileName(kPreferencesFileIndex))) {
    FormatLines lines(file, kPreferenceFileLines);
    char line[kTextField];
    while (lines.Next(line)) {
      DropLineEnd(line);
      // Kept before it is parsed, so lines with unknown names are there to be written back.
      S.Prefs.FileLines.emplace_back(line);
      std::string value;
      const Preference* preference = FindPreference(PreferenceLineName(line, &value));
      if (preference != nullptr) ReadPreference(*preference, value, S.Prefs);
    }
  }
  // Checked outside the branch to cover a failed open too; the mark it sets makes
  // WritePreferencesFile leave the file alone.
  if (file.Unreadable()) NoteUnreadableFile(kPreferencesFileIndex);
}

void Game::SavePreferences() {
  WritePreferencesFile();
  ReportFailedSaves();
}

// Every line kept as read, but those of a known preference, which say its value now; the
// preferences no line named follow at the end.
void Game::WritePreferencesFile() {
  if (S.FileUnreadable[kPreferencesFileIndex]) return;
  plat::TextWriter file;
  bool saved = file.Open(P.Files(), SavedFileName(kPreferencesFileIndex));
  if (saved) {
    if (S.Prefs.FileLines.empty())
      file.Write("# Quellmar's preferences: one \"name = value\" a line\n");
    std::vector<bool> written(kPreferenceCount);
    for (const std::string& line : S.Prefs.FileLines) {
      std::string value;
      const Preference* preference = FindPreference(PreferenceLineName(line, &value));
      if (preference == nullptr) {
        file.Write((line + "\n").c_str());
      } else {
        WritePreferenceLine(file, *preference, S.Prefs);
        // FindPreference returns a pointer into the table, so the difference is the entry's index.
        // A repeated name is written again with the same current value, which keeps the result of
        // the next load the same.
        written[preference - kPreferences] = true;
      }
    }
    for (int i = 0; i < kPreferenceCount; ++i) {
      if (!written[i]) WritePreferenceLine(file, kPreferences[i], S.Prefs);
    }
    saved = file.Commit();
  }
  NoteSave(kPreferencesFileIndex, saved);
}

}  // namespace quellmar
