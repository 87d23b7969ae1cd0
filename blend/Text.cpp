// The bitmap font: proportional text, the zero-padded panel numbers and the large digits of
// the super bonus. Characters without a glyph (outside 32 to 127) are left out.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/Game.h"
#include "blend/GlyphTable.h"
#include "blend/Sheets.h"
#include "blend/SpriteCopy.h"

namespace quellmar {

namespace {

constexpr int kNumberPitch = 17;  // panel digits stand at a fixed distance
constexpr int kBonusPitch = 18;
constexpr int kBonusGlyphWidth = 20;
constexpr int kBonusGlyphHeight = 25;
constexpr int kBonusPlusGlyph = 10;

bool HasGlyph(char c) {
  const int code = static_cast<unsigned char>(c);
  return code >= font::kFirstCode && code <= font::kLastCode;
}

// The columns between neighbouring glyphs: two normally, two overlapping ones when tight.
constexpr int kNormalGap = 2;
constexpr int kTightGap = -2;

int Gap(bool tight) { return tight ? kTightGap : kNormalGap; }

int Advance(int glyphWidth, bool tight) { return glyphWidth + Gap(tight); }

// The columns text covers with the given gap between its glyphs.
int InkWidth(const char* text, int gap) {
  int width = 0, glyphs = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (!HasGlyph(*c)) continue;
    width += font::Glyph(static_cast<unsigned char>(*c)).width;
    ++glyphs;
  }
  return glyphs > 0 ? width + gap * (glyphs - 1) : 0;
}

// The narrow 1 would leave a hole beside it at the panel's fixed pitch; centred in its cell it
// keeps the digits evenly spaced.
int DigitOffsetInCell(char digit, int glyphWidth) {
  return digit == '1' ? (kNumberPitch - glyphWidth) / 2 : 0;
}

// A number written with format and right-aligned in a field of zeros of the given length; a
// number longer than the field keeps all of its characters.
struct PaddedNumber {
  char text[32];
  int length;
};

PaddedNumber PadNumber(const char* format, int value, int fieldLength) {
  char written[16];
  const int length = std::snprintf(written, sizeof written, format, value);
  PaddedNumber padded{};
  padded.length = fieldLength > length ? fieldLength : length;
  if (padded.length >= static_cast<int>(sizeof padded.text)) padded.length = sizeof padded.text - 1;
  std::memset(padded.text, '0', static_cast<size_t>(padded.length - length));
  std::memcpy(padded.text + padded.length - length, written, static_cast<size_t>(length));
  return padded;
}

}  // namespace

void Game::DrawText(int x, int y, const char* text) {
  DrawGlyphs(x, y, text, Gap(S.TightSpacing), kFrameWidth);  // the frame clips it anyway
}

// Names must stay inside the row, bar or plate they are written on, whatever their letters.
void Game::DrawTextInCell(int x, int y, const char* text, int cellWidth) {
  int gap = kNormalGap;
  while (gap > kTightGap && InkWidth(text, gap) > cellWidth) --gap;
  DrawGlyphs(x, y, text, gap, x + cellWidth);
}

// Glyphs from x with gap columns between them; no column at or right of clipRight is drawn.
void Game::DrawGlyphs(int x, int y, const char* text, int gap, int clipRight) {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  // On the game screen text mixes with the board as this frame drew it, so drawing it again
  // does not thicken it.
  const BackdropSource backdrop =
      S.ScreenId == PlayScreen ? BackdropSource::FrameCopy : BackdropSource::Screen;
  const int blank = AlphaBlank(FontSheet), reference = AlphaReference(FontSheet);
  int pen = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (!HasGlyph(*c)) continue;
    const int code = static_cast<unsigned char>(*c);
    const font::GlyphColumns& glyph = font::Glyph(code);
    const int columns = std::min(glyph.width, clipRight - (x + pen));
    if (columns <= 0) break;
    screen.Draw({.sheet = &S.Sheets[FontSheet],
                 .colourX = glyph.x,
                 .colourY = font::GlyphTop(code),
                 .alphaX = glyph.x,
                 .alphaY = font::GlyphTop(code),
                 .width = columns,
                 .height = font::kRowHeight,
                 .screenX = x + pen,
                 .screenY = y,
                 .skipAlpha = blank,
                 .reference = reference,
                 .backdrop = backdrop});
    pen += glyph.width + gap;
  }
}

int32_t Game::TextWidth(const char* text) const {
  int32_t width = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (HasGlyph(*c))
      width += Advance(font::Glyph(static_cast<unsigned char>(*c)).width, S.TightSpacing);
  }
  if (!S.TightSpacing && width > 0) width -= 2;  // no gap after the last glyph
  return width;
}

// Right to left from the last digit's cell at x + 17, whatever the glyph widths; each digit
// shows one column more than its width.
void Game::DrawNumber(int value, int x, int y, int digits) {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const PaddedNumber number = PadNumber("%d", value, digits);
  const int blank = AlphaBlank(FontSheet), reference = AlphaReference(FontSheet);
  for (int k = number.length; k >= 1; --k) {
    const int code = static_cast<unsigned char>(number.text[k - 1]);
    const font::GlyphColumns& glyph = font::Glyph(code);
    screen.Draw({.sheet = &S.Sheets[FontSheet],
                 .colourX = glyph.x,
                 .colourY = font::GlyphTop(code),
                 .alphaX = glyph.x,
                 .alphaY = font::GlyphTop(code),
                 .width = glyph.width + 1,
                 .height = font::kRowHeight,
                 .screenX = x + kNumberPitch * (k - number.length + 1) +
                            DigitOffsetInCell(number.text[k - 1], glyph.width),
                 .screenY = y,
                 .skipAlpha = blank,
                 .reference = reference});
  }
}

// A dash in the middle of the field DrawNumber(value, x, y, digits) fills: a box whose
// number does not apply.
void Game::DrawNumberDash(int x, int y, int digits) {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const font::GlyphColumns& dash = font::Glyph('-');
  const int fieldLeft = x + kNumberPitch * (2 - digits);
  const int fieldRight = x + kNumberPitch + font::Glyph('0').width + 1;
  screen.Draw({.sheet = &S.Sheets[FontSheet],
               .colourX = dash.x,
               .colourY = font::GlyphTop('-'),
               .alphaX = dash.x,
               .alphaY = font::GlyphTop('-'),
               .width = dash.width + 1,
               .height = font::kRowHeight,
               .screenX = (fieldLeft + fieldRight - dash.width - 1) / 2,
               .screenY = y,
               .skipAlpha = AlphaBlank(FontSheet),
               .reference = AlphaReference(FontSheet)});
}

// "+" and the amount in the large digits, the last one at x + 18, mixed with the board as
// this frame drew it.
void Game::DrawBonusNumber(int number, int x, int y, int length) {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const PaddedNumber bonus = PadNumber("+%d", number, length + 1);
  const int blank = AlphaBlank(DigitSheet), reference = AlphaReference(DigitSheet);
  for (int k = bonus.length; k >= 1; --k) {
    const char c = bonus.text[k - 1];
    if (c != '+' && (c < '0' || c > '9')) continue;
    const int glyph = c == '+' ? kBonusPlusGlyph : c - '0';
    screen.Draw({.sheet = &S.Sheets[DigitSheet],
                 .colourX = kBonusGlyphWidth * glyph,
                 .colourY = 0,
                 .alphaX = kBonusGlyphWidth * glyph,
                 .alphaY = 0,
                 .width = kBonusGlyphWidth,
                 .height = kBonusGlyphHeight,
                 .screenX = x + kBonusPitch * (k - bonus.length + 1),
                 .screenY = y,
                 .skipAlpha = blank,
                 .reference = reference,
                 .backdrop = BackdropSource::FrameCopy});
  }
}

}  // namespace quellmar
