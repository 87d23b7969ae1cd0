// One game on the headless platform for a whole fuzzing run, in its own temporary folder
// (in memory where the system offers one): each input gets a fresh state, as a new run of
// the program starts with, but no new folder, platform or sound bank, so that a reader is
// fuzzed at thousands of inputs a second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/Game.h"
#include "platform/headless/HeadlessPlatform.h"

namespace quellmar {

class FuzzGame {
 public:
  // The one game of the run.
  static FuzzGame& Get();
  ~FuzzGame();

  // A fresh state for the next input; the Data folder keeps only the level files.
  GameState& Reset();
  void WriteFile(const char* gamePath, const uint8_t* data, size_t size);
  std::string ReadFile(const char* gamePath) const;
  void RemoveFile(const char* gamePath);

  std::string root;
  std::unique_ptr<plat::HeadlessPlatform> platform;
  std::unique_ptr<GameState> state;
  std::unique_ptr<Game> game;

 private:
  FuzzGame();
  void StartGame();  // a new platform, without the records of earlier inputs
};

// Made when an input's run starts: when the run ends, on whichever path, the game in progress
// it left must write and read back as it was.
class MatchReadsBackAtEnd {
 public:
  explicit MatchReadsBackAtEnd(const GameState& state) : state_(state) {}
  ~MatchReadsBackAtEnd();
  MatchReadsBackAtEnd(const MatchReadsBackAtEnd&) = delete;
  MatchReadsBackAtEnd& operator=(const MatchReadsBackAtEnd&) = delete;

 private:
  const GameState& state_;
};

}  // namespace quellmar
