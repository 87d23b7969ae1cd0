// Each board frame starts FrameCopy afresh as the clean board picture, putting back only the
// rows the drawing since the last start wrote. With the game's own pictures: after pieces
// drawn anywhere (clipped at every edge of the frame, several in one column), after whole
// play frames, and after a new level background, FrameCopy must equal the backdrop again,
// in both pixel layouts.
#include <gtest/gtest.h>

#include <vector>

#include "blend/FrameCopy.h"
#include "blend/Sheets.h"
#include "blend/SpriteCopy.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class FrameCopyResetTest : public GameFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, GetParam());
    LoadLevels("1;50;9;3;0;3;0,1,2,3;0;0;800;4;0;0;25;\n");
    ResetFrameCopy(s);
  }

  // A whole gem piece kept in FrameCopy, with its top left corner at (x, y).
  void DrawKeptGem(int x, int y) {
    LockedBackBuffer screen(*game);
    ASSERT_TRUE(screen.Ready());
    screen.Draw({.sheet = &s.Sheets[GemSheet],
                 .width = kSpriteSize,
                 .height = kSpriteSize,
                 .screenX = x,
                 .screenY = y,
                 .skipAlpha = game->AlphaBlank(GemSheet),
                 .reference = game->AlphaReference(GemSheet),
                 .backdrop = BackdropSource::BoardBackdrop,
                 .keepInFrameCopy = true});
  }

  // The first column where FrameCopy and the backdrop differ, or -1.
  int FirstDifferingColumn() const {
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) {
        const size_t at = static_cast<size_t>(x) * kFrameHeight + y;
        if (s.FrameCopy[at] != s.BoardBackdrop[at]) return x;
      }
    }
    return -1;
  }
};

TEST_P(FrameCopyResetTest, PiecesDrawnAnywhereAreAllPutBack) {
  struct Place {
    int x, y;
  };
  const struct {
    const char* name;
    std::vector<Place> pieces;
  } kCases[] = {
      {"one piece on the board", {{250, 100}}},
      {"cut by the left and top edges", {{-12, -7}}},
      {"cut by the right and bottom edges", {{625, 466}}},
      {"two apart in the same columns", {{300, 0}, {300, 440}}},
      {"overlapping in part", {{400, 200}, {415, 180}, {385, 215}}},
      {"the waiting row's place above the board", {{190, 2}, {220, 2}, {580, 2}}},
  };
  for (const auto& c : kCases) {
    for (const Place& p : c.pieces) DrawKeptGem(p.x, p.y);
    ASSERT_NE(FirstDifferingColumn(), -1) << c.name << ": the pieces were kept in FrameCopy";
    ResetFrameCopy(s);
    EXPECT_EQ(FirstDifferingColumn(), -1) << c.name;
  }
}

TEST_P(FrameCopyResetTest, EachPlayFrameStartsFromTheCleanBoard) {
  StartPlaying(kAction);
  for (int frame = 0; frame < 40; ++frame) {
    RunFrame();
    if (frame % 10 == 3) Click(CellCenterX(frame % kBoardSize), CellCenterY(12));
    ResetFrameCopy(s);
    ASSERT_EQ(FirstDifferingColumn(), -1) << "after frame " << frame;
  }
}

TEST_P(FrameCopyResetTest, ANewLevelBackgroundIsTakenWhole) {
  StartPlaying(kAction);
  game->LoadLevelBackground(1);
  RunFrames(2);
  const std::vector<uint32_t> before = s.BoardBackdrop;
  game->LoadLevelBackground(2);
  ASSERT_NE(s.BoardBackdrop, before) << "the two backgrounds differ";
  ResetFrameCopy(s);
  EXPECT_EQ(FirstDifferingColumn(), -1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FrameCopyResetTest, ::testing::Values(true, false),
                         [](const auto& layout) {
                           return layout.param ? "Window32" : "FullScreen16";
                         });

}  // namespace
}  // namespace quellmar
