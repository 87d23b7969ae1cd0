// Conversion of every number the game stores as text.
#pragma once

namespace quellmar {

// Optional leading blanks, an optional sign, then decimal digits up to the first other
// character; 0 when there are no digits. A value beyond 32 bits wraps as a 32-bit integer.
int TextToInt(const char* text);

// Blanks are spaces and tabs.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace quellmar
