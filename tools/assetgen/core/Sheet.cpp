/*
 * Lays out animation cells in one picture and checks the masks that go with it. DrawSheet calls
 * the painter once per cell with the origin moved there. SharedMask compares every later band with
 * the first and returns the first band's mask, which CheckMask can then test at its fixed pixels.
 */
#include "core/Sheet.h"

#include "core/Output.h"

namespace assetgen {

Picture DrawSheet(int frames, int bands, int cellWidth, int cellHeight, const CellPainter& paint) {
  Picture sheet(frames * cellWidth, bands * cellHeight);
  Context cr = sheet.Draw();
  for (int band = 0; band < bands; ++band) {
    for (int frame = 0; frame < frames; ++frame) {
      // The restore after painting undoes the shift and the clip. A clip can only shrink, so
      // without it the next cell would have nothing left to draw in.
      cairo_save(cr.get());
      cairo_translate(cr.get(), frame * cellWidth, band * cellHeight);
      cairo_rectangle(cr.get(), 0, 0, cellWidth, cellHeight);
      cairo_clip(cr.get());
      paint(cr.get(), frame, band);
      cairo_restore(cr.get());
    }
  }
  return sheet;
}

Picture SharedMask(const Picture& sheet, int bands, const std::string& name) {
  // bands must not be zero, and rows left over by the division are not compared.
  const int bandHeight = sheet.Height() / bands;
  for (int band = 1; band < bands; ++band) {
    for (int y = 0; y < bandHeight; ++y) {
      for (int x = 0; x < sheet.Width(); ++x) {
        // The match is exact, so even 254 against 255 at a soft edge ends the program.
        if (sheet.At(x, y).a != sheet.At(x, band * bandHeight + y).a) {
          Fail(name + ": band " + std::to_string(band) + " has another outline (" +
               std::to_string(sheet.At(x, y).a) + " vs " +
               std::to_string(sheet.At(x, band * bandHeight + y).a) + ") at (" + std::to_string(x) +
               ", " + std::to_string(y) + ")");
        }
      }
    }
  }
  return sheet.Crop(0, 0, sheet.Width(), bandHeight).Mask();
}

void CheckMask(const Picture& mask, int referenceX, int referenceY, bool hasBlank,
               const std::string& name) {
  // The mask has to be at least 2 x 2 pixels for this read, since At does not check coordinates.
  if (hasBlank && !(mask.At(1, 1) == Rgba8{0, 0, 0, 255})) Fail(name + ": blank pixel not black");
  if (!(mask.At(referenceX, referenceY) == Rgba8{255, 255, 255, 255})) {
    Fail(name + ": reference pixel not white");
  }
}

}  // namespace assetgen
