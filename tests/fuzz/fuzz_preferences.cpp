// The preferences reader over arbitrary bytes, then a save and a read of what was saved.
// The file must be read only as far as its format holds, every line it keeps must fit a line
// of the format, and what is saved must read back as the same values and save again as the
// same file.
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "persist/Preferences.h"

using namespace quellmar;

namespace {

std::vector<std::string> ValueTexts(const PreferenceValues& values) {
  std::vector<std::string> texts;
  for (int i = 0; i < kPreferenceCount; ++i)
    texts.push_back(PreferenceText(kPreferences[i], values));
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGame& fuzz = FuzzGame::Get();
  GameState& s = fuzz.Reset();
  const MatchReadsBackAtEnd readsBack(s);
  Game& game = *fuzz.game;
  fuzz.WriteFile("Data\\Preferences.txt", data, size);
  game.LoadPreferences();
  if (s.Prefs.FileLines.size() > 100) __builtin_trap();
  for (const std::string& line : s.Prefs.FileLines) {
    if (line.size() >= kTextField || line.find('\n') != std::string::npos) __builtin_trap();
  }

  const std::vector<std::string> read = ValueTexts(s.Prefs);
  game.SavePreferences();
  const std::string saved = fuzz.ReadFile("Data\\Preferences.txt");
  game.LoadPreferences();
  if (ValueTexts(s.Prefs) != read) __builtin_trap();
  game.SavePreferences();
  if (fuzz.ReadFile("Data\\Preferences.txt") != saved) __builtin_trap();
  return 0;
}
