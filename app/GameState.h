// Every process-wide field of the game, in one plain struct. One instance lives for the run;
// tests build a fresh one per case. Fields keep the names the game rules use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/SoundIds.h"
#include "platform/FrameSize.h"
#include "platform/Surface.h"
#include "rules/BoardGeometry.h"
#include "screens/ButtonIds.h"
#include "screens/ScreenIds.h"

namespace quellmar {

constexpr int kTextField = 256;  // fixed text buffers: at most 255 characters
constexpr int kMaxPlayers = 50;
constexpr int kProgressFields = 27;
constexpr int kScoreTableCount = 9;
constexpr int kScoreEntries = 10;
constexpr int kLevelFields = 12;
constexpr int kLevelSlots = 100;  // level numbers 0 ... 99 of the parameter table
constexpr int kScreenStackSize = 15;
constexpr int kHistorySize = 256;
constexpr int kLastLevel = 50;  // Action and Strategy levels 1 ... 50
constexpr int kNameLimit = 11;  // characters of a player's name
// The player a roster holds when none was kept, and the one the game ships.
constexpr const char* kDefaultPlayerName = "PLAYER";
constexpr int kSavedFileCount = 13;  // roster, nine score tables, settings, window, preferences

// Game modes and difficulties.
constexpr int kAction = 1;
constexpr int kStrategy = 2;
constexpr int kPuzzle = 3;

// The millisecond clocks of the frame update, in the order they run.
enum FrameClock : int {
  PauseAnimationClock,
  CreditsScrollClock,
  HoverAnimationClock,
  DropClock,
  GameOverClock,
  CaretBlinkClock,
  SparkleClock,
  SuperBonusClock,
  FlyingBonusClock,
  kFrameClockCount,
};

struct FrameLimiter {
  float TargetRate = 29.0f;
  float FrameTimes[4] = {0.01f, 0.01f, 0.01f, 0.01f};  // newest first
  float MeasuredRate = 29.0f;
  float StepFactor = 1.0f;
  int64_t Frequency = 1;
  int64_t Now = 0;
  int64_t Last = 0;
  bool SleepWhileWaiting = true;  // off: the wait only spins
};

struct PlayerRecord {
  char Name[kTextField] = {};
  char LevelProgress[kProgressFields + 1][kTextField] = {};  // fields 1 ... 27
};

struct ScoreEntry {
  char Name[kTextField] = {};
  char DifficultyWord[kTextField] = {};
  char Level[kTextField] = {};
  char Score[kTextField] = {};
};

struct ScoreTable {
  ScoreEntry Entries[kScoreEntries + 1];  // entries 1 ... 10, best first
};

// A pair of pictures turned into planes for blended drawing, column by column (x outer).
struct BlendSheet {
  int Width = 0, Height = 0;            // the colour plane
  int AlphaWidth = 0, AlphaHeight = 0;  // the alpha plane; may be smaller
  std::vector<uint32_t> Colour;         // raw pixels of the colour picture
  std::vector<uint8_t> Alpha;           // low byte of the mask picture's pixels
};

// A burst of light over the board where pieces go: shards from a removed cell, a sweep from
// a colour remover to a gem it takes, or the blast of a bomb. Drawing only: the rules never
// read it.
enum RemovalEffectKind : int { ShardsEffect, SweepEffect, BlastEffect };

struct RemovalEffect {
  int Kind = ShardsEffect;
  uint32_t Start = 0;        // the tick count when it began
  int X = 0, Y = 0;          // the removed cell's centre
  int FromX = 0, FromY = 0;  // a sweep's colour remover
  int Reach = 0;             // a blast's radius
  uint32_t Light = 0;        // 0x00RRGGBB
  uint32_t Seed = 0;
};

constexpr int kMaxRemovalEffects = 512;

struct RemovalEffects {
  bool Enabled = true;
  int Count = 0;
  RemovalEffect Items[kMaxRemovalEffects];
};

// No end-panel picture over the board (ResultPictureShown holds an ImageId otherwise).
constexpr int kNoResultPicture = -1;

constexpr int kFrameWidth = plat::kFrameWidth;
constexpr int kFrameHeight = plat::kFrameHeight;
constexpr int kSheetCount = 17;  // sheet numbers 1 ... 16

// What the frame of a screen that can hold its frame is drawn from, besides the pictures and
// what the back buffer already holds: the screen, the display form (a switch rebuilds the
// buffers, empty), the pointer (which buttons it lights), the spacing of the text, and the
// screen's own values, which its row's frameInputs step writes. Passes with equal inputs
// draw the same frame.
struct HeldFrameInputs {
  int ScreenId = -1;
  bool Windowed = true;
  int MouseX = 0;
  int MouseY = 0;
  bool TightSpacing = false;
  int Values[12] = {};
  char Text[kTextField] = {};
  // The texts of a list (a score table, the names of the roster), folded into one number:
  // comparing it stays as cheap as comparing one value, whatever the list holds.
  uint64_t ListTexts = kEmptyListTexts;

  static constexpr uint64_t kEmptyListTexts = 14695981039346656037ull;
  // Folds in a text and its end (FNV-1a), so that "AB","C" and "A","BC" differ.
  void FoldListText(const char* text) {
    for (const char* c = text;; ++c) {
      ListTexts = (ListTexts ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
      if (*c == '\0') return;
    }
  }
};

// What the pointer lights in the frame being drawn: the screen's update step finds it with its
// hit tests, and its drawing shows it. Started afresh every frame.
struct PointerLights {
  bool Buttons[kButtonCount] = {};  // ButtonTable entries
  bool ModeTabs[4] = {};            // the top scores' tabs 1 ... 3
  bool RankOk = false;
  bool LevelCells[50] = {};
  bool LevelBack = false;
};

// A tutorial bubble of level 1 as the hints' update step placed it for this frame.
struct HintBubble {
  int Kind = 0;  // 0: none
  int X = 0, Y = 0;
};

// Where FrameCopy may differ from BoardBackdrop: rows [Top, Bottom) of each column, or
// everywhere (at the start, and whenever the backdrop changes).
struct FrameCopyChanges {
  bool Everywhere = true;
  int16_t Top[kFrameWidth] = {};
  int16_t Bottom[kFrameWidth] = {};
};

// The preferences beyond the settings file; persist/Preferences.cpp names each in its table.
struct PreferenceValues {
  bool SoundMissingTold = false;  // a start without a sound device told so; a device clears it
  bool FirstStartDone = false;    // the first start's question for a name has been answered
  // The file's lines as read, without their line ends: lines the game does not know are
  // written back as they were.
  std::vector<std::string> FileLines;
};

struct GameState {
  // Shell: the loop, activation and device readiness.
  bool QuitRequested = false;
  bool AppActive = false;
  bool DisplayReady = false;
  bool AudioReady = false;
  bool FirstInitPending = true;
  bool Windowed = true;
  // A display form the command line chose for this run: it replaces the settings' form
  // while the game runs, and the settings file keeps its own unless the player switches.
  bool DisplayFormForced = false;
  bool ForcedWindowed = true;
  bool SettingsWindowed = true;  // the form the settings file gave
  bool DimPending = true;
  bool DrawingActive = false;
  FrameLimiter Limiter;

  // Display: the pixel layout every pixel operation follows, the rectangles of the windowed
  // present, the sheets of the blended drawing and the board's backdrop.
  int BitsPerPixel = 32;
  plat::Rect PresentSource;
  plat::Rect PresentDest;
  BlendSheet Sheets[kSheetCount];
  std::vector<uint32_t> BoardBackdrop = std::vector<uint32_t>(kFrameWidth * kFrameHeight);
  std::vector<uint32_t> FrameCopy = std::vector<uint32_t>(kFrameWidth * kFrameHeight);
  FrameCopyChanges FrameCopyChanged;

  // Screens and the screen history (entries 1 ... 15).
  int ScreenId{LoadingScreen};  // changed only by the screen stack's operations
  int8_t ScreenStack[kScreenStackSize + 1] = {};
  int8_t StackTop = 0;
  bool OverButton = false;  // the pointer is over an active element this frame
  PointerLights Lit;
  bool ClickSoundArmed = false;  // the next successful pointer test clicks
  int GameButtonState[4] = {};   // border pause, new game, quit; the rank announcement's OK
  int MenuButtonState[11] = {};  // main-menu buttons; 1 to 6 are choices (2 = chosen)
  int ModeTab[4] = {};           // top-scores tabs 1 ... 3 (2 = chosen)
  int VariantTab[4] = {};
  int DialogButtonState[2] = {};  // Yes, No
  int EndButtonState[2] = {};     // the results' Main menu and Play again
  int OptionButtonState[4] = {};  // Top scores, Credits, OK, the display form
  int HelpButtonState[3] = {};    // OK, Up, Down
  int TopScoresButtonState = 0;   // Back
  int CreditsButtonState = 0;     // OK
  int PlayerButtonState[5] = {};  // the player list's OK, New player, Delete, Up, Down
  int LevelCellState[50] = {};
  int LevelBackButtonState = 0;  // the level grid's Back
  char NewPlayerName[12] = {};   // at most 11 characters
  char CaretText[2] = {};        // the caret glyph (127) or empty, blinking
  // An offered name, shown selected: the first character typed replaces it.
  bool NewPlayerNameSelected = false;
  bool DraggingPlayerKnob = false;
  bool DraggingHelpKnob = false;
  bool DraggingMusicKnob = false;
  bool DraggingEffectsKnob = false;
  // The tick the start screen ended at, while the main menu still ignores the pointer's
  // button (the rest of the click that left it, a double click's second press); -1 after.
  int64_t StartScreenEndTick = -1;
  uint32_t RosterQuestionTick = 0;  // when the full list's question opened

  // Pointer.
  int MouseX = 0;
  int MouseY = 0;

  // Random generator: the state of the linear congruential sequence.
  uint32_t RandomState = 1;

  // Board: the framed grid of cell values and states, and the per-cell companions.
  int Board[kFramedRows][kFramedColumns] = {};
  int CellState[kFramedRows][kFramedColumns] = {};
  int CellX[kBoardSize][kBoardSize] = {};
  int CellY[kBoardSize][kBoardSize] = {};
  int ShakeX[kBoardSize][kBoardSize] = {};
  int ShakeY[kBoardSize][kBoardSize] = {};
  int SlideOffset[kBoardSize][kBoardSize] = {};
  int FallOffset[kBoardSize][kBoardSize] = {};
  int VisitMark[kBoardSize][kBoardSize] = {};
  int WaitingRow[kWaitingRowEntries] = {};  // see rules/BoardGeometry.h

  // Generation parameters of the running level.
  int ColourList[10] = {};  // entries 1 ... 9
  int ColourCount = 0;
  int MaxRunLength = 0;
  int StoneAccumulator = 0;
  double SpecialChance = 0.0;

  // Groups, scoring and the super bonus text.
  int Score = 0;
  int GroupSize = 0;
  int HoverFrame = 0;
  bool SuperBonusShown = false;
  char SuperBonusText[12] = {};
  int SuperBonusX = 0;
  int SuperBonusY = 0;
  int SuperBonusAge = 0;

  // Strategy move accounting.
  int MoveCounter = 0;
  int MovesPerRow = 1;
  int MovesPerRowHundredths = 100;

  // Drop clock, rows and settling.
  int DropStage = 1;
  int StageCountdown = 0;
  int TickBudget = 0;
  int StageStep = 1;
  bool FastDrop = false;
  int TickInterval = 0;
  uint32_t DropTickLast = 0;
  int DropSettle = -1;
  int RowsToClear = 0;
  int RowsLeft = 0;
  bool WarningArmed = true;
  int BoardDropOffset = -1;

  // Game over.
  bool GameOverPending = false;
  int GameOverStage = 0;
  int GameOverLift = 0;

  // Modes, levels and the no-repeat choices of backgrounds and music.
  int GameMode = kAction;
  int Difficulty = 1;
  int CurrentLevel = 1;
  int MusicLevelCounter = 4;
  int RandomBackgroundHistory[kHistorySize] = {};
  int RandomMusicHistory[kHistorySize] = {};
  int CurrentBackground = 0;
  int CurrentMusicTrack = 0;
  uint32_t ClockLast[kFrameClockCount] = {};

  // Specials, the board-cleared bonus and the level-1 hints.
  bool ClearBonusArmed = true;
  bool BonusFlying = false;
  int BonusX = 0;
  int BonusY = 0;
  bool HintTallColumn = false;
  bool HintTallColumnSeen = false;
  bool HintFirstMove = false;
  bool HintFirstMoveShown = false;
  bool HintIdle = false;
  int MissClicks = 0;
  int HintRow = 0;
  int HintCol = 0;
  HintBubble HintShown;

  // Ranks and the end-of-level panels.
  int CurrentRank = 0;
  int PreviousRank = 11;
  bool RankShowing = false;
  int EndPanelStage = 0;
  bool ResultJustEntered = false;
  uint32_t PanelClockStart = 0;
  uint32_t PanelClockNow = 0;
  int ResultPictureShown = kNoResultPicture;  // the end panel's picture in this frame

  // The light of removals over the board, separate from everything the rules use.
  RemovalEffects Effects;

  // Animation frames of the screens.
  int PauseFrame = 0;
  int SparkleFrame = 0;
  int CreditsOffset = 0;
  int HelpScroll = 0;
  int HelpKnobY = 102;

  // Blended drawing and text: glyphs advance by their width - 2 instead of + 2 while set.
  bool TightSpacing = false;

  // Player roster (records 1 ... 50) and the selection.
  int PlayerCount = 0;
  PlayerRecord Players[kMaxPlayers + 1];
  int RosterTop = 0;
  int RosterRow = 0;
  char CurrentPlayerName[kTextField] = {};
  int RosterKnobY = 0;

  // Top scores: tables 1 ... 9.
  ScoreTable ScoreTables[kScoreTableCount + 1];

  // Level parameters: [difficulty 1 ... 3][level 0 ... 99][field 1 ... 12].
  char LevelParams[4][kLevelSlots][kLevelFields + 1][kTextField] = {};

  // Safety of the saved files: a file that exists but could not be read is never written
  // over, and a save that fails is reported once until it works again. Index 0 the roster,
  // 1 ... 9 the score tables, 10 the settings, 11 the window's place, 12 the preferences.
  bool FileUnreadable[kSavedFileCount] = {};
  bool SaveFailing[kSavedFileCount] = {};
  bool SaveFailureUntold[kSavedFileCount] = {};

  // Settings and what start-up counted.
  int Variant = 1;
  int MusicVolume = 0;
  int EffectsVolume = 0;
  int BackgroundCount = 0;
  int MusicTrackCount = 0;
  int LoadingProgress = 0;
  PreferenceValues Prefs;

  // Unchanged frames of the screens that hold them: the inputs of the frame shown, how many
  // of the display's buffers hold it (the flip chain has two), and whether this pass leaves
  // the back buffer as it stands.
  int HeldFrameCopies = 0;
  HeldFrameInputs ShownHeldFrame;
  bool DrawingHeld = false;
  // The last pass left nothing to do before input comes, or before the frame clocks next
  // step what the screen shows: the main loop sleeps for at most RestMs. Or it held a frame
  // that its rules then changed: the next pass, which draws it, starts at once.
  bool RestAfterPass = false;
  uint32_t RestMs = 0;
  bool PassAtOnce = false;

  // Framed-grid access by logical row and column (-1 ... 14, -1 ... 17).
  int& Cell(int row, int column) { return Board[row + 1][column + 1]; }
  int Cell(int row, int column) const { return Board[row + 1][column + 1]; }
  int& State(int row, int column) { return CellState[row + 1][column + 1]; }
  int State(int row, int column) const { return CellState[row + 1][column + 1]; }
};

}  // namespace quellmar
