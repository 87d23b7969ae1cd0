// A game on the headless platform in its own temporary folder, for fuzzing the file readers:
// write the fuzzer's bytes as a data file, then let the game read it.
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
  FuzzGame();
  ~FuzzGame();
  void WriteFile(const char* gamePath, const uint8_t* data, size_t size);

  std::string root;
  plat::HeadlessPlatform platform;
  std::unique_ptr<GameState> state;
  std::unique_ptr<Game> game;
};

}  // namespace quellmar
