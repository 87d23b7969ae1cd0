// The pause screen over the board: "Images\Pause\PauseFon.jpg" (420 x 420 at (190, 30)) and
// "Images\Pause\1.bmp", eight frames of a looping "PAUSED" (224 x 99, 225 apart) drawn at
// (275, 199). Each frame carries the part of the ground it covers, so it looks the same
// whether the game draws it colour-keyed or not.

#include <cmath>
#include <string>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "core/Texture.h"
#include "pictures/GemArt.h"

namespace assetgen {

namespace {

constexpr int kSize = 420;
constexpr int kFrames = 8;
constexpr int kFrameWidth = 224;
constexpr int kFrameHeight = 99;
constexpr int kFramePitch = 225;
// The frames' place inside the ground: (275, 199) on screen less the ground's (190, 30).
constexpr int kFrameX = 85;
constexpr int kFrameY = 169;

Picture DrawGround() {
  Picture picture(kSize, kSize);
  Context context = picture.Draw();
  cairo_t* cr = context.get();
  style::DrawScreenBackground(cr, kSize, kSize, 13);
  PaintMottle(cr, kSize, kSize, 40, 0.08, 14);
  // A faint ring of the seven gems around the middle.
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2.0 * M_PI / 14.0;
    cairo_save(cr);
    cairo_translate(cr, 210 + 160 * std::cos(a) - 15, 218 + 160 * std::sin(a) - 15);
    cairo_push_group(cr);
    gems::DrawPiece(cr, i % style::kGemColourCount);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.35);
    cairo_restore(cr);
  }
  style::TextStyle hint;
  hint.font = style::Font::Serif;
  hint.size = 15;
  hint.fill = style::kInk.WithAlpha(0.9);
  hint.edgeWidth = 0;
  hint.shadow = 1;
  style::DrawText(cr, 210, 300, "Click anywhere to continue", hint, style::Align::Centre);
  return picture;
}

// One frame of the loop: the word breathes with a glow, and a glint runs along its letters.
void DrawPaused(cairo_t* cr, int frame) {
  const double phase = 2.0 * M_PI * frame / kFrames;
  const double glow = 0.55 + 0.35 * std::sin(phase);
  const double cx = kFrameWidth / 2.0;
  const double baseline = 66;
  // The glow fades out well inside the frame, so the frame's edges never show on the ground.
  cairo_save(cr);
  cairo_translate(cr, cx, 50);
  cairo_scale(cr, 1.0, 0.42);
  cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 5, 0, 0, 105);
  cairo_pattern_add_color_stop_rgba(halo, 0.0, 1.0, 0.85, 0.45, 0.35 * glow);
  cairo_pattern_add_color_stop_rgba(halo, 1.0, 1.0, 0.85, 0.45, 0.0);
  cairo_set_source(cr, halo);
  cairo_paint(cr);
  cairo_pattern_destroy(halo);
  cairo_restore(cr);
  style::TextStyle word;
  word.font = style::Font::SerifBold;
  word.size = 44;
  word.fill = style::kTitle.Mix(Colour::Hex(0xFFFFFF), 0.25 * glow);
  word.edgeWidth = 4;
  word.shadow = 3;
  style::DrawText(cr, cx, baseline, "PAUSED", word, style::Align::Centre);
  // The glint: a bright diagonal band clipped to the letters.
  const double width = style::TextWidth(cr, "PAUSED", word.font, word.size);
  const double left = cx - width / 2.0;
  const double x = left - 30 + (width + 60) * frame / double(kFrames - 1);
  cairo_save(cr);
  style::SetFont(cr, word.font, word.size);
  cairo_move_to(cr, left, baseline);
  cairo_text_path(cr, "PAUSED");
  cairo_clip(cr);
  cairo_pattern_t* glint = cairo_pattern_create_linear(x - 14, 0, x + 14, 20);
  cairo_pattern_add_color_stop_rgba(glint, 0.0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(glint, 0.5, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(glint, 1.0, 1, 1, 1, 0);
  cairo_set_source(cr, glint);
  cairo_paint(cr);
  cairo_pattern_destroy(glint);
  cairo_restore(cr);
  // Two small sparkles that trade places.
  for (int side = 0; side < 2; ++side) {
    const double t = std::fmod(frame / double(kFrames) + side * 0.5, 1.0);
    const double sx = side == 0 ? 18 : kFrameWidth - 18;
    const double sy = 30 + 40 * t;
    const double r = 6 * std::sin(M_PI * t);
    cairo_move_to(cr, sx, sy - r);
    cairo_line_to(cr, sx + r * 0.3, sy - r * 0.3);
    cairo_line_to(cr, sx + r, sy);
    cairo_line_to(cr, sx + r * 0.3, sy + r * 0.3);
    cairo_line_to(cr, sx, sy + r);
    cairo_line_to(cr, sx - r * 0.3, sy + r * 0.3);
    cairo_line_to(cr, sx - r, sy);
    cairo_line_to(cr, sx - r * 0.3, sy - r * 0.3);
    cairo_close_path(cr);
    SetSource(cr, Colour::Hex(0xFFF6D8, 0.9));
    cairo_fill(cr);
  }
}

void WritePause(Output& output) {
  const Picture ground = DrawGround();
  output.Jpeg("Images\\Pause\\PauseFon.jpg", ground);
  const Picture under = ground.Crop(kFrameX, kFrameY, kFrameWidth, kFrameHeight);
  Picture strip(kFramePitch * (kFrames - 1) + kFrameWidth, kFrameHeight);
  for (int frame = 0; frame < kFrames; ++frame) {
    Picture cell = under;
    {
      Context cr = cell.Draw();
      DrawPaused(cr.get(), frame);
    }
    strip.Replace(cell, kFramePitch * frame, 0);
  }
  // No pixel may be the colour key, or a keyed copy would show holes.
  Picture opaque = strip.Opaque();
  for (int y = 0; y < opaque.Height(); ++y) {
    for (int x = 0; x < opaque.Width(); ++x) {
      Rgba8 p = opaque.At(x, y);
      if (p.r < 8 && p.g < 4 && p.b < 8) {
        p.b = 8;
        opaque.Set(x, y, p);
      }
    }
  }
  output.Bmp("Images\\Pause\\1.bmp", opaque);
}

const bool kRegistered = RegisterFamily("pause", &WritePause);

}  // namespace

}  // namespace assetgen
