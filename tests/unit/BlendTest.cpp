// The blended sprites on small synthetic sheets: the mix itself in both pixel layouts, which
// frame of which sheet each piece shows, the backdrops and FrameCopy, and clipping at the
// edges of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "blend/Blend.h"
#include "blend/Sheets.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

TEST(BlendValueTest, WeightMovesFromTheSpriteColourTowardTheBackdropInBothLayouts) {
  const uint32_t white565 = 0xFFFF, white32 = 0xFFFFFF;
  struct Case {
    int bits;
    uint32_t backdrop, colour;
    int weight;
    uint32_t expected;
  } cases[] = {
      {16, white565, 0x0000, 0, 0x0000},
      {16, white565, 0x0000, 31, (30u << 11) | (61u << 5) | 30u},
      {16, white565, 0x0000, 32, 0x0000},  // only the low 5 bits count
      {16, white565, 0x0000, 63, (30u << 11) | (61u << 5) | 30u},
      {16, 0x0000, white565, 16, (15u << 11) | (31u << 5) | 15u},  // 31 + floor(-15.5) = 15
      {32, white32, 0x000000, 0, 0x000000},
      {32, white32, 0x000000, 255, 0xFEFEFE},
      {32, 0x000000, white32, 255, 0x000000},       // 255 + floor(-254.00…) = 0
      {32, white32, 0x000000, 256, 0x000000},       // only the low 8 bits count
      {32, 0xFF000000u, 0xFF102030u, 0, 0x102030},  // the top byte is cleared
      {32, 0x000000, 0x0080FF, 128, 0x00407F},
  };
  for (const Case& c : cases) {
    const uint32_t result = c.bits == 16 ? Blend565(c.backdrop, c.colour, c.weight)
                                         : Blend8888(c.backdrop, c.colour, c.weight);
    EXPECT_EQ(result, c.expected) << c.bits << " bits, weight " << c.weight;
  }
}

// Every channel value, backdrop value and weight, in both layouts, against the mix written
// out one channel at a time: c + floor(w * (b - c) / 2^bits). The other channels of each
// pixel hold other values, so a carry from one channel into its neighbour shows.
TEST(BlendValueTest, EveryChannelMixesOnItsOwnForEveryValueAndWeight) {
  struct Channel {
    int bits;  // the layout
    int shift, size;
  } channels[] = {{16, 0, 5}, {16, 5, 6}, {16, 11, 5}, {32, 0, 8}, {32, 8, 8}, {32, 16, 8}};
  for (const Channel& channel : channels) {
    const int weightBits = channel.bits == 16 ? 5 : 8;
    const uint32_t top = (1u << channel.size) - 1;
    const uint32_t whole = channel.bits == 16 ? 0xFFFFu : 0xFFFFFFu;
    const uint32_t others = whole & ~(top << channel.shift);
    int wrong = 0;
    for (uint32_t c = 0; c <= top; ++c) {
      for (uint32_t b = 0; b <= top; ++b) {
        for (int w = 0; w < (1 << weightBits); ++w) {
          // Neighbours that differ by pixel: all ones, all zeros and mixtures between.
          const uint32_t colour = (c << channel.shift) | (others & (0x5A5A5Au * (b & 3)));
          const uint32_t backdrop = (b << channel.shift) | (others & ~(0x3C3C3Cu * (c & 3)));
          const uint32_t mixed =
              channel.bits == 16 ? Blend565(backdrop, colour, w) : Blend8888(backdrop, colour, w);
          const int expected = static_cast<int>(c) +
                               ((w * (static_cast<int>(b) - static_cast<int>(c))) >> weightBits);
          if (((mixed >> channel.shift) & top) != static_cast<uint32_t>(expected) && ++wrong <= 3) {
            ADD_FAILURE() << channel.bits << " bits, channel at " << channel.shift << ": c " << c
                          << ", b " << b << ", w " << w << " gave "
                          << ((mixed >> channel.shift) & top) << ", not " << expected;
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0) << channel.bits << " bits, channel at " << channel.shift;
  }
}

// Synthetic sheets: every sprite frame and band has its own flat colour; the alpha planes are
// blank (0) at the edge of each 30 x 30 frame, the reference value 200 in the middle and 100
// in a ring between, so each piece shows a blank border, a mixed ring and a solid centre.
class BlendTest : public GameFixture {
 protected:
  void SetUpDisplay(bool windowed) {
    OpenDisplay(windowed);
    ASSERT_NE(game->Back(), nullptr);
    bits = game->Back()->BitsPerPixel();
    ASSERT_EQ(bits, s.BitsPerPixel);
    for (int i = 0; i < kFrameWidth * kFrameHeight; ++i) {
      s.BoardBackdrop[i] = Pack(0x40, 0x80, 0xC0);
    }
    s.FrameCopy = s.BoardBackdrop;
    ground = Pack(0x20, 0x30, 0x40);
    FillScreen(ground);
    MakePieceSheet(GemSheet, 210, 240, 210, 30, 1);
    MakePieceSheet(RuneSheet, 600, 210, 600, 30, 2);
    MakePieceSheet(BombSheet, 600, 240, 300, 30, 3);
    MakePieceSheet(BoomSheet, 330, 30, 330, 30, 4);
  }

  uint32_t Pack(int red, int green, int blue) const {
    return plat::PackPixel(bits, static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                           static_cast<uint8_t>(blue));
  }
  void FillScreen(uint32_t pixel) {
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) game->Back()->SetPixel(x, y, pixel);
    }
  }
  // The flat colour of sheet frame f, band b.
  uint32_t FrameColour(int tag, int frame, int band) const {
    return Pack(16 * tag, 8 * frame, 24 * band);
  }
  static int PieceAlpha(int i, int j) {
    const int edge = std::min({i, j, 29 - i, 29 - j});
    return edge < 3 ? 0 : edge < 8 ? 100 : 200;
  }
  void MakePieceSheet(int number, int width, int height, int alphaWidth, int alphaHeight, int tag) {
    BlendSheet& sheet = s.Sheets[number];
    sheet.Width = width;
    sheet.Height = height;
    sheet.AlphaWidth = alphaWidth;
    sheet.AlphaHeight = alphaHeight;
    sheet.Colour.assign(static_cast<size_t>(width) * height, 0);
    sheet.Alpha.assign(static_cast<size_t>(alphaWidth) * alphaHeight, 0);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y)
        sheet.Colour[x * height + y] = FrameColour(tag, x / 30, y / 30);
    }
    for (int x = 0; x < alphaWidth; ++x) {
      for (int y = 0; y < alphaHeight; ++y)
        sheet.Alpha[x * alphaHeight + y] = PieceAlpha(x % 30, y % 30);
    }
  }

  uint32_t Screen(int x, int y) { return game->Back()->Pixel(x, y); }
  uint32_t Copy(int x, int y) { return s.FrameCopy[x * kFrameHeight + y]; }
  uint32_t Board(int x, int y) { return s.BoardBackdrop[x * kFrameHeight + y]; }

  // A lone piece in the cell at row 5, column 4 (screen 310, 180).
  void PlacePiece(int value, int cellState) {
    SetBoard({});
    s.Cell(5, 4) = value;
    s.State(5, 4) = cellState;
    s.BoardDropOffset = 0;
  }

  int bits = 32;
  uint32_t ground = 0;  // the back buffer before drawing
};

constexpr int kPieceX = 190 + 30 * 4, kPieceY = 30 + 30 * 5;

TEST_F(BlendTest, AGemShowsItsFrameAtRestItsRuneWhenHoveredAndItsRemovalFrames) {
  for (bool windowed : {true, false}) {
    SetUpDisplay(windowed);
    struct Case {
      int value, state, hoverFrame;
      int tag, frame, band;
    } cases[] = {
        {3, 0, 7, 1, 0, 3},  // at rest: the gem sheet's first frame, band of the colour
        {3, 1, 7, 2, 7, 3},  // marked: the rune sheet at the hover frame
        {3, 4, 7, 1, 4, 3},  // removal frame 4
        {kStone, 2, 0, 1, 2, 7},
    };
    for (const Case& c : cases) {
      FillScreen(ground);
      s.FrameCopy = s.BoardBackdrop;
      PlacePiece(c.value, c.state);
      s.HoverFrame = c.hoverFrame;
      game->DrawBoardGems();
      const uint32_t colour = FrameColour(c.tag, c.frame, c.band);
      const uint32_t ring = game->Blend(Board(kPieceX + 5, kPieceY + 5), colour, 100);
      EXPECT_EQ(Screen(kPieceX + 15, kPieceY + 15), colour) << "state " << c.state;
      EXPECT_EQ(Screen(kPieceX + 5, kPieceY + 5), ring) << "mixed with the board picture";
      EXPECT_EQ(Copy(kPieceX + 5, kPieceY + 5), ring) << "and kept in FrameCopy";
      EXPECT_EQ(Screen(kPieceX + 1, kPieceY + 1), ground) << "blank pixels are left alone";
      EXPECT_EQ(Copy(kPieceX + 1, kPieceY + 1), Board(kPieceX + 1, kPieceY + 1));
    }
    game->Shutdown();
  }
}

TEST_F(BlendTest, APieceAt450OrBelowIsNotDrawnAtAll) {
  SetUpDisplay(true);
  PlacePiece(2, 0);
  s.CellY[5][4] = 449;  // the last drawn row: its top row only shows, the rest is clipped
  game->DrawBoardGems();
  EXPECT_EQ(Screen(kPieceX + 15, 449 + 10), FrameColour(1, 0, 2));
  FillScreen(ground);
  s.FrameCopy = s.BoardBackdrop;
  s.CellY[5][4] = 450;
  game->DrawBoardGems();
  for (int y = 450; y < kFrameHeight; ++y) {
    ASSERT_EQ(Screen(kPieceX + 15, y), ground) << y;
    ASSERT_EQ(Copy(kPieceX + 15, y), Board(kPieceX + 15, y)) << y;
  }
}

TEST_F(BlendTest, SpecialsSparkleLightWhenMarkedAndExplodeFromTheBoomSheet) {
  for (bool windowed : {true, false}) {
    SetUpDisplay(windowed);
    struct Case {
      int value, state;
      int tag, frame, band;
    } cases[] = {
        {kFirstRemover + 2, 0, 3, 6, 2},   // sparkle frame 6, band 2
        {kFirstRemover + 2, 1, 3, 16, 2},  // marked: the lit frames 10 to 19
        {kAreaBomb, 0, 3, 6, 7},
        {kAreaBomb, 5, 4, 3, 0},  // removal state 5: explosion frame 3
        {16, 0, 3, 10, 0},        // plain specials: still, lit, bands 0 and 1
        {17, 1, 3, 10, 1},
        {17, 3, 4, 1, 0},
    };
    for (const Case& c : cases) {
      FillScreen(ground);
      PlacePiece(c.value, c.state);
      s.SparkleFrame = 6;
      game->DrawBoardSpecials();
      EXPECT_EQ(Screen(kPieceX + 15, kPieceY + 15), FrameColour(c.tag, c.frame, c.band))
          << "value " << c.value << " state " << c.state;
      EXPECT_EQ(Copy(kPieceX + 15, kPieceY + 15), FrameColour(c.tag, c.frame, c.band));
      EXPECT_EQ(Screen(kPieceX + 1, kPieceY + 1), ground) << "alpha 0 is left out";
    }
    game->Shutdown();
  }
}

TEST_F(BlendTest, ExplosionFramesBeyondTheSheetDrawNothing) {
  SetUpDisplay(true);
  for (int removal : {13, 40}) {
    FillScreen(ground);
    PlacePiece(kAreaBomb, removal);
    game->DrawBoardSpecials();
    EXPECT_EQ(Screen(kPieceX + 15, kPieceY + 15), ground) << removal;
  }
  PlacePiece(kAreaBomb, 12);  // the last of the eleven frames
  game->DrawBoardSpecials();
  EXPECT_EQ(Screen(kPieceX + 15, kPieceY + 15), FrameColour(4, 10, 0));
}

TEST_F(BlendTest, TheWaitingRowStandsAboveTheBoardAtItsDropStage) {
  SetUpDisplay(false);
  for (int& cell : s.WaitingRow) cell = -1;
  s.WaitingRow[1] = 5;
  s.WaitingRow[14] = kFirstRemover + 1;
  s.DropStage = 3;
  s.SparkleFrame = 2;
  game->DrawWaitingRow();
  EXPECT_EQ(Screen(190 + 15, 10 + 15), FrameColour(1, 0, 5));
  EXPECT_EQ(Screen(190 + 13 * 30 + 15, 10 + 15), FrameColour(3, 2, 1));
  EXPECT_EQ(Copy(190 + 13 * 30 + 15, 10 + 15), FrameColour(3, 2, 1));
  EXPECT_EQ(Screen(190 + 30 + 15, 10 + 15), ground) << "an empty cell";
}

// A piece's solid centre (rows and columns 8 to 21 of its frame) lands where its cell, its
// slide and fall, the board's rise, its shake and the lift of a lost game put it.
TEST_F(BlendTest, EveryOffsetMovesAPieceByItsOwnAmountAndDirection) {
  SetUpDisplay(true);
  struct Case {
    int slide, fall, drop, shakeX, shakeY, lift;
    int x, y;  // the expected top-left on the screen
  } cases[] = {
      {0, 0, 0, 0, 0, 0, kPieceX, kPieceY},          {-30, 0, 0, 0, 0, 0, kPieceX - 30, kPieceY},
      {0, -12, 0, 0, 0, 0, kPieceX, kPieceY - 12},   {0, 0, 45, 0, 0, 0, kPieceX, kPieceY + 45},
      {0, 0, 0, 1, -1, 0, kPieceX + 1, kPieceY - 1}, {0, 0, 0, 0, 0, -8, kPieceX, kPieceY + 8},
      {0, 0, 0, 0, 0, 8, kPieceX, kPieceY - 8},
  };
  for (const Case& c : cases) {
    FillScreen(ground);
    s.FrameCopy = s.BoardBackdrop;
    PlacePiece(4, 0);
    s.SlideOffset[5][4] = c.slide;
    s.FallOffset[5][4] = c.fall;
    s.BoardDropOffset = c.drop;
    s.ShakeX[5][4] = c.shakeX;
    s.ShakeY[5][4] = c.shakeY;
    s.GameOverLift = c.lift;
    game->DrawBoardGems();
    const uint32_t colour = FrameColour(1, 0, 4);
    EXPECT_EQ(Screen(c.x + 8, c.y + 8), colour) << "lift " << c.lift << " fall " << c.fall;
    EXPECT_EQ(Screen(c.x + 21, c.y + 21), colour) << "lift " << c.lift << " fall " << c.fall;
    EXPECT_EQ(Screen(c.x + 1, c.y + 1), ground) << "lift " << c.lift << " fall " << c.fall;
  }
  s.GameOverLift = 0;
}

TEST_F(BlendTest, TheWaitingRowSinksFourPixelsAStage) {
  SetUpDisplay(true);
  for (int& cell : s.WaitingRow) cell = -1;
  s.WaitingRow[3] = 2;
  for (int stage = 1; stage <= 8; ++stage) {
    FillScreen(ground);
    s.DropStage = stage;
    game->DrawWaitingRow();
    const int x = 190 + 2 * 30, y = 4 * stage - 2;
    EXPECT_EQ(Screen(x + 8, y + 8), FrameColour(1, 0, 2)) << "stage " << stage;
    EXPECT_EQ(Screen(x + 21, y + 21), FrameColour(1, 0, 2)) << "stage " << stage;
    EXPECT_EQ(Screen(x + 1, y + 1), ground) << "stage " << stage;
  }
}

TEST_F(BlendTest, TheBoardClearedBonusShowsItsWhole200By60Picture) {
  SetUpDisplay(true);
  BlendSheet& bonus = s.Sheets[ClearBonusSheet];
  bonus.Width = bonus.AlphaWidth = 200;
  bonus.Height = bonus.AlphaHeight = 60;
  bonus.Colour.assign(200 * 60, FrameColour(5, 1, 1));
  bonus.Alpha.assign(200 * 60, 200);
  bonus.Alpha[1 * 60 + 1] = 0;  // the blank
  game->DrawClearBonus(300, 200);
  for (const auto& [x, y] : {std::pair{300, 200}, {499, 259}, {450, 230}, {300, 259}}) {
    EXPECT_EQ(Screen(x, y), FrameColour(5, 1, 1)) << x << "," << y;
  }
  EXPECT_EQ(Screen(500, 230), ground);
  EXPECT_EQ(Screen(450, 260), ground);
}

// Puzzle has no rows to come: its frame never shows the waiting row.
TEST_F(BlendTest, OnlyActionAndStrategyShowTheWaitingRow) {
  SetUpDisplay(true);
  struct Case {
    int mode;
    bool shown;
  } cases[] = {{kAction, true}, {kStrategy, true}, {kPuzzle, false}};
  for (const Case& c : cases) {
    FillScreen(ground);
    EnterPlayScreen();
    s.GameMode = c.mode;
    SetBoard({"...........000"});
    for (int& cell : s.WaitingRow) cell = -1;
    s.WaitingRow[1] = 2;
    s.DropStage = 1;
    s.StageCountdown = 4;
    s.TickInterval = 100000;
    game->FrameUpdate();
    ASSERT_EQ(s.ScreenId, PlayScreen) << c.mode;
    EXPECT_EQ(Screen(190 + 15, 2 + 15) == FrameColour(1, 0, 2), c.shown) << "mode " << c.mode;
  }
}

// The shade takes the lower half of its sheet, and its mask value is the weight itself.
TEST_F(BlendTest, TheShadeMixesItsLowerHalfByItsMaskValue) {
  SetUpDisplay(true);
  BlendSheet& shade = s.Sheets[ShadeSheet];
  shade.Width = shade.AlphaWidth = 1;
  shade.Height = shade.AlphaHeight = 60;
  shade.Colour.assign(60, Pack(0xFF, 0, 0));
  for (int y = 30; y < 60; ++y) shade.Colour[y] = Pack(0, 0, 0xFF);
  shade.Alpha.assign(60, 10);
  game->DrawBoardTopShade();
  for (const auto& [x, y] : {std::pair{190, 30}, {400, 45}, {609, 59}}) {
    EXPECT_EQ(Screen(x, y), game->Blend(Board(x, y), Pack(0, 0, 0xFF), 10)) << x << "," << y;
  }
}

// A pixel is left out only where the mask holds exactly the blank value, whatever it is.
TEST_F(BlendTest, OnlyTheBlankValueIsLeftOutEvenWhenItIsBright) {
  SetUpDisplay(true);
  BlendSheet& gems = s.Sheets[GemSheet];
  for (uint8_t& alpha : gems.Alpha) {
    if (alpha == 0) alpha = 250;  // the blank at (1, 1) is now 250
  }
  PlacePiece(3, 0);
  game->DrawBoardGems();
  EXPECT_EQ(Screen(kPieceX + 1, kPieceY + 1), ground);
  EXPECT_EQ(Screen(kPieceX + 5, kPieceY + 5),
            game->Blend(Board(kPieceX + 5, kPieceY + 5), FrameColour(1, 0, 3), 100));
  EXPECT_EQ(Screen(kPieceX + 15, kPieceY + 15), FrameColour(1, 0, 3));
}

// A hovered gem's rune takes colour and mask from the same animation frame.
TEST_F(BlendTest, AHoveredGemTakesItsMaskFromItsOwnRuneFrame) {
  SetUpDisplay(true);
  BlendSheet& runes = s.Sheets[RuneSheet];
  for (int x = 7 * 30; x < 8 * 30; ++x) {
    for (int y = 0; y < 30; ++y) {
      if (x != 7 * 30 + 1 || y != 1) runes.Alpha[x * 30 + y] = 200;  // frame 7 solid to its edge
    }
  }
  PlacePiece(3, 1);
  s.HoverFrame = 7;
  game->DrawBoardGems();
  EXPECT_EQ(Screen(kPieceX + 2, kPieceY + 2), FrameColour(2, 7, 3));
  EXPECT_EQ(Screen(kPieceX + 29, kPieceY + 29), FrameColour(2, 7, 3));
}

TEST_F(BlendTest, TheShadeDarkensAgainEachTimeWhileTheBoardDrawsTheSameEachTime) {
  SetUpDisplay(true);
  BlendSheet& shade = s.Sheets[ShadeSheet];
  shade.Width = shade.AlphaWidth = 1;
  shade.Height = shade.AlphaHeight = 60;
  shade.Colour.assign(60, 0);   // black
  shade.Alpha.assign(60, 128);  // halfway
  SetBoard({"01234560123456"});
  s.CellY[13][0] = 30;  // a piece in the shaded row
  s.BoardDropOffset = 0;
  game->DrawBoardGems();
  const uint32_t pieceOnce = Screen(195, 35);
  const std::vector<uint32_t> copyOnce = s.FrameCopy;
  game->DrawBoardGems();
  EXPECT_EQ(Screen(195, 35), pieceOnce);
  EXPECT_EQ(s.FrameCopy, copyOnce) << "the board reads only the clean board picture";

  game->DrawBoardTopShade();
  const uint32_t board = Board(400, 40);
  const uint32_t once = game->Blend(board, 0, 128);
  EXPECT_EQ(Screen(400, 40), once);
  EXPECT_EQ(Copy(400, 40), once);
  game->DrawBoardTopShade();
  EXPECT_EQ(Screen(400, 40), game->Blend(once, 0, 128)) << "the second pass darkens again";
  EXPECT_NE(Screen(400, 40), once);
  EXPECT_EQ(Screen(400, 60), ground) << "only the top 30 rows";
  EXPECT_EQ(Screen(189, 40), ground);
  EXPECT_EQ(Screen(610, 40), ground);
}

TEST_F(BlendTest, CreditsAtOffset100ShowRowsUpTo287) {
  SetUpDisplay(true);
  BlendSheet& credits = s.Sheets[CreditsSheet];
  credits.Width = credits.AlphaWidth = credits.Height = credits.AlphaHeight = 310;
  credits.Colour.assign(310 * 310, Pack(255, 255, 255));
  credits.Alpha.assign(310 * 310, 200);  // the gems' reference: pure colour
  credits.Alpha[1 * 310 + 1] = 7;        // the credits' own blank
  credits.Alpha[20 * 310 + 30] = 7;
  game->DrawCredits(100);
  EXPECT_EQ(Screen(165, 100), Pack(255, 255, 255));
  EXPECT_EQ(Screen(165 + 309, 100 + 287), Pack(255, 255, 255)) << "picture row 287";
  EXPECT_EQ(Screen(165 + 100, 388), ground) << "picture row 288 is cut";
  EXPECT_EQ(Screen(164, 200), ground);
  EXPECT_EQ(Screen(165 + 20, 130), ground) << "a blank pixel";
}

// Sprites reaching past an edge of the frame draw their part inside it, and the same pixels
// there as when drawn whole.
TEST_F(BlendTest, SpritesAreClippedAtEachEdgeOfTheFrame) {
  for (bool windowed : {true, false}) {
    SetUpDisplay(windowed);
    struct Case {
      int x, y;
      int insideX, insideY;  // a solid sprite pixel that stays inside the frame
    } cases[] = {{-20, 200, 0, 215},   {625, 200, 639, 215}, {300, -20, 315, 0},
                 {300, 465, 315, 479}, {-20, -20, 0, 0},     {630, 470, 639, 479}};
    for (const Case& c : cases) {
      FillScreen(ground);
      game->DrawGemKnob(c.x, c.y);
      EXPECT_EQ(Screen(c.insideX, c.insideY), FrameColour(1, 0, 2)) << c.x << ", " << c.y;
      s.SparkleFrame = 0;
      game->DrawBombIcon(c.x, c.y, 1);
      EXPECT_EQ(Screen(c.insideX, c.insideY), FrameColour(3, 0, 1)) << c.x << ", " << c.y;
    }
    // A shaking piece at the border of the board and a flying bonus far outside.
    SetBoard({"0*"});
    s.BoardDropOffset = 0;
    s.CellX[13][0] = -15;
    s.CellY[13][0] = 440;
    s.CellX[13][1] = 625;
    game->DrawBoardGems();
    game->DrawBoardSpecials();
    EXPECT_EQ(Screen(0, 455), FrameColour(1, 0, 0));
    EXPECT_EQ(Screen(639, s.CellY[13][1] + 15), FrameColour(3, 0, 7));
    game->DrawClearBonus(-300, 500);
    game->DrawHintBubble(600, 460, 2);
    game->Shutdown();
  }
}

TEST_F(BlendTest, HintBubblesTakeTheRowsOfTheirKind) {
  SetUpDisplay(true);
  BlendSheet& hints = s.Sheets[HintBubbleSheet];
  hints.Width = hints.AlphaWidth = 200;
  hints.Height = hints.AlphaHeight = 235;
  hints.Colour.assign(200 * 235, 0);
  hints.Alpha.assign(200 * 235, 50);
  for (int x = 0; x < 200; ++x) {
    for (int y = 0; y < 235; ++y) hints.Colour[x * 235 + y] = Pack(y, 0, 0);
  }
  hints.Alpha[1 * 235 + 1] = 0;  // blank
  hints.Alpha[60 * 235 + 20] = 50;
  struct Case {
    int kind, firstRow, rows;
  } cases[] = {{1, 0, 40}, {2, 40, 96}, {3, 140, 71}};
  for (const Case& c : cases) {
    FillScreen(ground);
    game->DrawHintBubble(100, 100, c.kind);
    EXPECT_EQ(Screen(150, 100), Pack(c.firstRow, 0, 0)) << c.kind;
    EXPECT_EQ(Screen(150, 100 + c.rows - 1), Pack(c.firstRow + c.rows - 1, 0, 0)) << c.kind;
    EXPECT_EQ(Screen(150, 100 + c.rows), ground) << c.kind;
  }
  FillScreen(ground);
  game->DrawHintBubble(100, 100, 4);
  EXPECT_EQ(Screen(150, 100), ground) << "no bubble of kind 4";
}

TEST_F(BlendTest, WithoutLoadedSheetsNothingIsDrawnAndNothingIsReadOutside) {
  SetUpDisplay(true);
  for (BlendSheet& sheet : s.Sheets) sheet = BlendSheet{};
  SetBoard({"01234567ABCDEF*xy"});
  s.BoardDropOffset = 0;
  game->DrawBoardGems();
  game->DrawBoardSpecials();
  game->DrawBoardTopShade();
  game->DrawCredits(100);
  EXPECT_EQ(Screen(200, 440), ground);
}

TEST_F(BlendTest, AFailedLockEndsTheProgramWithItsLogLineAndDrawsNothing) {
  SetUpDisplay(true);
  PlacePiece(1, 0);
  game->Back()->FailLocks(plat::DDERR_SURFACELOST);
  game->DrawBoardGems();
  EXPECT_TRUE(s.QuitRequested);
  EXPECT_EQ(ReadFile("Debug.txt"), "-2005532222: GetAttachedSurface FAILED");
  EXPECT_TRUE(game->Back() == nullptr) << "the display is released";
  EXPECT_EQ(Copy(kPieceX + 15, kPieceY + 15), Board(kPieceX + 15, kPieceY + 15));
}

}  // namespace
}  // namespace quellmar
