#include "persist/LevelParams.h"

#include <cstdio>
#include <cstring>

#include "app/Game.h"
#include "persist/TextLines.h"
#include "persist/TextToInt.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

int ReadToken(const char* line, int p, char* out) {
  int length = 0;
  out[0] = '\0';
  do {
    char c = line[p];
    if (c == '\0') return kNoToken;
    if (!IsBlank(c) && length < kTextField - 1) out[length++] = c;
    out[length] = '\0';
    ++p;
  } while (line[p] != ';');
  return p;
}

int ParseColourList(const char* field, int list[10]) {
  for (int i = 0; i < 10; ++i) list[i] = -1;
  int entries = 0;
  for (const char* c = field; *c != '\0' && entries < 9; ++c) {
    if (*c >= '0' && *c <= '6') list[++entries] = TextToInt(c);
  }
  return entries;
}

int DistinctUsableColours(const int list[10], int count) {
  int last = count < 9 ? count : 9;
  int distinct = 0;
  for (int i = 1; i <= last; ++i) {
    if (!IsGem(list[i])) continue;
    bool seen = false;
    for (int j = 1; j < i; ++j) seen = seen || list[j] == list[i];
    if (!seen) ++distinct;
  }
  return distinct;
}

namespace {

constexpr const char* kDifficultyFiles[3] = {"Data\\easy.txt", "Data\\medium.txt",
                                             "Data\\hard.txt"};

// The range each number of a level may take; a value outside it is damage and reads as the
// nearest end. The colour count and lists are judged by LevelProblem instead. The bounds
// also keep the sums over a long level (stones per row, moves taken off per row) and the
// products with them within 32 bits.
struct FieldRange {
  int field, lowest, highest;
};
constexpr FieldRange kFieldRanges[] = {
    {RowsToClearField, 1, 999},          // three digits on the board's counter
    {MaxRunLengthField, 1, kBoardSize},  // at most a whole row
    {StoneRateField, 0, 1000},           // every 100 is a stone
    {TickDelayField, 0, 100000},        {MovesPerRowField, 1, 100},  // at least one move
    {TickDelayStepField, 0, 100000},    {MovesPerRowStepField, 0, 10000},
    {SpecialChanceField, 0, 100},  // in percent
};

void BringIntoRange(char fields[kLevelFields + 1][kTextField]) {
  for (const FieldRange& range : kFieldRanges) {
    int value = TextToInt(fields[range.field]);
    if (value < range.lowest) value = range.lowest;
    if (value > range.highest) value = range.highest;
    std::snprintf(fields[range.field], kTextField, "%d", value);
  }
}

bool IsBlankLine(const char* line) {
  for (const char* c = line; *c != '\0'; ++c) {
    if (!IsBlank(*c) && *c != '\n' && *c != '\r') return false;
  }
  return true;
}

// Why a level's values cannot be played, or nullptr when they can: the colour draw needs a
// usable colour, and the row generator needs two colours unless one run fills the row.
const char* LevelProblem(char fields[kLevelFields + 1][kTextField], int variant) {
  int count = TextToInt(fields[ColourCountField]);
  if (count < 1 || count > 7) return "the colour count must be 1 to 7";
  int list[10];
  ParseColourList(fields[ColourListField(variant)], list);
  int distinct = DistinctUsableColours(list, count);
  if (distinct == 0) return "no colour 0 to 6 among the used colour list entries";
  if (distinct == 1 && TextToInt(fields[MaxRunLengthField]) < kBoardSize) {
    return "a single colour needs a run length of a whole row";
  }
  return nullptr;
}

}  // namespace

const char* LevelParamsFile(int difficulty) { return kDifficultyFiles[difficulty - 1]; }

void Game::LoadLevelParams() {
  char line[kTextField];
  char first[kTextField];
  char last[kTextField];
  char fields[kLevelFields + 1][kTextField];
  for (int d = 1; d <= 3; ++d) {
    const char* name = kDifficultyFiles[d - 1];
    const std::string path = P.Files().Resolve(name);
    plat::TextReader file;
    const bool opened = file.Open(P.Files(), name);
    if (!opened || file.Unreadable()) {
      std::fprintf(stderr, "%s: cannot be %s\n", path.c_str(), opened ? "read" : "opened");
      continue;
    }
    // A line per range of levels, and no more ranges than levels: the rest is not read, nor
    // the rest of a line beyond the reader's 255 characters (blanks, or damage).
    FormatLines lines(file, kLevelSlots);
    int lineNumber = 0;
    while (lines.Next(line)) {
      ++lineNumber;
      if (IsBlankLine(line)) continue;
      auto report = [&](const char* reason) {
        std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), lineNumber, reason);
      };
      int p = ReadToken(line, 0, first);
      if (p != kNoToken) p = ReadToken(line, p + 1, last);
      for (int f = 1; f <= kLevelFields && p != kNoToken; ++f)
        p = ReadToken(line, p + 1, fields[f]);
      if (p == kNoToken) {
        report("fewer than fourteen values ended by \";\"; line skipped");
        continue;
      }
      int from = TextToInt(first);
      int to = TextToInt(last);
      if (from < 0 || to >= kLevelSlots || from > to) {
        report("the level range must lie within 0 to 99, first to last; line skipped");
        continue;
      }
      BringIntoRange(fields);
      const char* problem = LevelProblem(fields, S.Variant);
      if (problem != nullptr) report(problem);
      for (int level = from; level <= to; ++level) {
        for (int f = 1; f <= kLevelFields; ++f) {
          std::strcpy(S.LevelParams[d][level][f], problem != nullptr ? "" : fields[f]);
        }
      }
    }
  }
}

const char* Game::LevelText(int field) const {
  if (S.Difficulty < 1 || S.Difficulty > 3 || S.CurrentLevel < 0 || S.CurrentLevel >= kLevelSlots) {
    return "";
  }
  return S.LevelParams[S.Difficulty][S.CurrentLevel][field];
}

int Game::LevelValue(int field) const { return TextToInt(LevelText(field)); }

}  // namespace quellmar
