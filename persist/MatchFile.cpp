/*
 * Turns a match into text and back. The text is a first line with the form's name and version,
 * then a line for the board size and one per field, such as "score = 120". ListFields hands each
 * field to a Writer, which appends its line, or to a Reader, which looks it up by key. The Reader
 * has to split the text before it is given fields, and AllRead gives its verdict after the last
 * one. ReadMatch changes the caller's match only when the whole text has been accepted.
 */
#include "persist/MatchFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <system_error>
#include <type_traits>
#include <utility>

namespace quellmar {

namespace {

constexpr std::string_view kFormName = "quellmar-match";
constexpr const char* kBoardSizeKey = "board-size";

// Every field of the match, each once under its key. The writer and the reader both go
// through this list, so a field has its line in both or in neither.
template <typename M, typename Fields>
void ListFields(M& m, Fields& field) {
  // The order here is the order of the written lines; reading goes by key and does not depend on
  // it. Adding, removing or renaming a key makes texts written before the change unreadable,
  // because the reader wants exactly this set of keys.
  field("random-state", m.RandomState);
  field("board", m.Board);
  field("cell-state", m.CellState);
  field("cell-x", m.CellX);
  field("cell-y", m.CellY);
  field("shake-x", m.ShakeX);
  field("shake-y", m.ShakeY);
  field("slide-offset", m.SlideOffset);
  field("fall-offset", m.FallOffset);
  field("visit-mark", m.VisitMark);
  field("waiting-row", m.WaitingRow);
  field("colour-list", m.ColourList);
  field("colour-count", m.ColourCount);
  field("max-run-length", m.MaxRunLength);
  field("stone-accumulator", m.StoneAccumulator);
  field("special-chance", m.SpecialChance);
  field("score", m.Score);
  field("group-size", m.GroupSize);
  field("hover-frame", m.HoverFrame);
  field("super-bonus-shown", m.SuperBonusShown);
  field("super-bonus-text", m.SuperBonusText);
  field("super-bonus-x", m.SuperBonusX);
  field("super-bonus-y", m.SuperBonusY);
  field("super-bonus-age", m.SuperBonusAge);
  field("move-counter", m.MoveCounter);
  field("moves-per-row", m.MovesPerRow);
  field("moves-per-row-hundredths", m.MovesPerRowHundredths);
  field("drop-stage", m.DropStage);
  field("stage-countdown", m.StageCountdown);
  field("tick-budget", m.TickBudget);
  field("stage-step", m.StageStep);
  field("fast-drop", m.FastDrop);
  field("tick-interval", m.TickInterval);
  field("drop-tick-last", m.DropTickLast);
  field("drop-settle", m.DropSettle);
  field("rows-to-clear", m.RowsToClear);
  field("rows-left", m.RowsLeft);
  field("warning-armed", m.WarningArmed);
  field("board-drop-offset", m.BoardDropOffset);
  field("game-over-pending", m.GameOverPending);
  field("game-over-stage", m.GameOverStage);
  field("game-over-lift", m.GameOverLift);
  field("game-mode", m.GameMode);
  field("difficulty", m.Difficulty);
  field("current-level", m.CurrentLevel);
  field("music-level-counter", m.MusicLevelCounter);
  field("background-history", m.RandomBackgroundHistory);
  field("music-history", m.RandomMusicHistory);
  field("current-background", m.CurrentBackground);
  field("current-music-track", m.CurrentMusicTrack);
  field("clock-last", m.ClockLast);
  field("clear-bonus-armed", m.ClearBonusArmed);
  field("bonus-flying", m.BonusFlying);
  field("bonus-x", m.BonusX);
  field("bonus-y", m.BonusY);
  field("hint-tall-column", m.HintTallColumn);
  field("hint-tall-column-seen", m.HintTallColumnSeen);
  field("hint-first-move", m.HintFirstMove);
  field("hint-first-move-shown", m.HintFirstMoveShown);
  field("hint-idle", m.HintIdle);
  field("miss-clicks", m.MissClicks);
  field("hint-row", m.HintRow);
  field("hint-col", m.HintCol);
  // Listed member by member, since Writer and Reader handle only numbers, bool, char and arrays of
  // these.
  field("hint-shown-kind", m.HintShown.Kind);
  field("hint-shown-x", m.HintShown.X);
  field("hint-shown-y", m.HintShown.Y);
  field("current-rank", m.CurrentRank);
  field("previous-rank", m.PreviousRank);
  field("rank-showing", m.RankShowing);
  field("end-panel-stage", m.EndPanelStage);
  field("result-just-entered", m.ResultJustEntered);
  field("panel-clock-start", m.PanelClockStart);
}

// Collects the text, one line per call. Take moves the text out, so it comes last.
class Writer {
 public:
  template <typename T>
  void operator()(const char* key, const T& value) {
    text_ += key;
    text_ += " =";
    Put(value);
    text_ += '\n';
  }
  std::string Take() { return std::move(text_); }

 private:
  template <typename T, size_t N>
  void Put(const T (&values)[N]) {
    // Nested arrays come through here again and end up flat: a 2 x 3 array becomes six values,
    // first row first. The lengths are not written, as the reader knows them from the member's
    // type.
    for (const T& value : values) Put(value);
  }
  // A separate overload because std::to_chars does not accept bool.
  void Put(bool value) { text_ += value ? " 1" : " 0"; }
  void Put(char value) { Put(static_cast<int>(value)); }  // text written byte by byte
  template <typename T>
  void Put(T value) {
    char digits[32];  // the shortest form of a double that reads back exactly fits
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    // Each value brings its own leading space, which the Reader's Take demands.
    text_ += ' ';
    // std::to_chars writes no terminating null, so the end pointer gives the length.
    text_.append(digits, end.ptr);
  }

  std::string text_;
};

// Holds views into the text given to Split, which must therefore outlive the reader. The first
// failure sticks in ok_, so callers need to ask only once, through AllRead.
class Reader {
 public:
  // Splits the lines after the first into keys and their values; false if a line has no
  // " =" or a key comes twice.
  bool Split(std::string_view lines) {
    while (!lines.empty()) {
      const size_t end = lines.find('\n');
      if (end == std::string_view::npos) return false;  // cut short within its last line
      const std::string_view line = lines.substr(0, end);
      lines.remove_prefix(end + 1);
      const size_t equals = line.find(" =");
      if (equals == std::string_view::npos) return false;
      // The value part keeps its leading space: "score = 120" splits into "score" and " 120". The
      // emplace fails for a key already present.
      if (!values_.emplace(line.substr(0, equals), line.substr(equals + 2)).second) return false;
    }
    return true;
  }

  template <typename T>
  void operator()(const char* key, T& value) {
    if (!ok_) return;
    const auto found = values_.find(key);
    if (found == values_.end()) {
      ok_ = false;
      return;
    }
    std::string_view rest = found->second;
    // The field must use up its whole line, so a value too many fails just as one too few does.
    ok_ = Take(rest, value) && rest.empty();
    // Counts the lines used. As each key is asked for once, a total equal to the number of lines
    // means that none was left over.
    ++used_;
  }

  // Every field read, and no line left whose key the match does not have.
  bool AllRead() const { return ok_ && used_ == values_.size(); }

 private:
  template <typename T, size_t N>
  static bool Take(std::string_view& rest, T (&values)[N]) {
    for (T& value : values) {
      // When the line runs out early, rest is empty and the next value fails.
      if (!Take(rest, value)) return false;
    }
    return true;
  }
  static bool Take(std::string_view& rest, bool& value) {
    int number = 0;
    if (!Take(rest, number) || (number != 0 && number != 1)) return false;
    value = number == 1;
    return true;
  }
  static bool Take(std::string_view& rest, char& value) {
    int number = 0;
    // Checked as an int before narrowing, so 300 is refused instead of wrapping to another
    // character.
    if (!Take(rest, number) || number < CHAR_MIN || number > CHAR_MAX) return false;
    value = static_cast<char>(number);
    return true;
  }
  // One value after its space, which must end at the next space or the line's end.
  template <typename T>
  static bool Take(std::string_view& rest, T& value) {
    if (rest.size() < 2 || rest[0] != ' ') return false;
    // For the last value find returns npos, which min turns into the line's length. From " 12 7"
    // the end is 3, 12 is read and " 7" remains.
    const size_t end = std::min(rest.find(' ', 1), rest.size());
    T number{};
    const std::from_chars_result read = std::from_chars(rest.data() + 1, rest.data() + end, number);
    // A number outside the type's range sets ec; a stray character, as in "12x", leaves ptr short
    // of the end.
    if (read.ec != std::errc() || read.ptr != rest.data() + end) return false;
    if constexpr (std::is_floating_point_v<T>) {
      // std::from_chars also reads "inf" and "nan", which are refused here.
      if (!std::isfinite(number)) return false;
    }
    value = number;
    rest.remove_prefix(end);
    return true;
  }

  std::map<std::string_view, std::string_view> values_;
  size_t used_ = 0;
  bool ok_ = true;
};

std::string FirstLine() { return std::string(kFormName) + ' ' + std::to_string(kMatchFileVersion); }

}  // namespace

std::string WriteMatch(const Match& match) {
  Writer writer;
  const int boardSize = kBoardSize;
  writer(kBoardSizeKey, boardSize);
  ListFields(match, writer);
  return FirstLine() + '\n' + writer.Take();
}

bool ReadMatch(std::string_view text, Match& match) {
  const std::string first = FirstLine() + '\n';
  // The line break is part of the comparison, so a version 1 reader does not take version 12 for
  // its own.
  if (text.substr(0, first.size()) != first) return false;
  Reader reader;
  if (!reader.Split(text.substr(first.size()))) return false;
  int boardSize = 0;
  reader(kBoardSizeKey, boardSize);
  // Fields go into a separate match first, so a text that fails halfway leaves the caller's
  // untouched.
  auto read = std::make_unique<Match>();
  ListFields(*read, reader);
  // The board size is no field of the match, so it is compared here by itself.
  if (!reader.AllRead() || boardSize != kBoardSize) return false;
  match = *read;
  return true;
}

}  // namespace quellmar
