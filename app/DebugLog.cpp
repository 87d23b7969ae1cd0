#include <cstdio>
#include <string>

#include "app/Game.h"

namespace quellmar {

// "Debug.txt" holds only the last failure: one line, no line end. Every failure ends the
// program, and the player is shown why before it ends, with the picture at fault when a
// picture could not be read.
void Game::LogFailure(int32_t code, const char* message) {
  char line[1000];
  std::snprintf(line, sizeof line, "%d: %s", code, message);
  plat::TextWriter log;
  if (log.Open(P.Files(), "Debug.txt")) {
    log.Write(line);
    log.Commit();
  }
  std::fprintf(stderr, "%s\n", line);
  std::string text = line;
  if (!P.LastUndecodedPicture().empty()) {
    text = P.LastUndecodedPicture() + ": the picture is missing or damaged (" + line + ")";
  }
  P.MessageBox(text.c_str(), "Fatal error", plat::MB_ICONSTOP);
  FatalError();
}

}  // namespace quellmar
