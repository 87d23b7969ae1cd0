// A second, plain statement of the game rules, kept apart from the game's own code: it works
// on a copy of the state and is compared with the game's functions on many built states.
// Where the game deliberately guards against level data that would hang or break it, the
// model follows the game and says so beside the rule.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameState.h"

namespace quellmar::model {

// What the rules ask of the sound bank (effects only; the music slots are left out), the
// timers, the message box and the hint bubbles, in order.
enum class Effect { Play, Timer, MessageBox, Bubble };
struct Event {
  Effect effect;
  int id;         // sound slot, timer id, message box type, bubble kind
  int value = 0;  // timer delay, bubble x
  int y = 0;      // bubble y
  bool operator==(const Event&) const = default;
};

class RulesModel {
 public:
  explicit RulesModel(GameState& state) : S(state) {}

  // The files of the game folder by the game's names ("Data\easy.txt"); false when missing.
  std::function<bool(const char* name, std::string& content)> ReadGameFile;
  uint32_t Now = 0;  // the millisecond tick count the clocks read
  std::vector<Event> Events;

  int Rand();
  int RandomBelow(int n);
  static int TextToInt(const char* text);

  int RandomLevelColour();
  void FillBoard();
  void GenerateWaitingRow();
  bool PlaceSpecial(int kind);

  int FloodFill(int row, int column);
  void UpdateHover(int x, int y);
  void ClickBoard();
  void CountMove();
  bool AnyGroupAvailable();
  bool IsGroupableCell(int row, int column) const;

  bool ActivateSpecials();
  void ExplodeBoard();
  void TestBoardCleared();
  void DrawHints();

  void StepDropClock();
  void DropWaitingRow();
  void UpdateBoard();

  void StartLevel();
  int ChooseWithoutRepeat(int count, int* history);

  int RankFromScore(int score) const;
  int UpdateRank();
  void CompleteLevel();
  void CheckPuzzleEnd();
  void StepGameOver();

  // The rule steps of one frame of the game screens and the clocks that end it; the
  // drawing is left out.
  void FrameRules();

  void LoadLevelParams();
  void LoadPuzzleLayout();

 private:
  int LevelNumber(int field) const;
  void Play(int slot) { Events.push_back({Effect::Play, slot, 0}); }
  void SetScreen(int id);  // the screen and the top of the history
  void StartEndPanel();

  GameState& S;
};

// The file each effect sound slot plays (3 ... 13), as the rules name them.
const char* EffectFile(int slot);

// The first rule field in which two states differ, as "name[index]: expected x, actual y",
// or an empty text when they agree.
std::string FirstDifference(const GameState& expected, const GameState& actual);

// The board as text rows with the cell states beside them, for failure messages.
std::string DescribeBoard(const GameState& s);

}  // namespace quellmar::model
