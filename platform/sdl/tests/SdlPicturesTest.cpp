// The SDL platform's pictures: the game's own decode, and a picture that cannot be decoded
// is kept by name for the failure report until the next one decodes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "display/ImageTable.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

struct PictureCase {
  const char* gamePath;
  bool jpeg;
  bool decodes;
};

TEST(SdlPicturesTest, TheLastUndecodedPictureIsNamedUntilAPictureDecodes) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<plat::SdlPlatform> platform = plat::SdlPlatform::Create(QUELLMAR_GAME_DIR);
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->LastUndecodedPicture(), "");
  const PictureCase cases[] = {
      {quellmar::kImageTable[1], false, true}, {"Images\\None.bmp", false, false},
      {"Images\\Start\\1.jpg", true, true},    {"Images\\Start\\None.jpg", true, false},
      {quellmar::kImageTable[1], false, true},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.gamePath);
    const std::unique_ptr<plat::Surface> picture =
        c.jpeg ? platform->LoadJpeg(c.gamePath, 32) : platform->LoadBmp(c.gamePath, 32);
    EXPECT_EQ(picture != nullptr, c.decodes);
    EXPECT_EQ(platform->LastUndecodedPicture(),
              c.decodes ? "" : platform->Files().Resolve(c.gamePath));
  }
}

}  // namespace
