// Level 1's hint bubbles never cover each other: whichever hints are due, one bubble is drawn a
// frame, and the tall-column warning wins over the others.

#include <gtest/gtest.h>

#include <array>

#include "blend/Sheets.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kBubbleKinds = 3;

class HintPrecedenceTest : public GameFixture {
 protected:
  // A bubble sheet whose three bubbles are solid and told apart by colour alone.
  void GiveBubblesTheirOwnColours() {
    BlendSheet& sheet = s.Sheets[HintBubbleSheet];
    sheet.Width = sheet.AlphaWidth = 200;
    sheet.Height = sheet.AlphaHeight = 235;
    sheet.Colour.assign(200 * 235, 0);
    sheet.Alpha.assign(200 * 235, 255);
    sheet.Alpha[1 * 235 + 1] = 0;  // the blank value; everything else is solid
    const int bpp = game->Back()->BitsPerPixel();
    for (int kind = 1; kind <= kBubbleKinds; ++kind) colours[kind - 1] = BubbleColour(bpp, kind);
    for (int x = 0; x < 200; ++x) {
      for (int y = 0; y < 235; ++y) {
        const int kind = y < 40 ? 1 : (y < 140 ? 2 : 3);
        sheet.Colour[static_cast<size_t>(x) * 235 + y] = colours[kind - 1];
      }
    }
  }

  static uint32_t BubbleColour(int bpp, int kind) {
    return plat::PackPixel(bpp, kind == 1 ? 255 : 0, kind == 2 ? 255 : 0, kind == 3 ? 255 : 0);
  }

  // How many pixels of each bubble's colour the frame shows.
  std::array<int, kBubbleKinds> CountBubblePixels() {
    std::array<int, kBubbleKinds> counts{};
    plat::Surface& back = *game->Back();
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) {
        for (int kind = 1; kind <= kBubbleKinds; ++kind) {
          if (back.Pixel(x, y) == colours[kind - 1]) ++counts[kind - 1];
        }
      }
    }
    return counts;
  }

  void ClearFrame() {
    plat::Surface& back = *game->Back();
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) back.SetPixel(x, y, 0);
    }
  }

  std::array<uint32_t, kBubbleKinds> colours{};
};

struct DueHints {
  const char* name;
  bool tallColumn;  // a column stands in rows 2 and 3 with row 1 above it empty
  bool firstMove;   // the pointer to a group has been shown
  bool idle;        // ten seconds passed without a score
  int shownKind;    // the one bubble expected on screen
};

constexpr DueHints kCases[] = {
    {"warning alone", true, false, false, 2},
    {"warning and pointer to a group", true, true, false, 2},
    {"warning and idle hint", true, false, true, 2},
    {"all three", true, true, true, 2},
    {"pointer to a group alone", false, true, false, 3},
    {"idle hint alone", false, false, true, 1},
    {"idle hint replacing the pointer", false, true, true, 1},
};

TEST_F(HintPrecedenceTest, OneBubbleIsDrawnAFrameAndTheWarningWins) {
  OpenDisplay(true);
  ASSERT_NE(game->Back(), nullptr);
  GiveBubblesTheirOwnColours();
  for (const DueHints& c : kCases) {
    SCOPED_TRACE(c.name);
    EnterPlayScreen();
    s.GameMode = kAction;
    s.CurrentLevel = 1;
    s.Score = 0;
    // Groups of one colour fill rows 4 to 13; a tall column adds pieces in rows 2 and 3.
    if (c.tallColumn) {
      SetBoard({"......0.......", "......0.......", "00000000000000", "00000000000000",
                "00000000000000", "00000000000000", "00000000000000", "00000000000000",
                "00000000000000", "00000000000000", "00000000000000", "00000000000000"});
    } else {
      SetBoard({"00000000000000", "00000000000000", "00000000000000", "00000000000000",
                "00000000000000", "00000000000000", "00000000000000", "00000000000000",
                "00000000000000", "00000000000000"});
    }
    s.HintTallColumn = c.tallColumn;
    s.HintTallColumnSeen = false;
    s.HintFirstMove = c.firstMove;
    s.HintFirstMoveShown = c.firstMove;
    s.MissClicks = 0;
    s.HintRow = 9;
    s.HintCol = 5;
    s.HintIdle = c.idle;
    ClearFrame();
    game->UpdateHints();
    game->DrawHints();
    const std::array<int, kBubbleKinds> counts = CountBubblePixels();
    for (int kind = 1; kind <= kBubbleKinds; ++kind) {
      if (kind == c.shownKind) {
        EXPECT_GT(counts[kind - 1], 0) << "bubble " << kind << " is missing";
      } else {
        EXPECT_EQ(counts[kind - 1], 0) << "bubble " << kind << " is drawn as well";
      }
    }
    // The bookkeeping goes on behind the warning.
    EXPECT_EQ(s.HintTallColumnSeen, c.tallColumn);
    if (c.idle) {
      EXPECT_FALSE(s.HintFirstMove) << "the idle hint ends the pointer to a group";
    }
  }
}

}  // namespace
}  // namespace quellmar
