// The game in progress as text, for keeping a game across runs of the program and for
// copies of it: a first line with the form's name and version, the board's size, then one
// "key = values" line per field of the match, its values separated by spaces.
#pragma once

#include <string>
#include <string_view>

#include "rules/Match.h"

namespace quellmar {

// Raised whenever a field is added to, removed from or changes its meaning in the match: a
// text of another version is refused, never read into the wrong fields.
constexpr int kMatchFileVersion = 1;

std::string WriteMatch(const Match& match);

// Reads a text WriteMatch wrote, of this version and board size, into match. Any other text
// (damaged, cut short, a key missing, repeated or unknown, a value out of its field's range)
// is refused: false, and match is left as it was.
bool ReadMatch(std::string_view text, Match& match);

}  // namespace quellmar
