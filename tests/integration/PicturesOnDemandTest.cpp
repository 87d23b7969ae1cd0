// The large pictures that one screen alone shows are not held from the start: each is
// decoded, as the other pictures are, when its screen first draws it, and let go once its
// screen has left the screen stack. What the loading keeps of the other pictures is bounded,
// as the game's peak memory on a 4K desktop depends on it.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "display/ImageTable.h"
#include "display/PicturesOnDemand.h"
#include "platform/sdl/PictureDecoding.h"
#include "screens/ScreenIds.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class PicturesOnDemandTest : public GameFixture {
 protected:
  // The pixels as the loading would decode them from the game's file.
  void ExpectDecodedFromItsFile(int imageId, int bitsPerPixel) {
    const plat::Surface* held = game->Image(imageId);
    ASSERT_NE(held, nullptr) << imageId << " is not decoded";
    std::unique_ptr<plat::Surface> file =
        plat::DecodeImageFile(platform.Files().Resolve(kImageTable[imageId]), bitsPerPixel);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(held->BitsPerPixel(), bitsPerPixel) << imageId;
    ASSERT_EQ(held->Width(), file->Width());
    ASSERT_EQ(held->Height(), file->Height());
    for (int y = 0; y < file->Height(); ++y) {
      for (int x = 0; x < file->Width(); ++x) {
        ASSERT_EQ(held->Pixel(x, y), file->Pixel(x, y)) << imageId << " at " << x << "," << y;
      }
    }
  }
  // From the main menu to the screen, drawn once.
  void Show(int screen) {
    game->ReturnToMainMenu();
    game->PushScreen(screen);
    RunFrame();
  }
  size_t HeldPictureBytes() {
    size_t bytes = 0;
    for (int id = 0; id < kImageCount; ++id) {
      if (const plat::Surface* picture = game->Image(id)) {
        bytes += static_cast<size_t>(picture->Pitch()) * static_cast<size_t>(picture->Height());
      }
    }
    return bytes;
  }
};

TEST_F(PicturesOnDemandTest, EachIsDecodedWhenItsScreenDrawsItAndLetGoWhenTheScreenHasGone) {
  OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
  ASSERT_FALSE(s.QuitRequested);
  for (const PictureOnDemand& picture : kPicturesOnDemand) {
    EXPECT_EQ(game->Image(picture.image), nullptr) << picture.image << " held from the start";
  }
  const PictureOnDemand* before = nullptr;
  for (const PictureOnDemand& picture : kPicturesOnDemand) {
    SCOPED_TRACE(picture.screen);
    Show(picture.screen);
    ExpectDecodedFromItsFile(picture.image, 32);
    // A dialog over the screen keeps its picture: the screen is drawn again after it.
    game->PushScreen(NewGameDialog);
    RunFrame();
    Show(picture.screen);
    EXPECT_NE(game->Image(picture.image), nullptr);
    if (before != nullptr) {
      EXPECT_EQ(game->Image(before->image), nullptr) << "still held after its screen left";
    }
    before = &picture;
  }
}

// A new display form loads the pictures anew in its own layout; a picture on demand drawn
// before is decoded again in the new one.
TEST_F(PicturesOnDemandTest, ANewDisplayFormDecodesThemInItsLayout) {
  OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
  Show(HelpScreen);
  ASSERT_NE(game->Image(HelpTextImage), nullptr);
  game->SwitchDisplayMode();
  ASSERT_FALSE(s.QuitRequested);
  ASSERT_EQ(s.BitsPerPixel, 16);
  RunFrame();
  ExpectDecodedFromItsFile(HelpTextImage, 16);
}

// Bounds of what the loading holds (the pictures kept whole, the sheets' sources let go)
// in each form. On a 4K desktop the window's shared image (19.7 MB; 33 MB in full screen)
// and the libraries (13 MB) leave little for the heap under a 64 MB peak: every picture
// held from the start counts against it. The bounds are the pictures held today (19.2 and
// 9.6 MiB) rounded up to the next MiB, less than the smallest picture on demand above
// them: a picture on demand held from the start again fails here.
TEST_F(PicturesOnDemandTest, TheLoadingHoldsNoMoreThanItsBoundInEitherForm) {
  struct Case {
    bool windowed;
    size_t bound;
  } cases[] = {{true, 20u << 20}, {false, 10u << 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowed ? "window" : "full screen");
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, c.windowed);
    ASSERT_FALSE(s.QuitRequested);
    EXPECT_LE(HeldPictureBytes(), c.bound) << HeldPictureBytes();
  }
}

}  // namespace
}  // namespace quellmar
