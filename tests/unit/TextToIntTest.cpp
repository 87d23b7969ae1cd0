/*
 * Checks TextToInt against a table of texts, each with the int it must return, and prints the text
 * of any mismatch.
 */
#include <gtest/gtest.h>

#include <climits>

#include "persist/TextToInt.h"

namespace quellmar {
namespace {

struct Conversion {
  const char* text;
  int value;
};

// Numbers past the int range are expected to wrap modulo 2^32: 4294967297 is 2^32 + 1, so it must
// give 1.
TEST(TextToIntTest, ReadsBlanksSignAndDigitsUpToTheFirstOtherCharacter) {
  // clang-format off
  const Conversion cases[] = {
      {"42", 42},          {"  42", 42},       {"\t 7", 7},          {"-7x", -7},
      {"+5", 5},           {"12;34", 12},      {"0", 0},             {"", 0},
      {"abc", 0},          {"-", 0},           {" - 3", 0},          {"3 4", 3},
      {"007", 7},          {"12\n", 12},       {"2147483647", INT_MAX},
      {"2147483648", INT_MIN},                 {"4294967297", 1},    {"-2147483648", INT_MIN},
      {"99999999999999999999", 1661992959},
  };
  // clang-format on
  for (const Conversion& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace quellmar
