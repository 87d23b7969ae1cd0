// The level parameter files: one line per range of levels, fourteen ";"-ended values.
#pragma once

namespace quellmar {

constexpr int kNoToken = -1;

// The twelve fields of a level's parameters, by their number in the line (after the range).
enum LevelField : int {
  RowsToClearField = 1,       // rows that must settle to complete an Action or Strategy level
  MaxRunLengthField = 2,      // the longest same-colour run the waiting row extends
  StoneRateField = 3,         // added per settled row; every 100 is one stone
  ColourCountField = 4,       // how many entries of the colour list are used
  FirstColourListField = 5,   // the colour list of variant 1; variants 2 and 3 follow
  TickDelayField = 8,         // the drop clock's tick, in units of 1/31.25 ms
  MovesPerRowField = 9,       // Strategy's pace
  TickDelayStepField = 10,    // Action: the tick's reduction per settled row
  MovesPerRowStepField = 11,  // Strategy: hundredths of a move taken off per settled row
  SpecialChanceField = 12,    // percent chance of a special in a waiting row
};

// The colour list field of a variant (1 ... 3).
constexpr int ColourListField(int variant) { return FirstColourListField - 1 + variant; }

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
