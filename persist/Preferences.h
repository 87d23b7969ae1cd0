// The preferences file, "Data\Preferences.txt": "name = value" lines for what the eight lines
// of the settings file do not hold. Every preference is an entry of one table, which says
// its name, its default and what values it takes; lines the table does not name (comments,
// preferences of another version of the game) are kept as they are.
#pragma once

#include <string>
#include <variant>

#include "app/GameState.h"

namespace quellmar {

// Where a preference's value lives in PreferenceValues; its type is the preference's kind.
using PreferenceField = std::variant<bool PreferenceValues::*, int PreferenceValues::*,
                                     std::string PreferenceValues::*>;

struct Preference {
  const char* name;
  PreferenceField field;
  const char* defaultValue;  // as the file writes it
  // A number's lowest and highest value; a text's longest length in high.
  int low = 0;
  int high = 0;
};

extern const Preference kPreferences[];
extern const int kPreferenceCount;

// The entry of that name, or nullptr.
const Preference* FindPreference(const std::string& name);

// Reads a value as the file writes it (surrounding blanks already gone): true and the value
// set when it is one the preference takes, else false with the value as it was. A truth is
// "true" or "false" ("1" and "0" are taken too), a number decimal digits with an optional
// sign within the bounds, a text any characters up to its longest length.
bool ReadPreference(const Preference& preference, const std::string& text,
                    PreferenceValues& values);

// The readers of the kinds, as ReadPreference uses them: true and the value set when the text
// is one of the kind's values within its bounds.
bool ReadTruthValue(const std::string& text, bool& value);
bool ReadNumberValue(const std::string& text, int low, int high, int& value);
bool ReadTextValue(const std::string& text, int longest, std::string& value);

// The value as the file writes it.
std::string PreferenceText(const Preference& preference, const PreferenceValues& values);

// Every preference at its default; no line of a file kept.
void ResetPreferences(PreferenceValues& values);

// The name a line of the file sets, blanks around it dropped; "" for a comment ("#" first),
// a blank line or a line without "=". The value, without its blanks, goes to value.
std::string PreferenceLineName(const std::string& line, std::string* value);

}  // namespace quellmar
