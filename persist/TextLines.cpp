#include "persist/TextLines.h"

#include <cstring>

namespace quellmar {

void CopyText(char* field, const char* text, int length) {
  if (length > kTextField - 1) length = kTextField - 1;
  int copied = 0;
  while (copied < length && text[copied] != '\0') {
    field[copied] = text[copied];
    ++copied;
  }
  field[copied] = '\0';
}

void DropLineEnd(char* line) {
  size_t length = std::strlen(line);
  if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
  while (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
}

const char* SplitField(const char* text, char separator, char* field) {
  const char* end = text;
  while (*end != '\0' && *end != separator) ++end;
  // The distance is bounded by CopyText's own limit, so a long piece is simply cut.
  size_t length = static_cast<size_t>(end - text);
  // Comparing before the cast keeps a huge distance from narrowing to a wrong int. For "ab!c" the
  // length is 2, field gets "ab" and the result points at "c".
  CopyText(field, text, length < kTextField ? static_cast<int>(length) : kTextField - 1);
  return *end == separator ? end + 1 : nullptr;
}

bool FormatLines::ReadPiece(char* piece, bool& endsLine) {
  --piecesLeft_;
  if (!file_.ReadLine(piece, kTextField)) return false;
  endsLine = file_.LineComplete();
  return true;
}

bool FormatLines::Next(char* line) {
  cut_ = false;
  line[0] = '\0';
  if (linesLeft_ <= 0 || piecesLeft_ <= 0) {
    char probe[kTextField];
    overran_ = overran_ || file_.ReadLine(probe, kTextField);
    return false;
  }
  bool endsLine = true;
  if (!ReadPiece(line, endsLine)) return false;
  --linesLeft_;
  char rest[kTextField];
  while (!endsLine) {
    if (piecesLeft_ <= 0) {
      cut_ = true;  // the line runs on beyond anything the format holds
      overran_ = true;
      break;
    }
    if (!ReadPiece(rest, endsLine)) break;  // the file ends with the line
    // A line of exactly the format's length has only its line end left to read.
    cut_ = cut_ || rest[0] != '\n';
  }
  return true;
}

}  // namespace quellmar
