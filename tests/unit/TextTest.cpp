// The bitmap font on a synthetic sheet: widths with and without tight spacing, where each
// glyph lands, the panel numbers, the bonus digits, the backdrop rule of the game screen and
// clipping at the frame's edges.
#include <gtest/gtest.h>

#include "blend/GlyphTable.h"
#include "blend/Sheets.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

TEST(TextWidthTest, GlyphWidthsPlusTheirGapsUnderBothSpacings) {
  plat::HeadlessPlatform platform(".");
  GameState state;
  Game game(state, platform);
  struct Case {
    const char* text;
    bool tight;
    int width;
  } cases[] = {
      {"A", false, 15},         {"A", true, 13}, {"AB", false, 31}, {"AB", true, 25},
      {" ", false, 5},          {" ", true, 3},  {"", false, 0},    {"", true, 0},
      {"A\x80\x1F", false, 15},  // codes without a glyph take no room
  };
  for (const Case& c : cases) {
    state.TightSpacing = c.tight;
    EXPECT_EQ(game.TextWidth(c.text), c.width) << '"' << c.text << "\" tight " << c.tight;
  }
}

// Every glyph column of the font sheet is solid (alpha = reference 200) with a colour that
// names its sheet position; the space's columns and everything between glyphs are blank.
class TextTest : public GameFixture {
 protected:
  void SetUpDisplay(bool windowed) {
    OpenDisplay(windowed);
    ASSERT_NE(game->Back(), nullptr);
    bits = game->Back()->BitsPerPixel();
    ground = plat::PackPixel(bits, 0x20, 0x30, 0x40);
    FillScreen(ground);
    MakeFontSheet();
    MakeDigitSheet();
  }
  void FillScreen(uint32_t pixel) {
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) game->Back()->SetPixel(x, y, pixel);
    }
  }
  uint32_t SheetColour(int x, int y) const {
    return plat::PackPixel(bits, static_cast<uint8_t>(x), static_cast<uint8_t>(8 * y), 0x80);
  }
  void MakeFontSheet() {
    BlendSheet& sheet = s.Sheets[FontSheet];
    sheet.Width = sheet.AlphaWidth = font::kSheetWidth;
    sheet.Height = sheet.AlphaHeight = font::kSheetHeight;
    sheet.Colour.assign(font::kSheetWidth * font::kSheetHeight, 0);
    sheet.Alpha.assign(font::kSheetWidth * font::kSheetHeight, 0);
    for (int x = 0; x < font::kSheetWidth; ++x) {
      for (int y = 0; y < font::kSheetHeight; ++y)
        sheet.Colour[x * 132 + y] = SheetColour(x, y % 22);
    }
    for (int code = font::kFirstCode + 1; code <= font::kLastCode; ++code) {
      const font::GlyphColumns& glyph = font::Glyph(code);
      for (int x = glyph.x; x <= glyph.x + glyph.width && x < font::kSheetWidth; ++x) {
        for (int y = 0; y < font::kRowHeight; ++y)
          sheet.Alpha[x * 132 + font::GlyphTop(code) + y] = 200;
      }
    }
  }
  // Digit glyph g is solid and coloured by g; its last column and row are blank.
  void MakeDigitSheet() {
    BlendSheet& sheet = s.Sheets[DigitSheet];
    sheet.Width = sheet.AlphaWidth = 220;
    sheet.Height = sheet.AlphaHeight = 26;
    sheet.Colour.assign(220 * 26, 0);
    sheet.Alpha.assign(220 * 26, 0);
    for (int x = 0; x < 220; ++x) {
      for (int y = 0; y < 26; ++y) {
        sheet.Colour[x * 26 + y] = DigitColour(x / 20);
        const bool ink = x % 20 >= 2 && x % 20 <= 18 && y >= 2 && y <= 24;
        sheet.Alpha[x * 26 + y] = ink ? 90 : 0;
      }
    }
  }
  uint32_t DigitColour(int glyph) const {
    return plat::PackPixel(bits, static_cast<uint8_t>(20 * glyph), 0xFF, 0);
  }
  // The screen shows glyph c with its left edge at x: its first and last solid columns.
  void ExpectGlyphAt(char c, int x, int y, int columns) {
    const font::GlyphColumns& glyph = font::Glyph(c);
    EXPECT_EQ(Screen(x, y + 3), SheetColour(glyph.x, 3)) << c << " at " << x;
    EXPECT_EQ(Screen(x + columns - 1, y + 21), SheetColour(glyph.x + columns - 1, 21))
        << c << " at " << x;
  }
  uint32_t Screen(int x, int y) { return game->Back()->Pixel(x, y); }

  int bits = 32;
  uint32_t ground = 0;
};

TEST_F(TextTest, TextAdvancesByWidthPlusTwoOrMinusTwoWhenTight) {
  SetUpDisplay(true);
  game->DrawText(100, 50, " AB");
  ExpectGlyphAt('A', 107, 50, 15);
  ExpectGlyphAt('B', 107 + 17, 50, 14);
  EXPECT_EQ(Screen(107 + 15, 53), ground) << "the gap after A";
  FillScreen(ground);
  s.TightSpacing = true;
  game->DrawText(100, 50, "AB");
  ExpectGlyphAt('B', 100 + 13, 50, 14);
}

// Sixteen glyphs to a row of the font sheet: the first and the last glyph of each row come
// from that row, whose colour this sheet gives by the row.
TEST_F(TextTest, EachGlyphIsTakenFromItsOwnRowOfTheSheet) {
  SetUpDisplay(true);
  BlendSheet& sheet = s.Sheets[FontSheet];
  for (int x = 0; x < font::kSheetWidth; ++x) {
    for (int y = 0; y < font::kSheetHeight; ++y) {
      sheet.Colour[x * 132 + y] =
          plat::PackPixel(bits, static_cast<uint8_t>(40 * (y / 22) + 10), 0x55, 0x66);
    }
  }
  struct Case {
    char glyph;
    int row;
  } cases[] = {{'!', 0}, {'/', 0}, {'0', 1}, {'?', 1}, {'@', 2}, {'O', 2},
               {'P', 3}, {'_', 3}, {'`', 4}, {'o', 4}, {'p', 5}, {'~', 5}};
  for (const Case& c : cases) {
    FillScreen(ground);
    const char text[2] = {c.glyph, '\0'};
    game->DrawText(100, 50, text);
    EXPECT_EQ(Screen(100 + 1, 50 + 11),
              plat::PackPixel(bits, static_cast<uint8_t>(40 * c.row + 10), 0x55, 0x66))
        << c.glyph;
  }
}

// The frame of the game screen: the score in eight digits, the level in two and, but in
// Puzzle, the rows left in three, each ending at its own place.
TEST_F(TextTest, TheFrameShowsScoreLevelAndRowsInTheirFields) {
  SetUpDisplay(true);
  for (int mode : {kAction, kPuzzle}) {
    FillScreen(ground);
    EnterPlayScreen();
    s.GameMode = mode;
    s.Score = 5;
    s.CurrentLevel = 7;
    s.RowsLeft = 9;
    game->DrawOverlay();
    ExpectGlyphAt('0', 129 - 17 * 6, 118, 16);  // the first of eight digits
    ExpectGlyphAt('5', 129 + 17, 118, font::Glyph('5').width + 1);
    EXPECT_EQ(Screen(129 - 17 * 7 + 3, 121), ground) << "eight digits only";
    ExpectGlyphAt('0', 125, 158, 16);
    ExpectGlyphAt('7', 125 + 17, 158, font::Glyph('7').width + 1);
    EXPECT_EQ(Screen(125 - 17 + 3, 161), ground) << "two digits only";
    if (mode == kPuzzle) {
      EXPECT_EQ(Screen(135 + 17 + 3, 199), ground) << "no rows in Puzzle";
      continue;
    }
    ExpectGlyphAt('0', 135 - 17, 196, 16);
    ExpectGlyphAt('9', 135 + 17, 196, font::Glyph('9').width + 1);
    EXPECT_EQ(Screen(135 - 34 + 3, 199), ground) << "three digits only";
  }
}

TEST_F(TextTest, NumbersArePaddedWithZerosAtAFixedPitchFromTheRight) {
  SetUpDisplay(true);
  game->DrawNumber(42, 300, 100, 8);
  ExpectGlyphAt('2', 317, 100, font::Glyph('2').width + 1);  // one column more than the glyph
  ExpectGlyphAt('4', 300, 100, font::Glyph('4').width + 1);
  for (int k = 1; k <= 6; ++k) ExpectGlyphAt('0', 300 - 17 * k, 100, 16);
  EXPECT_EQ(Screen(300 - 17 * 7, 103), ground) << "eight digits only";

  FillScreen(ground);
  game->DrawNumber(42, 300, 100, 2);
  ExpectGlyphAt('4', 300, 100, 15);
  ExpectGlyphAt('2', 317, 100, 14);
  EXPECT_EQ(Screen(283, 103), ground);

  FillScreen(ground);
  game->DrawNumber(7, 300, 100, 2);
  ExpectGlyphAt('0', 300, 100, 16);
  ExpectGlyphAt('7', 317, 100, 14);
}

TEST_F(TextTest, TheBonusNumberPutsItsPlusFirstAtAPitchOf18) {
  SetUpDisplay(false);
  game->DrawBonusNumber(150, 300, 200, 3);
  const struct {
    int x, glyph;
  } expected[] = {{300 - 36, 10}, {300 - 18, 1}, {300, 5}, {300 + 18, 0}};
  for (const auto& e : expected) {
    EXPECT_EQ(Screen(e.x + 10, 210), DigitColour(e.glyph)) << "at " << e.x;
  }
  EXPECT_EQ(Screen(300 - 54 + 10, 210), ground);
  EXPECT_EQ(Screen(300 + 36 + 10, 210), ground);
}

TEST_F(TextTest, BonusDigitsMixWithFrameCopyAndLeaveItAlone) {
  SetUpDisplay(true);
  std::fill(s.FrameCopy.begin(), s.FrameCopy.end(), plat::PackPixel(bits, 0, 0, 0xFF));
  // The digit sheet's reference at (5, 5) is 90; a weight of 64 lets a quarter through.
  s.Sheets[DigitSheet].Alpha[(5 * 20 + 12) * 26 + 12] = 26;
  game->DrawBonusNumber(5, 300, 200, 1);  // "+" at 300, the 5 at 318
  EXPECT_EQ(Screen(330, 212), game->Blend(plat::PackPixel(bits, 0, 0, 0xFF), DigitColour(5), 64));
  EXPECT_EQ(Screen(331, 212), DigitColour(5));
  EXPECT_EQ(s.FrameCopy[330 * kFrameHeight + 212], plat::PackPixel(bits, 0, 0, 0xFF));
}

// On the game screen text mixes with FrameCopy, so a second pass changes nothing; elsewhere
// it mixes with the screen and a second pass moves further toward the glyph colour.
TEST_F(TextTest, TextDrawnTwiceOnTheGameScreenEqualsOnce) {
  for (bool windowed : {true, false}) {
    SetUpDisplay(windowed);
    BlendSheet& sheet = s.Sheets[FontSheet];
    for (uint8_t& alpha : sheet.Alpha) alpha = alpha == 0 ? 0 : 56;  // all mixed, weight 144
    sheet.Alpha[21 * 132 + 10] = 200;                                // the reference inside "!"
    for (int screen : {int(PlayScreen), int(MainMenu)}) {
      s.ScreenId = screen;
      FillScreen(ground);
      s.FrameCopy.assign(s.FrameCopy.size(), ground);
      game->DrawText(200, 300, "Quellmar");
      const uint32_t once = Screen(200 + 20, 305);
      game->DrawText(200, 300, "Quellmar");
      if (screen == PlayScreen) {
        EXPECT_EQ(Screen(220, 305), once);
      } else {
        EXPECT_NE(Screen(220, 305), once) << "other screens mix with the screen itself";
      }
      EXPECT_EQ(s.FrameCopy[220 * kFrameHeight + 305], ground) << "text never goes to FrameCopy";
    }
    game->Shutdown();
  }
}

TEST_F(TextTest, TextAndNumbersAreClippedAtEachEdge) {
  SetUpDisplay(true);
  // A long roster name running off the right edge draws up to it.
  std::string name(200, 'W');
  game->DrawText(600, 100, name.c_str());
  ExpectGlyphAt('W', 600, 100, 16);
  EXPECT_EQ(Screen(639, 103), SheetColour(font::Glyph('W').x + 3, 3)) << "the third W at 636";
  game->DrawText(-10, 470, "Quellmar");
  EXPECT_EQ(Screen(0, 473), SheetColour(font::Glyph('Q').x + 10, 3));
  game->DrawText(300, -10, "A");
  EXPECT_EQ(Screen(300, 0), SheetColour(font::Glyph('A').x, 10));
  game->DrawBonusNumber(123456, 630, 460, 6);
  game->DrawBonusNumber(12, -40, -10, 2);
  game->DrawNumber(12345678, 2, 470, 8);
  EXPECT_EQ(Screen(0, 473), SheetColour(font::Glyph('6').x + 15, 3)) << "the 6 at -15";
}

TEST_F(TextTest, AFailedLockEndsTheProgramWithItsLogLine) {
  SetUpDisplay(true);
  game->Back()->FailLocks(plat::DDERR_SURFACELOST);
  game->DrawText(10, 10, "A");
  EXPECT_TRUE(s.QuitRequested);
  EXPECT_EQ(ReadFile("Debug.txt"), "-2005532222: GetAttachedSurface FAILED");
}

}  // namespace
}  // namespace quellmar
