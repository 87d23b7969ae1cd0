// The signals with which a desktop session ends a program reach the game as its ordinary
// close, so that it saves; those that come of a closed pipe or a file-size limit end
// nothing (the save that met them fails, and is told, instead).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/SdlPlatform.h"
#include "support/TempFolder.h"

namespace quellmar {
namespace {

// How a child that ran the SDL platform and was sent the signal ended: 0 it heard a close,
// 1 it went on without one, 128 + the signal when the signal ended it.
int ChildSentSignal(const std::string& root, int signal) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<plat::SdlPlatform> platform = plat::SdlPlatform::Create(root);
    if (platform == nullptr) _exit(2);
    raise(signal);
    plat::Message message;
    bool closed = false;
    while (!closed && platform->GetMessage(message)) closed = message.message == plat::WM_CLOSE;
    platform.reset();
    _exit(closed ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(EndSignalsTest, ASessionsEndClosesTheGameAndAClosedPipeEndsNothing) {
  struct Case {
    const char* name;
    int signal;
    int ending;  // as ChildSentSignal tells it
  };
  const Case cases[] = {
      {"hang-up", SIGHUP, 0},      {"interrupt", SIGINT, 0},        {"termination", SIGTERM, 0},
      {"closed pipe", SIGPIPE, 1}, {"file-size limit", SIGXFSZ, 1},
  };
  const std::string root = MakeTempGameFolder();
  for (const Case& c : cases) EXPECT_EQ(ChildSentSignal(root, c.signal), c.ending) << c.name;
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace quellmar
