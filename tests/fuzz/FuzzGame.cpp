#include "FuzzGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "persist/MatchFile.h"

namespace quellmar {

namespace {

// Saves sync every file they write; in a memory-backed folder that costs next to nothing.
std::string MakeFuzzFolder() {
  for (const char* base : {"/dev/shm", "/tmp"}) {
    std::string pattern = std::string(base) + "/quellmar-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) {
      std::filesystem::create_directories(pattern + "/Data");
      return pattern;
    }
  }
  std::abort();
}

}  // namespace

FuzzGame& FuzzGame::Get() {
  static FuzzGame fuzz;
  return fuzz;
}

FuzzGame::FuzzGame() : root(MakeFuzzFolder()), state(std::make_unique<GameState>()) { StartGame(); }

void FuzzGame::StartGame() {
  game.reset();
  platform = std::make_unique<plat::HeadlessPlatform>(root);
  game = std::make_unique<Game>(*state, *platform);
  // Streams for every sound slot, so that the volumes read reach the streams.
  game->InitAudio();
  game->LoadAllSounds();
}

FuzzGame::~FuzzGame() {
  game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

// A new state is mostly plain arrays, copied in one go; its two frame-sized pixel buffers,
// which no reader touches, are kept instead of being built anew for every input.
GameState& FuzzGame::Reset() {
  static const GameState fresh = [] {
    GameState start;
    start.BoardBackdrop.clear();
    start.BoardBackdrop.shrink_to_fit();
    start.FrameCopy.clear();
    start.FrameCopy.shrink_to_fit();
    return start;
  }();
  std::vector<uint32_t> backdrop = std::move(state->BoardBackdrop);
  std::vector<uint32_t> frame = std::move(state->FrameCopy);
  *state = fresh;
  state->BoardBackdrop = std::move(backdrop);
  state->FrameCopy = std::move(frame);
  platform->ClearSoundCalls();
  // A box the last input raised stays in the platform's record; a new platform lets it go,
  // so that the fuzzer's leak check does not find it.
  if (!platform->MessageBoxes().empty()) StartGame();
  state->AudioReady = true;
  game->SeedRandom(1);
  return *state;
}

void FuzzGame::WriteFile(const char* gamePath, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(platform->Files().Resolve(gamePath).c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

std::string FuzzGame::ReadFile(const char* gamePath) const {
  std::string content;
  std::FILE* file = std::fopen(platform->Files().Resolve(gamePath).c_str(), "rb");
  if (file == nullptr) return content;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    content.append(buffer, got);
  std::fclose(file);
  return content;
}

void FuzzGame::RemoveFile(const char* gamePath) {
  std::remove(platform->Files().Resolve(gamePath).c_str());
}

MatchReadsBackAtEnd::~MatchReadsBackAtEnd() {
  Match read;
  if (!ReadMatch(WriteMatch(state_.CurrentMatch()), read)) __builtin_trap();
  if (!(read == state_.CurrentMatch())) __builtin_trap();
}

}  // namespace quellmar
