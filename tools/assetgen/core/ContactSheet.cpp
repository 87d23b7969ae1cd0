/*
 * Renders PNG pages from the pictures of a game folder so that a person can judge them as the game
 * would show them. WriteContactSheets runs four page writers in turn, and each goes through both
 * pixel layouts with a Folder that loads planes on demand. Cell describes a piece of a colour and
 * alpha sheet as a Sprite, Frame blends it, and the resulting pictures are enlarged, cropped or
 * recoloured, then stacked by Page or written directly. Files are tested for before they are
 * loaded, so an absent picture leaves out its block or page instead of stopping the run.
 */
#include "core/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/GameView.h"
#include "core/ImageFile.h"
#include "core/Output.h"
#include "core/Style.h"
#include "pictures/GlyphTable.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;
using view::Depth;
using view::Frame;
using view::Plane;
using view::Skip;
using view::Sprite;

// Both layouts are rendered because the 16-bit one packs colours into 5-6-5 bits and blends in 32
// weight steps instead of 256, so soft edges and gradients can come out differently.
constexpr Depth kDepths[2] = {Depth::True32, Depth::High16};
const char* DepthName(Depth depth) { return depth == Depth::True32 ? "32" : "16"; }

// The planes of one game folder in one pixel layout, loaded on first use.
class Folder {
 public:
  // A Folder serves one layout only: this depth goes into each load, so showing the same files in
  // the other layout takes a second Folder.
  Folder(fs::path root, Depth depth) : root_(std::move(root)), depth_(depth) {}

  bool Has(const std::string& gamePath) const { return fs::exists(DiskPath(gamePath)); }
  // The first request for a path decodes the file and keeps the plane. Later requests find it by
  // its exact game path, so drawing hundreds of cells from a sheet reads the disk once per Folder.
  const Plane& Get(const std::string& gamePath) {
    for (auto& [path, plane] : planes_) {
      if (path == gamePath) return plane;
    }
    planes_.emplace_back(gamePath, view::LoadPlane(DiskPath(gamePath), depth_));
    return planes_.back().second;
  }
  Depth GetDepth() const { return depth_; }

 private:
  // Game paths are written with backslashes, which only Windows takes as separators. Turning them
  // into slashes lets the same constants work elsewhere: "Images\\Bomb\\1.bmp" becomes
  // root/Images/Bomb/1.bmp.
  fs::path DiskPath(const std::string& gamePath) const {
    std::string relative = gamePath;
    for (char& c : relative) {
      if (c == '\\') c = '/';
    }
    return root_ / relative;
  }
  fs::path root_;
  Depth depth_;
  std::vector<std::pair<std::string, Plane>> planes_;
};

// One of the game's blended sheets.
struct SheetFiles {
  const char* colour;
  const char* alpha;
  // The point in the alpha sheet whose value stands for full colour. DrawSprite subtracts each
  // mask value from it, so a mask equal to the reference gives weight 0 and the unmixed sheet
  // colour.
  int referenceX, referenceY;
};
constexpr SheetFiles kGemSheet{"Images\\Diamond\\1.bmp", "Images\\Diamond\\2.bmp", 15, 15};
constexpr SheetFiles kRuneSheet{"Images\\Diamond\\RuneMove.bmp",
                                "Images\\Diamond\\RuneMoveMask.bmp", 15, 15};
constexpr SheetFiles kBombSheet{"Images\\Bomb\\1.bmp", "Images\\Bomb\\2.bmp", 15, 15};
constexpr SheetFiles kBoomSheet{"Images\\Boom\\1.bmp", "Images\\Boom\\2.bmp", 15, 15};
constexpr SheetFiles kFontSheet{"Images\\Letters\\1.bmp", "Images\\Letters\\2.bmp",
                                font::kReferenceX, font::kReferenceY};
constexpr SheetFiles kDigitSheet{"Images\\Digits\\1.bmp", "Images\\Digits\\2.bmp", 5, 5};
constexpr SheetFiles kHintSheet{"Images\\Hints\\1.bmp", "Images\\Hints\\2.bmp", 60, 20};
constexpr SheetFiles kBonusSheet{"Images\\Hints\\3.bmp", "Images\\Hints\\4.bmp", 13, 16};
constexpr SheetFiles kCreditsSheet{"Images\\Credits\\1.bmp", "Images\\Credits\\2.bmp", 15, 15};

// A sheet counts as present only when both files exist, because a Sprite needs the colour and the
// mask together.
bool HasSheet(const Folder& folder, const SheetFiles& files) {
  return folder.Has(files.colour) && folder.Has(files.alpha);
}

// Colour and mask positions are separate because the piece sheets are drawn with one row of masks
// for all their colour bands: a gem of colour 4 takes its colour from y 120 and its mask from y 0.
// The blank value, which Skip::Blank leaves undrawn, is read at (1, 1) of the alpha sheet for
// every sheet, while the reference point differs between sheets.
Sprite Cell(Folder& folder, const SheetFiles& files, int colourX, int colourY, int alphaX,
            int alphaY, int width, int height, Skip skip) {
  const Plane& alpha = folder.Get(files.alpha);
  return Sprite{&folder.Get(files.colour),
                &alpha,
                colourX,
                colourY,
                alphaX,
                alphaY,
                width,
                height,
                alpha.Alpha(1, 1),
                alpha.Alpha(files.referenceX, files.referenceY),
                skip};
}

// The game's text drawing: glyph columns from the table, pen advancing by width + 2.
void DrawGameText(Frame& frame, Folder& folder, int x, int y, const std::string& text) {
  int pen = 0;
  for (char c : text) {
    // Without the cast, a byte above 127 would turn into a negative code on platforms where char
    // is signed.
    const int code = static_cast<unsigned char>(c);
    // A code outside the table is left out and does not move the pen, so it takes up no room in
    // the line.
    if (code < font::kFirstCode || code > font::kLastCode) continue;
    const font::GlyphColumns& glyph = font::Glyph(code);
    frame.DrawSprite(x + pen, y,
                     Cell(folder, kFontSheet, glyph.x, font::GlyphTop(code), glyph.x,
                          font::GlyphTop(code), glyph.width, font::kRowHeight, Skip::Blank));
    pen += glyph.width + 2;
  }
}

// The game's panel numbers: zero-padded, digits at a 17-pixel pitch, width + 1 columns each.
void DrawGameNumber(Frame& frame, Folder& folder, int value, int x, int y, int digits) {
  std::string text = std::to_string(value);
  // Padding only ever lengthens the text: 7 with two digits becomes "07", while a value with more
  // digits than asked for is drawn in full and grows to the left.
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  const int count = static_cast<int>(text.size());
  for (int k = count; k >= 1; --k) {
    const int code = text[k - 1];
    const font::GlyphColumns& glyph = font::Glyph(code);
    // The last digit stands at x + 17 and the others step left from it, so x is the place of the
    // last but one. With eight digits the first lands at x - 102.
    frame.DrawSprite(x + 17 * (k - count + 1), y,
                     Cell(folder, kFontSheet, glyph.x, font::GlyphTop(code), glyph.x,
                          font::GlyphTop(code), glyph.width + 1, font::kRowHeight, Skip::Blank));
  }
}

// The digit sheet is one row of 20 x 25 cells with 0 to 9 first and the plus sign as cell 10, cut
// from x 200. Characters sit 18 pixels apart and the last one is at x + 18, so "+150" drawn at x
// 300 takes 264, 282, 300 and 318. When a backdrop is given, the number is blended against it and
// not against what the frame already holds.
void DrawBonusNumber(Frame& frame, Folder& folder, int value, int x, int y, int digits,
                     const Frame* backdrop = nullptr) {
  std::string text = "+";
  text += std::to_string(value);
  if (static_cast<int>(text.size()) < digits + 1) text.insert(0, digits + 1 - text.size(), '0');
  const int count = static_cast<int>(text.size());
  for (int k = count; k >= 1; --k) {
    const char c = text[k - 1];
    const int glyph = c == '+' ? 10 : c - '0';
    frame.DrawSprite(x + 18 * (k - count + 1), y,
                     Cell(folder, kDigitSheet, 20 * glyph, 0, 20 * glyph, 0, 20, 25, Skip::Blank),
                     backdrop);
  }
}

// ---- Page layout -------------------------------------------------------------------------

// A page that grows downwards: labelled blocks of pictures.
class Page {
 public:
  // Only the height adapts to the content. The width is fixed here, so it has to cover the
  // 10-pixel left margin and the widest picture, or that picture is cut off at the right edge.
  explicit Page(int width) : width_(width) {}
  void Add(const Picture& picture, const std::string& caption) {
    blocks_.push_back({picture, caption});
  }
  Picture Render() const {
    // The page needs its height when it is created, so the blocks are measured in a first pass and
    // drawn in a second. Both passes use BlockHeight, which keeps the total and the steps of y in
    // agreement.
    int height = 10;
    for (const Block& block : blocks_) height += BlockHeight(block);
    Picture page(width_, height);
    Context cr = page.Draw();
    SetSource(cr.get(), Colour::Hex(0x303030));
    cairo_paint(cr.get());
    int y = 10;
    style::TextStyle caption;
    caption.font = style::Font::Sans;
    caption.size = 12;
    caption.fill = Colour::Hex(0xE0E0E0);
    caption.edgeWidth = 0;
    caption.shadow = 0;
    for (const Block& block : blocks_) {
      style::DrawText(cr.get(), 10, y + 12, block.caption, caption);
      // A picture no wider than one pixel marks a block that is only a caption. BlockHeight makes
      // the same test and gives such a block 22 pixels.
      if (block.picture.Width() > 1) {
        cairo_set_source_surface(cr.get(), block.picture.Surface(), 10, y + 18);
        cairo_paint(cr.get());
      }
      y += BlockHeight(block);
    }
    return page;
  }

 private:
  struct Block {
    Picture picture;
    std::string caption;
  };
  static int BlockHeight(const Block& block) {
    // The picture starts 18 pixels below the top of its block, under the caption, and 10 more
    // separate it from the next block. A picture 240 high therefore takes 268.
    return block.picture.Width() > 1 ? block.picture.Height() + 28 : 22;
  }
  int width_;
  std::vector<Block> blocks_;
};

// A backdrop to show sprites over: the first board background when it exists, else night blue.
Frame Backdrop(Folder& folder, int width, int height) {
  Frame frame(folder.GetDepth(), width, height);
  // This colour stays visible only when the first background is absent; otherwise the loop below
  // overwrites every pixel.
  frame.Fill(Rgba8{20, 26, 60, 255});
  if (folder.Has("Images\\Backgrounds\\1.jpg")) {
    const Plane& ground = folder.Get("Images\\Backgrounds\\1.jpg");
    for (int x = 0; x < width; ++x) {
      // The background repeats when the frame is larger than it: with a ground 420 wide, column
      // 450 shows column 30 again.
      for (int y = 0; y < height; ++y)
        frame.At(x, y) = ground.At(x % ground.width, y % ground.height);
    }
  }
  return frame;
}

// Every frame of a sheet of 30 x 30 cells, as the board draws them, over a backdrop.
Picture PieceGrid(Folder& folder, const SheetFiles& files, int frames, int bands, int alphaFrames,
                  Skip skip, int colourFrameOffset = 0) {
  const int gap = 4;
  Frame frame = Backdrop(folder, frames * (30 + gap), bands * (30 + gap));
  // Sprites are blended against this untouched copy, so what lands in a cell depends only on the
  // backdrop and the sprite and not on anything drawn there before.
  const Frame clean = frame;
  for (int band = 0; band < bands; ++band) {
    for (int f = 0; f < frames; ++f) {
      const int alphaFrame = f % alphaFrames;
      // The colour moves with both frame and band, but the mask is always taken from the top row
      // of the alpha sheet. colourFrameOffset shifts the colour alone: with an offset of 10, frame
      // 3 takes its colour from x 390 and its mask from x 90.
      frame.DrawSprite(f * (30 + gap), band * (30 + gap),
                       Cell(folder, files, 30 * (f + colourFrameOffset), 30 * band, 30 * alphaFrame,
                            0, 30, 30, skip),
                       &clean);
    }
  }
  return frame.ToPicture();
}

// Colour-blindness simulation (Machado, Oliveira and Fernandes 2009, full severity), applied
// to linear light.
Picture Simulate(const Picture& picture, const double matrix[3][3]) {
  // Undoes the sRGB curve, because the matrices mix amounts of light and not stored byte values.
  // Byte 128 is only about 0.216 of full light.
  auto toLinear = [](uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  auto toByte = [](double v) {
    // The matrices have negative entries, so a result can leave 0 to 1, and casting such a value
    // to a byte would give a wrong colour. Pure red under kDeuteranopia gives (0.367, 0.280,
    // -0.012); the blue is clamped to 0 and the pixel becomes (163, 144, 0).
    v = std::clamp(v, 0.0, 1.0);
    v = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return static_cast<uint8_t>(std::lround(v * 255.0));
  };
  Picture result(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgba8 p = picture.At(x, y);
      const double in[3] = {toLinear(p.r), toLinear(p.g), toLinear(p.b)};
      double out[3];
      for (int i = 0; i < 3; ++i) {
        out[i] = matrix[i][0] * in[0] + matrix[i][1] * in[1] + matrix[i][2] * in[2];
      }
      result.Set(x, y, Rgba8{toByte(out[0]), toByte(out[1]), toByte(out[2]), p.a});
    }
  }
  return result;
}
// Each row adds up to 1 within rounding, here and in kProtanopia, so greys come through
// practically unchanged and only coloured pixels shift. An edited row has to keep that sum.
constexpr double kDeuteranopia[3][3] = {{0.367322, 0.860646, -0.227968},
                                        {0.280085, 0.672501, 0.047413},
                                        {-0.011820, 0.042940, 0.968881}};
constexpr double kProtanopia[3][3] = {{0.152286, 1.052583, -0.204868},
                                      {0.114503, 0.786281, 0.099216},
                                      {-0.003882, -0.048116, 1.051998}};

// Reduces each pixel to its Luma value, so pieces that differ only in hue come out alike and have
// to be told apart by shape and shading.
Picture Grey(const Picture& picture) {
  Picture result(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgba8 p = picture.At(x, y);
      const auto l = static_cast<uint8_t>(std::lround(Luma(p)));
      result.Set(x, y, Rgba8{l, l, l, p.a});
    }
  }
  return result;
}

// ---- Pages -------------------------------------------------------------------------------

void AddPieces(Page& page, Folder& folder, int scale) {
  const std::string depth = std::string(" (") + DepthName(folder.GetDepth()) + "-bit)";
  if (HasSheet(folder, kGemSheet)) {
    page.Add(view::Enlarge(PieceGrid(folder, kGemSheet, 7, 8, 7, Skip::Blank), scale),
             "gems: frames 0-6, colours 0-6 and the stone" + depth);
  }
  if (HasSheet(folder, kRuneSheet)) {
    page.Add(view::Enlarge(PieceGrid(folder, kRuneSheet, 20, 7, 20, Skip::Blank), scale),
             "highlighted gems: 20 frames" + depth);
  }
  if (HasSheet(folder, kBombSheet)) {
    page.Add(view::Enlarge(PieceGrid(folder, kBombSheet, 10, 8, 10, Skip::ZeroAlpha), scale),
             "specials at rest: 10 sparkle frames, bands 0-7" + depth);
    // The highlighted specials are the next ten colour frames of the same sheet, from x 300 on,
    // and they reuse the masks of the resting ones. ComposeGameScreen adds the same 300 for state
    // 1.
    page.Add(view::Enlarge(PieceGrid(folder, kBombSheet, 10, 8, 10, Skip::ZeroAlpha, 10), scale),
             "specials highlighted" + depth);
  }
  if (HasSheet(folder, kBoomSheet)) {
    page.Add(view::Enlarge(PieceGrid(folder, kBoomSheet, 11, 1, 11, Skip::Never), scale),
             "explosion: 11 frames" + depth);
  }
}

void WritePiecesPages(const fs::path& out, const fs::path& game) {
  for (Depth depth : kDepths) {
    for (int scale : {1, 3}) {
      Folder folder(game, depth);
      // The widest block is the highlighted grid: 20 cells at a pitch of 34 make 680 pixels, or
      // 2040 at scale 3, and the left margin adds 10. A wider grid would need larger pages here.
      Page page(scale == 1 ? 700 : 2100);
      AddPieces(page, folder, scale);
      WritePng(
          out / ("pieces-" + std::string(DepthName(depth)) + "-x" + std::to_string(scale) + ".png"),
          page.Render());
    }
  }
  Folder folder(game, Depth::True32);
  // The colour-blindness page is built around the gems, so without them it is not written at all,
  // whereas the pages above are written with whatever blocks could be made.
  if (!HasSheet(folder, kGemSheet)) return;
  Page page(1400);
  // One row: the seven gems and the stone, then the seven removers and the bomb.
  const int pieces = HasSheet(folder, kBombSheet) ? 16 : 8;
  Frame row = Backdrop(folder, pieces * 34, 34);
  // Each piece is blended over the bare backdrop, as in PieceGrid.
  const Frame clean = row;
  for (int band = 0; band < 8; ++band) {
    row.DrawSprite(34 * band, 2, Cell(folder, kGemSheet, 0, 30 * band, 0, 0, 30, 30, Skip::Blank),
                   &clean);
    // The specials follow the eight gem bands at the same pitch, so band 0 of the bomb sheet
    // starts at x 272. Without that sheet the row is only 272 pixels wide and ends with the stone.
    if (pieces == 16) {
      row.DrawSprite(34 * (8 + band), 2,
                     Cell(folder, kBombSheet, 0, 30 * band, 0, 0, 30, 30, Skip::ZeroAlpha), &clean);
    }
  }
  const Picture normal = row.ToPicture();
  page.Add(view::Enlarge(normal, 2), "pieces, normal vision");
  // std::pair turns the names and the matrices into pointers, which gives both entries one type
  // even though the names differ in length; the braced list would not compile otherwise.
  for (const auto& [name, matrix] :
       {std::pair{"deuteranopia", kDeuteranopia}, std::pair{"protanopia", kProtanopia}}) {
    page.Add(view::Enlarge(Simulate(normal, matrix), 2), std::string("pieces, ") + name);
  }
  page.Add(view::Enlarge(Grey(normal), 2), "pieces, brightness only");
  WritePng(out / "pieces-colourblind.png", page.Render());
}

void WriteFontPages(const fs::path& out, const fs::path& game) {
  for (Depth depth : kDepths) {
    Folder folder(game, depth);
    // Leaving the function here skips the other depth too, which loses nothing because both depths
    // read the same files.
    if (!HasSheet(folder, kFontSheet)) return;
    Page page(1560);
    // Every glyph, in rows of sixteen as the sheet holds them, over dark and light grounds.
    for (Rgba8 ground : {Rgba8{16, 20, 44, 255}, Rgba8{120, 140, 170, 255}}) {
      Frame frame(depth, 520, 6 * 30 + 10);
      frame.Fill(ground);
      for (int row = 0; row < 6; ++row) {
        std::string line;
        // Six rows of sixteen codes run from 32 to 127. DrawGameText passes over those the glyph
        // table does not cover.
        for (int i = 0; i < 16; ++i) line += static_cast<char>(32 + 16 * row + i);
        DrawGameText(frame, folder, 8, 6 + 30 * row, line);
      }
      page.Add(view::Enlarge(frame.ToPicture(), 3), "every glyph, codes 32-127, x3");
    }
    Frame sample = Backdrop(folder, 520, 140);
    DrawGameText(sample, folder, 6, 6, "The quick brown fox jumps over");
    DrawGameText(sample, folder, 6, 30, "the lazy dog. 0123456789 !?");
    DrawGameText(sample, folder, 6, 54, "PLAYER  ARCHIMAGE  Level 07");
    // The x is chosen from the padding: eight digits put the first one 102 pixels left of x, so 6
    // + 17 * 6 lines it up with the text above at x 6.
    DrawGameNumber(sample, folder, 42, 6 + 17 * 6, 80, 8);
    if (HasSheet(folder, kDigitSheet)) DrawBonusNumber(sample, folder, 150, 300, 100, 3);
    page.Add(sample.ToPicture(), "text and numbers as the game draws them, 1:1");
    page.Add(view::Enlarge(sample.ToPicture(), 3), "the same, x3");
    WritePng(out / ("font-" + std::string(DepthName(depth)) + ".png"), page.Render());
  }
}

// ---- The composed game screen ----------------------------------------------------------

constexpr int kBoardX = 190;
// The board is 14 x 14 cells of 30 pixels, so from this corner it covers x 190 to 609 and y 30 to
// 449.
constexpr int kBoardY = 30;

// A board as the game could hold it mid-level: cell values (-1 empty) and cell states.
struct BoardSample {
  // Values 0 to 6 are gem colours, 7 is the stone, and 8 to 15 are bands 0 to 7 of the bomb sheet.
  // State 0 is at rest and 1 is highlighted; from 2 on the state selects a frame of the removal.
  int cell[14][14];
  int state[14][14];
};

BoardSample SampleBoard() {
  BoardSample board{};
  // The fixed seed gives the same board on every run, so pages from two runs differ only where the
  // pictures do.
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    // The multiplication is meant to wrap, which is well defined for unsigned values. The low bits
    // of such a generator repeat after short cycles, so the result is taken from bit 16 up: the
    // first step gives 54236, and 54236 % 7 = 0 fills the cell at row 3, column 0.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 14; ++c) {
      // The top three rows start empty, which leaves room for the waiting row and the shade to be
      // seen.
      board.cell[r][c] = r < 3 ? -1 : next(7);
      board.state[r][c] = 0;
    }
  }
  // Stones, colour removers and a bomb scattered about, a marked group and a removal.
  const int stones[][2] = {{5, 2}, {9, 7}, {12, 11}, {7, 12}, {3, 5}};
  // The random fill has to come first, because the pieces from here on overwrite single cells of
  // it.
  for (const auto& s : stones) board.cell[s[0]][s[1]] = 7;
  const int specials[][3] = {{6, 4, 8},  {8, 10, 11},  {11, 1, 13}, {4, 9, 15},
                             {10, 5, 9}, {13, 13, 14}, {12, 6, 10}, {5, 12, 12}};
  for (const auto& s : specials) board.cell[s[0]][s[1]] = s[2];
  for (int c = 3; c <= 6; ++c) {
    board.cell[10][c] = 4;
    // State 1 makes ComposeGameScreen draw these gems from the highlighted sheet; the cell set at
    // row 11 joins the group from below.
    board.state[10][c] = 1;
  }
  board.cell[11][3] = 4;
  board.state[11][3] = 1;
  for (int c = 9; c <= 11; ++c) {
    board.cell[13][c] = 2;
    // Three gems caught in the middle of a removal, all at frame 3 of the gem sheet.
    board.state[13][c] = 3;
  }
  board.cell[2][0] = 6;
  board.cell[2][1] = 6;
  return board;
}

// The game screen as the game composes one frame of it.
Frame ComposeGameScreen(Folder& folder, int hoverFrame, int sparkleFrame, bool withHint) {
  const Depth depth = folder.GetDepth();
  Frame screen(depth);
  Frame backdrop(depth);  // the board backdrop: black except the board square
  if (folder.Has("Images\\Backgrounds\\1.jpg")) {
    const Plane& ground = folder.Get("Images\\Backgrounds\\1.jpg");
    backdrop.DrawImage(kBoardX, kBoardY, ground, 0, 0, 420, 420, false);
  }
  Frame copy = backdrop;  // the frame copy that text and shade read
  screen = backdrop;
  // Draws a sprite blended against the bare backdrop, then carries its whole rectangle over into
  // the copy. A piece thus never shows another one through its soft edges, and the copy keeps
  // matching the screen while the board is built. The bounds test covers only the right and lower
  // edges, so x and y must not be negative.
  auto drawToBoth = [&](int x, int y, const Sprite& sprite) {
    screen.DrawSprite(x, y, sprite, &backdrop);
    for (int i = 0; i < sprite.width; ++i) {
      for (int j = 0; j < sprite.height; ++j) {
        if (x + i < 640 && y + j < 480) copy.At(x + i, y + j) = screen.At(x + i, y + j);
      }
    }
  };
  const bool gems = HasSheet(folder, kGemSheet) && HasSheet(folder, kRuneSheet);
  const bool bombs = HasSheet(folder, kBombSheet) && HasSheet(folder, kBoomSheet);
  // The waiting row, part way down behind the frame's top edge.
  if (gems && bombs) {
    for (int c = 0; c < 14; ++c) {
      // Column 6 holds a special, value 9, which is band 1 of the bomb sheet. The rest follow a
      // fixed pattern of the seven colours: columns 0, 1 and 2 get 1, 4 and 0.
      const int v = c == 6 ? 9 : (c * 3 + 1) % 7;
      // This gives 22, so the row starts 8 pixels above the board and reaches down into its first
      // row, whose cells are empty in the sample.
      const int y = 4 * 6 - 2;
      if (v < 8) {
        drawToBoth(kBoardX + 30 * c, y,
                   Cell(folder, kGemSheet, 0, 30 * v, 0, 0, 30, 30, Skip::Blank));
      } else {
        drawToBoth(kBoardX + 30 * c, y,
                   Cell(folder, kBombSheet, 30 * sparkleFrame, 30 * (v - 8), 30 * sparkleFrame, 0,
                        30, 30, Skip::Blank));
      }
    }
  }
  const BoardSample board = SampleBoard();
  for (int r = 0; r < 14 && gems; ++r) {
    for (int c = 0; c < 14; ++c) {
      const int v = board.cell[r][c];
      const int s = board.state[r][c];
      const int x = kBoardX + 30 * c;
      const int y = kBoardY + 30 * r;
      if (v >= 0 && v <= 7) {
        if (s == 1) {
          drawToBoth(x, y,
                     Cell(folder, kRuneSheet, 30 * hoverFrame, 30 * v, 30 * hoverFrame, 0, 30, 30,
                          Skip::Blank));
        } else {
          // For a gem that is not highlighted the state is the frame number itself: state 3 cuts
          // both colour and mask at x 90.
          drawToBoth(x, y, Cell(folder, kGemSheet, 30 * s, 30 * v, 30 * s, 0, 30, 30, Skip::Blank));
        }
      } else if (v >= 8 && bombs) {
        // The offset depends on the state: 0 for the resting frames, 300 for the highlighted ones,
        // and from state 2 on the explosion frame, so state 2 starts at x 0 and state 3 at x 30.
        // Explosions come from another sheet and look the same for all specials.
        const int a = s == 0 ? 0 : (s == 1 ? 300 : 30 * s - 60);
        if (s < 2) {
          drawToBoth(x, y,
                     Cell(folder, kBombSheet, 30 * sparkleFrame + a, 30 * (v - 8),
                          30 * sparkleFrame, 0, 30, 30, Skip::ZeroAlpha));
        } else {
          drawToBoth(x, y, Cell(folder, kBoomSheet, a, 0, a, 0, 30, 30, Skip::Never));
        }
      }
    }
  }
  // The shade over the first row: the mask value is the weight itself.
  if (folder.Has("Images\\Screen\\1.bmp") && folder.Has("Images\\Screen\\2.bmp")) {
    const Plane& colour = folder.Get("Images\\Screen\\1.bmp");
    const Plane& alpha = folder.Get("Images\\Screen\\2.bmp");
    for (int x = 0; x < 420; ++x) {
      for (int y = 0; y < 30; ++y) {
        // Only column 0 of the two shade pictures is read, at rows 30 to 59, and repeated across
        // the 420 pixels of the board. A larger weight keeps more of the board.
        const uint32_t result = view::Blend(copy.At(kBoardX + x, kBoardY + y), colour.At(0, 30 + y),
                                            alpha.Alpha(0, 30 + y), depth);
        // Both frames receive the result, so they stay identical until the border goes on to the
        // screen alone.
        screen.At(kBoardX + x, kBoardY + y) = result;
        copy.At(kBoardX + x, kBoardY + y) = result;
      }
    }
  }
  // The border has to follow the board so that it can cover the part of the waiting row that
  // sticks out above. It is drawn keyed: its pixels of raw value 0 are left out, and the board
  // stays visible through them.
  if (folder.Has("Images\\Border\\Border.bmp")) {
    screen.DrawImage(0, 0, folder.Get("Images\\Border\\Border.bmp"), 0, 0, 640, 480, true);
  }
  if (folder.Has("Images\\Border\\Knight.jpg")) {
    screen.DrawImage(17, 252, folder.Get("Images\\Border\\Knight.jpg"), 0, 0, 156, 67, false);
  }
  if (folder.Has("Images\\Border\\PauseL.jpg")) {
    screen.DrawImage(63, 341, folder.Get("Images\\Border\\PauseL.jpg"), 0, 0, 63, 63, false);
  }
  // The panel numbers come after the border because they lie on it; drawn earlier, they would be
  // covered.
  if (HasSheet(folder, kFontSheet)) {
    DrawGameNumber(screen, folder, 128, 135, 196, 3);
    DrawGameNumber(screen, folder, 7, 125, 158, 2);
    DrawGameNumber(screen, folder, 43210, 129, 118, 8);
  }
  // The bonus number blends against the frame copy.
  if (HasSheet(folder, kDigitSheet)) DrawBonusNumber(screen, folder, 150, 430, 250, 3, &copy);
  if (withHint && HasSheet(folder, kHintSheet)) {
    // The idle hint over the cell at row 10, column 3.
    screen.DrawSprite(30 * 3 + 195, 30 * 10 + 2,
                      Cell(folder, kHintSheet, 0, 0, 0, 0, 200, 40, Skip::Blank));
  }
  return screen;
}

void WriteScreenPages(const fs::path& out, const fs::path& game) {
  for (Depth depth : kDepths) {
    Folder folder(game, depth);
    // Highlighted gems are shown at frame 5 and specials at sparkle frame 3, so the still picture
    // catches both animations part way through.
    const Picture screen = ComposeGameScreen(folder, 5, 3, true).ToPicture();
    const std::string name = DepthName(depth);
    WritePng(out / ("screen-" + name + ".png"), screen);
    WritePng(out / ("screen-" + name + "-panel-x3.png"),
             view::Enlarge(screen.Crop(0, 0, 200, 480), 3));
    WritePng(out / ("screen-" + name + "-board-x3.png"),
             view::Enlarge(screen.Crop(180, 0, 300, 200), 3));
    WritePng(out / ("screen-" + name + "-lower-x3.png"),
             view::Enlarge(screen.Crop(180, 240, 300, 240), 3));
    // The simulated pages have no depth in their names, so making them for both depths would
    // overwrite one with the other.
    if (depth == Depth::True32) {
      WritePng(out / "screen-deuteranopia.png", Simulate(screen, kDeuteranopia));
      WritePng(out / "screen-protanopia.png", Simulate(screen, kProtanopia));
    }
  }
}

// ---- The other pictures of the game screens ------------------------------------------------

// Largest channel difference between two frames inside a rectangle, outside a circle (the
// part of a button's square that must match the frame around it).
int LargestDifference(const Frame& a, const Frame& b, int left, int top, int size) {
  int largest = 0;
  const double centre = size / 2.0;
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) {
      const double dx = x + 0.5 - centre;
      const double dy = y + 0.5 - centre;
      // Distances are measured from pixel centres. The radius of 31 is fixed and suits the
      // 63-pixel buttons, whose centre is at 31.5: the top pixel of the middle column lies exactly
      // 31 away and is still compared, while the one below it, at 30, is skipped.
      if (dx * dx + dy * dy < 31.0 * 31.0) continue;
      // Both values are widened to 8 bits per channel first, so the result uses one scale for both
      // depths; a single 5-bit step then counts as about 8.
      const Rgba8 p = view::Shown(a.At(left + x, top + y), a.GetDepth());
      const Rgba8 q = view::Shown(b.At(left + x, top + y), b.GetDepth());
      largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  }
  return largest;
}

// The backgrounds four to a row, each with every piece at rest along three of its rows.
void AddBackgrounds(Page& page, Folder& folder) {
  // Backgrounds are counted from 1 up to the first missing number, so a gap in the numbering hides
  // all the later ones.
  int count = 0;
  while (folder.Has("Images\\Backgrounds\\" + std::to_string(count + 1) + ".jpg")) ++count;
  if (count == 0) return;
  const int columns = 4;
  // The row count is rounded up: five backgrounds need (5 + 3) / 4 = 2 rows. The pitch of 430
  // leaves 10 pixels between pictures of 420.
  Frame grid(folder.GetDepth(), columns * 430, (count + columns - 1) / columns * 430);
  for (int n = 1; n <= count; ++n) {
    const Plane& ground = folder.Get("Images\\Backgrounds\\" + std::to_string(n) + ".jpg");
    Frame frame(folder.GetDepth(), 420, 420);
    frame.DrawImage(0, 0, ground, 0, 0, 420, 420, false);
    const Frame clean = frame;
    for (int row : {1, 7, 12}) {
      for (int i = 0; i < 14; ++i) {
        // Shifting the sequence by the row number makes 14 columns enough for 16 kinds of piece:
        // row 1 shows bands 1 to 14, and row 7 adds 15 and 0.
        const int band = (i + row) % 16;
        if (band < 8 && HasSheet(folder, kGemSheet)) {
          frame.DrawSprite(30 * i, 30 * row,
                           Cell(folder, kGemSheet, 0, 30 * band, 0, 0, 30, 30, Skip::Blank),
                           &clean);
        } else if (band >= 8 && HasSheet(folder, kBombSheet)) {
          frame.DrawSprite(
              30 * i, 30 * row,
              Cell(folder, kBombSheet, 0, 30 * (band - 8), 0, 0, 30, 30, Skip::ZeroAlpha), &clean);
        }
      }
    }
    grid.DrawImage((n - 1) % columns * 430, (n - 1) / columns * 430, frame.ToPlane(), 0, 0, 420,
                   420, false);
  }
  page.Add(grid.ToPicture(), "backgrounds 1 to " + std::to_string(count) + ", with pieces");
}

void WriteExtrasPages(const fs::path& out, const fs::path& game) {
  for (Depth depth : kDepths) {
    Folder folder(game, depth);
    const std::string name = DepthName(depth);
    {
      // The backgrounds get a page of their own, 1760 wide for the 1720 of four columns. The block
      // around it releases that large page before the next one is built.
      Page page(1760);
      AddBackgrounds(page, folder);
      WritePng(out / ("backgrounds-" + name + ".png"), page.Render());
    }
    Page page(1300);
    // Hints at the places the game puts them.
    if (HasSheet(folder, kHintSheet)) {
      // The idle hint is turned off here because the first bubble below puts the same picture in
      // the same place, and blending it twice would thicken its soft edges.
      Frame screen = ComposeGameScreen(folder, 0, 0, false);
      const struct {
        int top, bottom, x, y;
      } bubbles[] = {{0, 40, 30 * 3 + 195, 30 * 10 + 2},
                     {40, 136, 30 * 5 + 96, 60},
                     {140, 211, 30 * 11 + 193, 30 * 8 - 28}};
      for (const auto& b : bubbles) {
        // Each bubble is a slice of the hint sheet from top up to but not including bottom, so the
        // heights are 40, 96 and 71. The third one starts at x 523 and is 200 wide; DrawSprite
        // drops whatever falls outside the frame.
        screen.DrawSprite(
            b.x, b.y,
            Cell(folder, kHintSheet, 0, b.top, 0, b.top, 200, b.bottom - b.top, Skip::Blank));
      }
      if (HasSheet(folder, kBonusSheet)) {
        screen.DrawSprite(250, 380, Cell(folder, kBonusSheet, 0, 0, 0, 0, 200, 60, Skip::Blank));
      }
      const Picture shown = screen.ToPicture();
      page.Add(shown, "the three hints where the game draws them, and the board-cleared bonus");
      WritePng(out / ("hints-" + name + "-x3.png"),
               view::Enlarge(shown.Crop(300, 50, 340, 250), 3));
    }
    // Results and the rank announcement over the board.
    const char* results[] = {"Images\\LevelUp\\level_up.jpg", "Images\\LevelUp\\game_over.jpg",
                             "Images\\LevelUp\\no_movies.jpg",
                             "Images\\LevelUp\\game_complete.jpg"};
    Frame strip(depth, 4 * 310, 200);
    int x = 0;
    for (const char* result : results) {
      if (folder.Has(result)) strip.DrawImage(x, 0, folder.Get(result), 0, 0, 300, 200, false);
      // The step is taken even when a picture is absent, so the others keep their places in the
      // strip.
      x += 310;
    }
    page.Add(strip.ToPicture(), "result pictures");
    if (folder.Has("Images\\Rank\\King.jpg")) {
      Frame screen = ComposeGameScreen(folder, 0, 0, false);
      screen.DrawImage(250, 140, folder.Get("Images\\Rank\\King.jpg"), 0, 0, 300, 200, false);
      // The lit button goes on to a copy, which keeps the plain announcement for its own block.
      Frame lit = screen;
      if (folder.Has("Images\\Rank\\OkL.jpg")) {
        lit.DrawImage(368, 296, folder.Get("Images\\Rank\\OkL.jpg"), 0, 0, 64, 41, false);
      }
      page.Add(screen.ToPicture(), "rank announcement");
      page.Add(view::Enlarge(lit.ToPicture().Crop(330, 270, 140, 80), 3), "its OK button lit, x3");
    }
    // The pause screen, each frame of the loop, drawn colour-keyed as a BMP would be.
    if (folder.Has("Images\\Pause\\PauseFon.jpg") && folder.Has("Images\\Pause\\1.bmp")) {
      Frame frames(depth, 2 * 230, 4 * 105);
      for (int f = 0; f < 8; ++f) {
        Frame screen(depth);
        screen.DrawImage(190, 30, folder.Get("Images\\Pause\\PauseFon.jpg"), 0, 0, 420, 420, false);
        // The frames lie 225 pixels apart in the sheet but only 224 columns are copied, so the
        // last column of each one is left out.
        screen.DrawImage(275, 199, folder.Get("Images\\Pause\\1.bmp"), 225 * f, 0, 225 * f + 224,
                         99, true);
        // Only the first frame is also shown as a full screen with the border; the others appear
        // just in the grid of close-ups.
        if (f == 0) {
          if (folder.Has("Images\\Border\\Border.bmp")) {
            screen.DrawImage(0, 0, folder.Get("Images\\Border\\Border.bmp"), 0, 0, 640, 480, true);
          }
          page.Add(screen.ToPicture(), "pause screen");
        }
        // Cuts a 228 x 103 window around the animation, which starts 3 pixels in and 2 down, and
        // places it in a grid two wide and four high with a pitch of 230 x 105.
        frames.DrawImage(230 * (f % 2), 105 * (f / 2), screen.ToPlane(), 272, 197, 500, 300, false);
      }
      page.Add(view::Enlarge(frames.ToPicture(), 2), "the eight pause frames in place, x2");
    }
    // The border buttons: each lit and pressed square in place, with how far its corners differ
    // from the frame under them.
    if (folder.Has("Images\\Border\\Border.bmp")) {
      const Plane& border = folder.Get("Images\\Border\\Border.bmp");
      Frame plain(depth);
      // Drawn without the key because there is no board behind it, and it serves as the reference
      // for the corner comparison.
      plain.DrawImage(0, 0, border, 0, 0, 640, 480, false);
      Frame looks(depth, 6 * 70, 70);
      const struct {
        const char* file;
        int left, top;
      } buttons[] = {{"NewGame", 9, 359}, {"Pause", 63, 341}, {"Quit", 118, 359}};
      std::string differences = "border buttons lit and pressed, x3; corner differences:";
      int slot = 0;
      for (const auto& button : buttons) {
        for (const char* look : {"L", "P"}) {
          const std::string path = std::string("Images\\Border\\") + button.file + look + ".jpg";
          // A missing look is passed over before slot advances, so the squares that do exist stay
          // next to each other.
          if (!folder.Has(path)) continue;
          // Every look starts again from the plain border, so one button's square cannot affect
          // the picture or the figure of the next.
          Frame withButton = plain;
          withButton.DrawImage(button.left, button.top, folder.Get(path), 0, 0, 63, 63, false);
          differences.append(" ").append(button.file).append(look).append(" ");
          differences +=
              std::to_string(LargestDifference(withButton, plain, button.left, button.top, 63));
          // The window is 70 pixels square: the 63 of the button with 3 of border before it and 4
          // after, enough to judge the seam.
          looks.DrawImage(70 * slot++, 0, withButton.ToPlane(), button.left - 3, button.top - 3,
                          button.left + 67, button.top + 67, false);
        }
      }
      page.Add(view::Enlarge(looks.ToPicture(), 3), differences);
    }
    // The credits over their screen's background, as they scroll.
    if (HasSheet(folder, kCreditsSheet) && HasSheet(folder, kGemSheet)) {
      Frame screen(depth);
      screen.Fill(Rgba8{12, 16, 38, 255});
      if (folder.Has("Images\\Credits\\3.jpg")) {
        screen.DrawImage(0, 0, folder.Get("Images\\Credits\\3.jpg"), 0, 0, 640, 480, false);
      }
      const Plane& colour = folder.Get(kCreditsSheet.colour);
      const Plane& alpha = folder.Get(kCreditsSheet.alpha);
      const uint8_t blank = alpha.Alpha(1, 1);
      // The weights are measured from the reference of the gem masks and not from the credits' own
      // sheet, while the blank value above does come from the credits.
      const uint8_t reference = folder.Get(kGemSheet.alpha).Alpha(15, 15);
      const int offset = 80;
      for (int i = 0; i < 310; ++i) {
        // With the offset of 80, the second condition ends the text above screen row 388, so 308
        // of the 310 rows are drawn.
        for (int j = 0; j < 310 && j + offset < 388; ++j) {
          const uint8_t m = alpha.Alpha(i, j);
          if (m == blank) continue;
          screen.At(165 + i, j + offset) =
              view::Blend(screen.At(165 + i, j + offset), colour.At(i, j), reference - m, depth);
        }
      }
      page.Add(screen.ToPicture(), "credits at the end of their scroll");
    }
    WritePng(out / ("extras-" + name + ".png"), page.Render());
  }
}

}  // namespace

// The four writers share nothing but the two paths. Each opens its own Folders and writes files
// with distinct names, so one can be left out or moved without affecting the others.
void WriteContactSheets(const std::string& outFolder, const std::string& gameFolder) {
  const fs::path out(outFolder);
  const fs::path game(gameFolder);
  WritePiecesPages(out, game);
  WriteFontPages(out, game);
  WriteScreenPages(out, game);
  WriteExtrasPages(out, game);
  std::cout << "contact sheets written to " << out.string() << "\n";
}

}  // namespace assetgen
