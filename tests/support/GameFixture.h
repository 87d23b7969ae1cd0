// A game on the headless platform in a fresh temporary folder, with helpers to lay out
// boards, write data files, click and run frames.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "app/Game.h"
#include "audio/SoundFiles.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/ButtonTable.h"

namespace quellmar {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;
  // Whatever state a test leaves, its game in progress writes and reads back as it was.
  void TearDown() override;

  // Board rows as text, the last string the bottom row (13); rows not given are empty.
  // '.' empty, '0'-'6' gems, '#' stone, 'A'-'G' colour removers of colours 0-6,
  // '*' area bomb, 'x' and 'y' the plain specials.
  void SetBoard(std::initializer_list<const char*> bottomRows);
  std::string BoardRow(int row) const;
  int CountCells(int value) const;

  // A file below the game folder, named the game's way ("Data\easy.txt").
  void WriteFile(const char* gamePath, const std::string& content);
  std::string ReadFile(const char* gamePath);

  // One level parameter line for every level of every difficulty, loaded into the table.
  void LoadLevels(const std::string& line);

  // Input through the window procedure, in the messages the platform builds for it.
  // The pointer moved, with the left button held if it was pressed and not yet released.
  void MoveMouse(int x, int y);
  void Click(int x, int y);
  // The pointer moved to (x, y), then the left button pressed or released there.
  void Press(int x, int y);
  void Release(int x, int y);
  // The wheel turned by this many notches, away from the player when positive.
  void Wheel(int notches);
  // A key pressed (a virtual-key code), with Alt held or as an auto-repeat of a held key.
  void Key(int virtualKey, bool altHeld = false, bool autoRepeat = false);
  // Text typed, in UTF-8.
  void Type(const char* text);
  // The centre of a button of the game's button table.
  static int CenterX(int button) {
    return (kButtonTable[button].left + kButtonTable[button].right) / 2;
  }
  static int CenterY(int button) {
    return (kButtonTable[button].top + kButtonTable[button].bottom) / 2;
  }
  // The pixel centre of a board cell during play.
  static int CellCenterX(int column) { return 190 + 30 * column + 15; }
  static int CellCenterY(int row) { return 30 + 30 * row + 15 - 1; }

  // Advances the clock by frameMs, dispatches due messages and runs one frame update.
  void RunFrame(uint32_t frameMs = 10);
  void RunFrames(int count, uint32_t frameMs = 10);
  // Runs frames until the predicate holds or the limit is reached; true if it held.
  template <typename Predicate>
  bool RunUntil(Predicate done, int maxFrames, uint32_t frameMs = 10) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      RunFrame(frameMs);
    }
    return done();
  }

  // A fresh state and game on the same platform, as a new run of the program finds them.
  void RestartProcess();

  // The display of a first start in the given form, without sound; no pictures are loaded
  // yet (the loading screen would load them).
  void OpenDisplay(bool windowed);

  // The pictures of a built game folder, copied into this test's folder.
  void CopyPictures(const std::string& gameFolder);

  // A fresh run with the built game folder's pictures, active, its display open in the given
  // form and every picture loaded.
  void OpenDisplayWithPictures(const std::string& gameFolder, bool windowed);

  // A sound device for the game and every sound loaded, so that what plays can be counted.
  void OpenSound();

  // The game screen in play, with the board in place and no row settling.
  void EnterPlayScreen();

  // Starts a level in the given mode as the main menu does, and runs the intro to play.
  void StartPlaying(int mode, int level = 1);

  int PlayCount(const char* path) const {
    return platform.CountSoundOps(path, plat::SoundOp::Play);
  }
  int Clicks() const { return PlayCount(kSoundFiles[ClickSound]); }

  std::string root;
  plat::HeadlessPlatform platform;
  bool leftButtonHeld = false;
  std::unique_ptr<GameState> state;
  std::unique_ptr<Game> game;
  GameState& s;
};

}  // namespace quellmar
