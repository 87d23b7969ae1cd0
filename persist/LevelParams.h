// The level parameter files: one line per range of levels, fourteen ";"-ended values.
#pragma once

namespace quellmar {

constexpr int kNoToken = -1;

// Copies one field of a line into out (blanks dropped, at most 255 characters kept) starting
// at position p, and returns the position of the ";" that ends it. The first character is
// always taken, even a ";". Returns kNoToken when the line ends before a ";".
int ReadToken(const char* line, int p, char* out);

// Reads a colour list field: every digit 0 ... 6 starts an entry whose value is the number
// from that digit on. Fills entries 1 ... 9 of list (the rest get -1, no colour) and returns
// how many entries the field gave.
int ParseColourList(const char* field, int list[10]);

// How many different gem colours (0 ... 6) the first count entries of a list hold.
int DistinctUsableColours(const int list[10], int count);

// "Data\easy.txt", "Data\medium.txt" or "Data\hard.txt" for difficulty 1 ... 3.
const char* LevelParamsFile(int difficulty);

}  // namespace quellmar
