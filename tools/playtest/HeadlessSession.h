// One game on the headless platform, played the way a player plays it: pointer moves,
// presses and releases go through the window procedure, and frames run on a virtual clock.
// The playtest, the Puzzle tools and the integration tests all drive the game through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Game.h"
#include "platform/headless/HeadlessPlatform.h"

namespace quellmar::playtest {

class HeadlessSession {
 public:
  // 34 ms is one frame at the game's base rate of 29 frames per second.
  static constexpr uint32_t kBaseFrameMs = 34;

  // gameFolder holds the Data folder the game reads its level files and layouts from.
  // The frame factor follows frameMs, so the board moves at the same speed in time.
  HeadlessSession(const std::string& gameFolder, uint32_t seed, uint32_t frameMs = kBaseFrameMs);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  GameState& State() { return *state_; }
  const GameState& State() const { return *state_; }
  Game& GetGame() { return *game_; }
  plat::HeadlessPlatform& Platform() { return platform_; }
  uint32_t NowMs() { return platform_.GetTickCount(); }

  // Reads the level files and starts the level from the main menu with a score of 0, then
  // runs the intro. False when play has not begun after the intro's time.
  bool StartLevel(int mode, int difficulty, int level);

  // Advances the clock by one frame, delivers due messages and runs the frame update.
  void RunFrame();
  void MoveMouse(int x, int y);
  // The pointer moves there, one frame lets the hover mark what lies under it, then the
  // button goes down and up.
  void ClickAt(int x, int y);
  void PressAndRelease(int x, int y);
  void ClickCell(int row, int column) { ClickAt(CellCenterX(column), CellCenterY(row)); }
  // Clicks the OK button of the rank announcement, as a player does to play on.
  void AnswerRankAnnouncement() { ClickAt(400, 316); }

  // No piece is falling or sliding, none hangs over an empty cell and none is being removed.
  bool BoardStill() const;
  // Runs frames until the board is still and a whole frame has changed nothing on it, or
  // until stop() holds; false when neither happened within maxFrames.
  template <typename Stop>
  bool RunUntilAtRest(int maxFrames, Stop stop) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (stop()) return true;
      if (RunFrameAndCompare()) return true;
    }
    return stop();
  }
  bool RunUntilAtRest(int maxFrames) {
    return RunUntilAtRest(maxFrames, [] { return false; });
  }

  // The pixel centre of a board cell while the board is in place.
  static int CellCenterX(int column) { return 190 + 30 * column + 15; }
  static int CellCenterY(int row) { return 30 + 30 * row + 15 - 1; }

 private:
  // Runs one frame; true when the board was still before it and the frame changed nothing.
  bool RunFrameAndCompare();

  plat::HeadlessPlatform platform_;
  std::unique_ptr<GameState> state_;
  std::unique_ptr<Game> game_;
  uint32_t frameMs_;
};

}  // namespace quellmar::playtest
