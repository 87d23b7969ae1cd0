// The reader of the game in progress over arbitrary bytes: a text it refuses leaves the match
// as it was; a text it takes holds a match that writes and reads back as it was, to the
// same text.
#include <string>
#include <string_view>

#include "persist/MatchFile.h"

using namespace quellmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A match unlike a fresh one, so that a reading that gave up half-way shows.
  static const Match before = [] {
    Match m;
    m.RandomState = 12345;
    m.Score = -7;
    m.Board[kFramedRows - 1][kFramedColumns - 1] = 3;
    m.SpecialChance = 0.25;
    m.PanelClockStart = 99;
    return m;
  }();
  Match match = before;
  if (!ReadMatch(std::string_view(reinterpret_cast<const char*>(data), size), match)) {
    if (!(match == before)) __builtin_trap();
    return 0;
  }
  const std::string written = WriteMatch(match);
  Match again = before;
  if (!ReadMatch(written, again) || !(again == match)) __builtin_trap();
  if (WriteMatch(again) != written) __builtin_trap();
  return 0;
}
