// The SDL platform keeps a window's size and place before the window goes, and says when that
// file could not be saved, so that the game tells the player as it does of any failed save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/SdlPlatform.h"
#include "support/TempFolder.h"

namespace quellmar {
namespace {

namespace fs = std::filesystem;

TEST(WindowPlaceSaveTest, AWindowThatCannotKeepItsPlaceSaysSo) {
  struct Case {
    const char* name;
    bool windowed;
    bool blocked;  // a folder stands where the window-place file goes
    bool kept;
  };
  const Case cases[] = {
      {"a window", true, false, true},
      {"a window, the file blocked", true, true, false},
      {"full screen, nothing to keep", false, true, true},
  };
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const Case& c : cases) {
    const std::string root = MakeTempGameFolder();
    const std::string place = root + "/Data/Window.txt";
    if (c.blocked) fs::create_directories(place + "/inside");
    std::unique_ptr<plat::SdlPlatform> platform = plat::SdlPlatform::Create(root);
    ASSERT_NE(platform, nullptr);
    platform->CreateGameWindow(c.windowed);
    ASSERT_NE(platform->Window(), nullptr) << c.name;
    EXPECT_EQ(platform->KeepWindowPlace(), c.kept) << c.name;
    platform->DestroyGameWindow();
    EXPECT_EQ(fs::is_regular_file(place), c.windowed && !c.blocked) << c.name;
    platform.reset();
    fs::remove_all(root);
  }
}

}  // namespace
}  // namespace quellmar
