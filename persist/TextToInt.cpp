#include "persist/TextToInt.h"

#include <cstdint>

namespace quellmar {

int TextToInt(const char* text) {
  const char* c = text;
  while (IsBlank(*c)) ++c;
  bool negative = false;
  if (*c == '-' || *c == '+') {
    negative = (*c == '-');
    ++c;
  }
  uint32_t value = 0;  // unsigned, so that overflow wraps instead of being undefined
  for (; IsDigit(*c); ++c) value = value * 10u + static_cast<uint32_t>(*c - '0');
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

}  // namespace quellmar
