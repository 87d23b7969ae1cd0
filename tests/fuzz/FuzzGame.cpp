#include "FuzzGame.h"

#include "support/TempFolder.h"

#include <cstdio>
#include <filesystem>

namespace quellmar {


FuzzGame::FuzzGame()
    : root(MakeTempGameFolder()),
      platform(root),
      state(std::make_unique<GameState>()),
      game(std::make_unique<Game>(*state, platform)) {
  game->SeedRandom(1);
}

FuzzGame::~FuzzGame() {
  game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

void FuzzGame::WriteFile(const char* gamePath, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(platform.Files().Resolve(gamePath).c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace quellmar
