#include <cstdio>

#include "app/Game.h"

namespace quellmar {

// "Debug.txt" holds only the last failure: one line, no line end. Every failure ends the
// program.
void Game::LogFailure(int32_t code, const char* message) {
  char line[1000];
  std::snprintf(line, sizeof line, "%d: %s", code, message);
  plat::TextWriter log;
  if (log.Open(P.Files(), "Debug.txt")) {
    log.Write(line);
    log.Commit();
  }
  std::fprintf(stderr, "%s\n", line);
  FatalError();
}

}  // namespace quellmar
