// The pieces of the game's line-based text files: fixed fields of 256 bytes, separated by
// a character such as "!", one record per line.
#pragma once

#include "app/GameState.h"

namespace quellmar {

// Copies at most length characters of text into a field of kTextField bytes, stopping early
// at the end of the text; the field keeps at most 255 characters and is always terminated.
void CopyText(char* field, const char* text, int length = kTextField - 1);

// Removes the line end of a line read from a text file: its "\n" and any "\r" before it, also
// on a last line that has no "\n". No text the game writes ends in "\r".
void DropLineEnd(char* line);

// Copies the text up to the next separator into field, as CopyText does. Returns the position
// just after the separator, or nullptr when the text ends without one.
const char* SplitField(const char* text, char separator, char* field);

}  // namespace quellmar
