/*
 * Sets up a game on a test platform with a temporary folder, and drives it as a player would.
 * Input helpers post messages and dispatch them at once, while game time moves only through
 * RunFrame, so a test decides exactly what happens between two frames. Boards are written and read
 * as text, through CellValue and CellChar. Tests share the state through s, which must stay valid
 * even when RestartProcess replaces the game.
 */
#include "support/GameFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "persist/LevelParams.h"
#include "persist/MatchFile.h"
#include "support/TempFolder.h"

namespace quellmar {

namespace {

// A character it does not know, the dot included, gives an empty cell.
int CellValue(char c) {
  if (c >= '0' && c <= '6') return c - '0';
  if (c >= 'A' && c <= 'G') return kFirstRemover + (c - 'A');
  switch (c) {
    case '#': return kStone;
    case '*': return kAreaBomb;
    case 'x': return 16;
    case 'y': return 17;
    default: return kEmpty;
  }
}

// The way back from CellValue. A value without a character of its own shows as '?', so it cannot
// pass for an empty cell in a comparison.
char CellChar(int value) {
  if (value >= 0 && value <= 6) return static_cast<char>('0' + value);
  if (value >= kFirstRemover && value < kAreaBomb) return static_cast<char>('A' + value - 8);
  switch (value) {
    case kStone: return '#';
    case kAreaBomb: return '*';
    case 16: return 'x';
    case 17: return 'y';
    case kEmpty: return '.';
    default: return '?';
  }
}

}  // namespace

GameFixture::GameFixture()
    : root(MakeTempGameFolder()),
      platform(root),
      state(std::make_unique<GameState>()),
      game(std::make_unique<Game>(*state, platform)),
      s(*state) {
  // Every test but those of the first start plays with the first start's question answered.
  WriteFile("Data\\Preferences.txt", "first-start-done = true\n");
  // The file serves tests that load the settings, this field those that do not.
  s.Prefs.FirstStartDone = true;
  // A fixed seed makes the random choices repeat from run to run.
  game->SeedRandom(1);
  s.AudioReady = true;
  game->LoadAllSounds();
  s.StackTop = 1;
  s.ScreenStack[1] = MainMenu;
  s.ScreenId = MainMenu;
  s.AppActive = true;
  // An empty board inside its frame.
  s.GameMode = kAction;
  game->ResetCellPositions();
  SetBoard({});
}

GameFixture::~GameFixture() {
  // The game holds a reference to the state and the platform, so it goes first, and its folder
  // after it.
  game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

// Runs after each test, so whatever state a test ends in also checks that a match survives being
// written and read.
void GameFixture::TearDown() {
  const std::string written = WriteMatch(s.CurrentMatch());
  Match read;
  ASSERT_TRUE(ReadMatch(written, read)) << "the game in progress was not read back";
  EXPECT_TRUE(read == s.CurrentMatch()) << "the game in progress read back differs";
}

void GameFixture::SetBoard(std::initializer_list<const char*> bottomRows) {
  for (auto& row : s.Board) {
    // Blocks the whole array first; the loop over the playing cells then empties those and leaves
    // the border blocked as a frame.
    for (int& cell : row) cell = kBlocked;
  }
  for (auto& row : s.CellState) {
    for (int& cell : row) cell = 0;
  }
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      s.Cell(r, c) = kEmpty;
      s.FallOffset[r][c] = 0;
      s.SlideOffset[r][c] = 0;
    }
  }
  // The last text lands on the bottom row: two texts fill rows kBoardSize - 2 and kBoardSize - 1.
  // More than kBoardSize texts would start at a negative row.
  int row = kBoardSize - static_cast<int>(bottomRows.size());
  for (const char* text : bottomRows) {
    // A text shorter than the board leaves the rest of its row empty.
    for (int c = 0; c < kBoardSize && text[c] != '\0'; ++c) s.Cell(row, c) = CellValue(text[c]);
    ++row;
  }
}

std::string GameFixture::BoardRow(int row) const {
  std::string text;
  for (int c = 0; c < kBoardSize; ++c) text += CellChar(s.Cell(row, c));
  return text;
}

int GameFixture::CountCells(int value) const {
  int count = 0;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) count += s.Cell(r, c) == value;
  }
  return count;
}

void GameFixture::WriteFile(const char* gamePath, const std::string& content) {
  std::string path = platform.Files().Resolve(gamePath);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A missing file reads as an empty string, just like an empty one.
std::string GameFixture::ReadFile(const char* gamePath) {
  std::ifstream file(platform.Files().Resolve(gamePath), std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// All three difficulties get the same line, so a test need not care which one is set.
void GameFixture::LoadLevels(const std::string& line) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    WriteFile(LevelParamsFile(difficulty), line);
  }
  game->LoadLevelParams();
}

void GameFixture::MoveMouse(int x, int y) {
  platform.Post(plat::MouseMoveMessage(x, y, leftButtonHeld));
  platform.DispatchPending();
}

void GameFixture::Press(int x, int y) {
  MoveMouse(x, y);
  platform.Post(plat::LeftButtonMessage(true, x, y));
  // Set after the move to the spot, so only later moves count as dragging.
  leftButtonHeld = true;
  platform.DispatchPending();
}

void GameFixture::Release(int x, int y) {
  MoveMouse(x, y);
  platform.Post(plat::LeftButtonMessage(false, x, y));
  leftButtonHeld = false;
  platform.DispatchPending();
}

void GameFixture::Click(int x, int y) {
  MoveMouse(x, y);
  RunFrame();  // the hover marks the group under the pointer
  // Press and release are dispatched together, with no frame between them; use Press and Release
  // to run frames while the button is held.
  platform.Post(plat::LeftButtonMessage(true, x, y));
  platform.Post(plat::LeftButtonMessage(false, x, y));
  leftButtonHeld = false;
  platform.DispatchPending();
}

void GameFixture::Wheel(int notches) {
  for (const plat::Message& m : plat::WheelMessages(notches)) platform.Post(m);
  platform.DispatchPending();
}

void GameFixture::Key(int virtualKey, bool altHeld, bool autoRepeat) {
  platform.Post(plat::KeyDownMessage(virtualKey, altHeld, autoRepeat));
  platform.DispatchPending();
}

void GameFixture::Type(const char* text) {
  for (const plat::Message& m : plat::CharMessages(text)) platform.Post(m);
  platform.DispatchPending();
}

void GameFixture::RestartProcess() {
  game.reset();
  // The state is rebuilt at the same address, which keeps s valid. The platform and the files in
  // the folder stay, as they would across a real restart.
  std::destroy_at(state.get());
  std::construct_at(state.get());
  s.Prefs.FirstStartDone = true;  // as loading the settings finds it in the preferences
  game = std::make_unique<Game>(*state, platform);
}

void GameFixture::OpenDisplay(bool windowed) {
  s.Windowed = windowed;
  s.FirstInitPending = true;
  s.ScreenId = LoadingScreen;
  // Opens the display without sound; OpenSound makes audio available again.
  platform.SetAudioAvailable(false);
  platform.CreateGameWindow(windowed);
  game->InitGraphicsAndSound();
}

void GameFixture::CopyPictures(const std::string& gameFolder) {
  std::filesystem::copy(
      gameFolder + "/Images", root + "/Images",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void GameFixture::OpenDisplayWithPictures(const std::string& gameFolder, bool windowed) {
  RestartProcess();
  CopyPictures(gameFolder);
  // The restart discarded what the constructor had set, so this is set again.
  s.AppActive = true;
  OpenDisplay(windowed);
  game->LoadAllImages();
}

void GameFixture::OpenSound() {
  platform.SetAudioAvailable(true);
  s.AudioReady = game->InitAudio();
  game->LoadAllSounds();
}

// Sets the state directly and runs no frame, whereas StartPlaying goes through the level intro.
void GameFixture::EnterPlayScreen() {
  s.ScreenId = PlayScreen;
  s.StackTop = 1;
  s.ScreenStack[1] = PlayScreen;
  s.BoardDropOffset = -1;
  s.DropSettle = -1;
  s.CurrentRank = 11;
}

void GameFixture::RunFrame(uint32_t frameMs) {
  // The clock moves first, so messages and the update both see the new time.
  platform.AdvanceMs(frameMs);
  platform.DispatchPending();
  game->FrameUpdate();
}

void GameFixture::RunFrames(int count, uint32_t frameMs) {
  for (int i = 0; i < count; ++i) RunFrame(frameMs);
}

void GameFixture::StartPlaying(int mode, int level) {
  s.GameMode = mode;
  game->PushScreen(LevelIntro);
  game->StartGame(level);
  // A failed ASSERT leaves only this function; the calling test carries on.
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == PlayScreen; }, 100));
}

}  // namespace quellmar
