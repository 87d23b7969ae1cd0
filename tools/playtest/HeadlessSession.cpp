/*
 * Runs one game without a window: mouse input is posted as messages to the headless platform and
 * dispatched at once, and RunFrame moves the clock by a fixed amount. StartLevel leads from the
 * main menu through the intro into play. The stillness checks let callers wait for the board to
 * settle.
 */
#include "tools/playtest/HeadlessSession.h"

#include <cstring>

#include "rules/BoardGeometry.h"

namespace quellmar::playtest {

HeadlessSession::HeadlessSession(const std::string& gameFolder, uint32_t seed, uint32_t frameMs)
    : platform_(gameFolder),
      state_(std::make_unique<GameState>()),
      game_(std::make_unique<Game>(*state_, platform_)),
      frameMs_(frameMs) {
  game_->SeedRandom(seed);
  GameState& s = *state_;
  // Frames of 34 ms give a factor of 0.986, about one base step, and frames of 10 ms give 0.29.
  s.Limiter.StepFactor = static_cast<float>(frameMs) * 29.0f / 1000.0f;
  s.AppActive = true;
  game_->ReturnToMainMenu();
}

HeadlessSession::~HeadlessSession() = default;

bool HeadlessSession::StartLevel(int mode, int difficulty, int level) {
  GameState& s = *state_;
  game_->LoadLevelParams();
  s.GameMode = mode;
  s.Difficulty = difficulty;
  game_->ReturnToMainMenu();
  game_->PushScreen(LevelIntro);
  game_->StartGame(level);
  // The board rises in 30 frames; play begins on the next.
  for (int frame = 0; frame < 40 && s.ScreenId == LevelIntro; ++frame) RunFrame();
  // False both when the intro outlasts the 40 frames and when it led to some other screen.
  return s.ScreenId == PlayScreen;
}

void HeadlessSession::RunFrame() {
  // The clock moves first, so messages that fall due within this frame are delivered before the
  // update.
  platform_.AdvanceMs(frameMs_);
  platform_.DispatchPending();
  game_->FrameUpdate();
}

void HeadlessSession::MoveMouse(int x, int y) {
  platform_.Post(plat::WM_MOUSEMOVE, 0, plat::MakeMouseParam(x, y));
  platform_.DispatchPending();
}

void HeadlessSession::ClickAt(int x, int y) {
  MoveMouse(x, y);
  RunFrame();
  PressAndRelease(x, y);
}

void HeadlessSession::PressAndRelease(int x, int y) {
  platform_.Post(plat::WM_LBUTTONDOWN, 1, plat::MakeMouseParam(x, y));
  platform_.Post(plat::WM_LBUTTONUP, 0, plat::MakeMouseParam(x, y));
  platform_.DispatchPending();
}

bool HeadlessSession::BoardStill() const {
  const GameState& s = *state_;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      int value = s.Cell(row, column);
      if (s.FallOffset[row][column] != 0 || s.SlideOffset[row][column] != 0) return false;
      if (s.State(row, column) >= kFirstRemovalFrame) return false;
      if (value != kEmpty && s.Cell(row + 1, column) == kEmpty) return false;
    }
  }
  return true;
}

bool HeadlessSession::RunFrameAndCompare() {
  bool stillBefore = BoardStill();
  int before[kFramedRows][kFramedColumns];
  std::memcpy(before, state_->Board, sizeof before);
  RunFrame();
  // Equal cells alone are not enough: a piece can change its fall or slide offset while its cell
  // value stays the same, so both sides of the frame must be still.
  return stillBefore && BoardStill() && std::memcmp(before, state_->Board, sizeof before) == 0;
}

}  // namespace quellmar::playtest
