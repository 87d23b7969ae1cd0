// The pieces of the game's line-based text files: fixed fields of 256 bytes, separated by
// a character such as "!", one record per line.
#pragma once

#include "app/GameState.h"
#include "platform/Files.h"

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

// Reads a text file no further than its format holds: at most maxLines lines of at most
// kTextField - 1 characters. A longer line is cut to its first characters and the rest of it
// is skipped, so that no piece of it is taken for a line of its own; skipping stops, and so
// does the reading, once the file has given twice the pieces its lines could fill, so that
// however large a file is, only a few kilobytes of it are read.
class FormatLines {
 public:
  FormatLines(plat::TextReader& file, int maxLines)
      : file_(file), linesLeft_(maxLines), piecesLeft_(2 * maxLines) {}

  // The next line into a buffer of kTextField bytes, its line end kept; false at the end of
  // the file or of what its format holds.
  bool Next(char* line);
  // Whether the last line given was longer than a line of the format.
  bool WasCut() const { return cut_; }
  // Whether the file goes on beyond what was read: more lines than the format holds, or a
  // line whose rest was left unread.
  bool Overran() const { return overran_; }

 private:
  bool ReadPiece(char* piece, bool& endsLine);

  plat::TextReader& file_;
  int linesLeft_;
  int piecesLeft_;
  bool cut_ = false;
  bool overran_ = false;
};

}  // namespace quellmar
