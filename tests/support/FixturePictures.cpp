/*
 * Turns a fixed table of paths, sizes and kinds into BMP files below a root folder. For each row,
 * WritePicture makes the folders and has MakeBmp ask PictureColour for every pixel. PictureColour
 * decides by kind where black or a grey weight belongs and leaves the remaining pixels to
 * PatternColour. A colour depends only on the picture's number, its kind and the position, with no
 * shared state and nothing random, so repeated runs write the same pixels. Changing a number in
 * the table therefore changes the pixels of that picture.
 */
#include "support/FixturePictures.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "support/BmpFile.h"

namespace quellmar {

namespace {

// How a picture is read: a colour picture drawn as it is, one whose black is the colour
// key, a grey mask read as weights, or the frame around the board.
enum PictureKind { Opaque, Keyed, Mask, BoardFrame };

// One row of the table. The path is relative to the game folder and keeps the game's backslashes,
// which WritePicture converts; width and height are the size of the file written, and the number
// feeds both the colour pattern and the grey steps of a mask.
struct FixturePicture {
  int number;  // the pattern's own number, never reused
  const char* path;
  int width, height;
  PictureKind kind;
};

// Written out here, apart from the game's image table: a wrong path in that table makes the
// game draw another picture's pattern, and the golden frames show it. Buttons have the size
// of their looks, the pictures the game scrolls through are taller or wider than the frame,
// everything else covers the frame. A new picture takes the next unused number.
constexpr FixturePicture kFixturePictures[] = {
    {1, "Images\\Backgrounds\\1.jpg", 420, 420, Opaque},
    {2, "Images\\Backgrounds\\2.jpg", 420, 420, Opaque},
    {3, "Images\\Backgrounds\\3.jpg", 420, 420, Opaque},
    {4, "Images\\Bomb\\1.bmp", 640, 480, Keyed},
    {5, "Images\\Bomb\\2.bmp", 640, 480, Mask},
    {6, "Images\\Boom\\1.bmp", 640, 480, Keyed},
    {7, "Images\\Boom\\2.bmp", 640, 480, Mask},
    {8, "Images\\Border\\Archimage.jpg", 640, 480, Opaque},
    {9, "Images\\Border\\Border.bmp", 640, 480, BoardFrame},
    {10, "Images\\Border\\Citizen.jpg", 640, 480, Opaque},
    {11, "Images\\Border\\Duke.jpg", 640, 480, Opaque},
    {12, "Images\\Border\\Enchanter.jpg", 640, 480, Opaque},
    {13, "Images\\Border\\King.jpg", 640, 480, Opaque},
    {14, "Images\\Border\\Knight.jpg", 640, 480, Opaque},
    {15, "Images\\Border\\Lord.jpg", 640, 480, Opaque},
    {16, "Images\\Border\\Mage.jpg", 640, 480, Opaque},
    {17, "Images\\Border\\Merchant.jpg", 640, 480, Opaque},
    {18, "Images\\Border\\NewGameL.jpg", 63, 63, Opaque},
    {19, "Images\\Border\\NewGameP.jpg", 63, 63, Opaque},
    {20, "Images\\Border\\PauseL.jpg", 63, 63, Opaque},
    {21, "Images\\Border\\PauseP.jpg", 63, 63, Opaque},
    {22, "Images\\Border\\Prince.jpg", 640, 480, Opaque},
    {23, "Images\\Border\\QuitL.jpg", 63, 63, Opaque},
    {24, "Images\\Border\\QuitP.jpg", 63, 63, Opaque},
    {25, "Images\\ChooseLevel\\1.jpg", 640, 2400, Opaque},
    {26, "Images\\ChoosePlayer\\ArrowDownL.jpg", 40, 34, Opaque},
    {27, "Images\\ChoosePlayer\\ArrowDownP.jpg", 40, 34, Opaque},
    {28, "Images\\ChoosePlayer\\ArrowUpL.jpg", 40, 34, Opaque},
    {29, "Images\\ChoosePlayer\\ArrowUpP.jpg", 40, 34, Opaque},
    {30, "Images\\ChoosePlayer\\ChoosePlayer.jpg", 640, 480, Opaque},
    {31, "Images\\ChoosePlayer\\DeletePlayerL.jpg", 184, 69, Opaque},
    {32, "Images\\ChoosePlayer\\DeletePlayerP.jpg", 184, 69, Opaque},
    {33, "Images\\ChoosePlayer\\LineLight.jpg", 640, 480, Opaque},
    {34, "Images\\ChoosePlayer\\NewPlayerL.jpg", 184, 69, Opaque},
    {35, "Images\\ChoosePlayer\\NewPlayerP.jpg", 184, 69, Opaque},
    {36, "Images\\ChoosePlayer\\OkL.jpg", 184, 69, Opaque},
    {37, "Images\\ChoosePlayer\\OkP.jpg", 184, 69, Opaque},
    {38, "Images\\Credits\\1.bmp", 640, 480, Keyed},
    {39, "Images\\Credits\\2.bmp", 640, 480, Mask},
    {40, "Images\\Credits\\3.jpg", 640, 480, Opaque},
    {41, "Images\\Credits\\OkL.jpg", 167, 33, Opaque},
    {42, "Images\\Credits\\OkP.jpg", 167, 33, Opaque},
    {43, "Images\\Diamond\\1.bmp", 640, 480, Keyed},
    {44, "Images\\Diamond\\2.bmp", 640, 480, Mask},
    {45, "Images\\Diamond\\RuneMove.bmp", 640, 480, Keyed},
    {46, "Images\\Diamond\\RuneMoveMask.bmp", 640, 480, Mask},
    {47, "Images\\Digits\\1.bmp", 640, 480, Keyed},
    {48, "Images\\Digits\\2.bmp", 640, 480, Mask},
    {49, "Images\\GameOver\\GameComplete.jpg", 640, 480, Opaque},
    {50, "Images\\GameOver\\GameOver.jpg", 640, 480, Opaque},
    {51, "Images\\GameOver\\LineL.jpg", 640, 480, Opaque},
    {52, "Images\\GameOver\\MainMenuL.jpg", 167, 33, Opaque},
    {53, "Images\\GameOver\\MainMenuP.jpg", 167, 33, Opaque},
    {54, "Images\\GameOver\\PlayAgainL.jpg", 167, 33, Opaque},
    {55, "Images\\GameOver\\PlayAgainP.jpg", 167, 33, Opaque},
    {56, "Images\\GameOver\\Puzzle.jpg", 640, 480, Opaque},
    {57, "Images\\GameOver\\Strategy.jpg", 640, 480, Opaque},
    {58, "Images\\Help\\1.jpg", 519, 2000, Opaque},
    {59, "Images\\Help\\2.bmp", 640, 480, Keyed},
    {60, "Images\\Help\\ArrowDownL.jpg", 40, 34, Opaque},
    {61, "Images\\Help\\ArrowDownP.jpg", 40, 34, Opaque},
    {62, "Images\\Help\\ArrowUpL.jpg", 40, 34, Opaque},
    {63, "Images\\Help\\ArrowUpP.jpg", 40, 34, Opaque},
    {64, "Images\\Help\\OkL.jpg", 167, 33, Opaque},
    {65, "Images\\Help\\OkP.jpg", 167, 33, Opaque},
    {66, "Images\\Hints\\1.bmp", 640, 480, Keyed},
    {67, "Images\\Hints\\2.bmp", 640, 480, Mask},
    {68, "Images\\Hints\\3.bmp", 640, 480, Keyed},
    {69, "Images\\Hints\\4.bmp", 640, 480, Mask},
    {70, "Images\\Letters\\1.bmp", 640, 480, Keyed},
    {71, "Images\\Letters\\2.bmp", 640, 480, Mask},
    {72, "Images\\LevelUp\\game_complete.jpg", 640, 480, Opaque},
    {73, "Images\\LevelUp\\game_over.jpg", 640, 480, Opaque},
    {74, "Images\\LevelUp\\level_up.jpg", 640, 480, Opaque},
    {75, "Images\\LevelUp\\no_movies.jpg", 640, 480, Opaque},
    {76, "Images\\Menu\\ActionL.jpg", 80, 70, Opaque},
    {77, "Images\\Menu\\ActionS.jpg", 80, 70, Opaque},
    {78, "Images\\Menu\\ChoosePlayerL.jpg", 129, 66, Opaque},
    {79, "Images\\Menu\\ChoosePlayerP.jpg", 129, 66, Opaque},
    {80, "Images\\Menu\\EasyL.jpg", 80, 70, Opaque},
    {81, "Images\\Menu\\EasyS.jpg", 80, 70, Opaque},
    {82, "Images\\Menu\\HardL.jpg", 80, 70, Opaque},
    {83, "Images\\Menu\\HardS.jpg", 80, 70, Opaque},
    {84, "Images\\Menu\\HowToPlayL.jpg", 129, 66, Opaque},
    {85, "Images\\Menu\\HowToPlayP.jpg", 129, 66, Opaque},
    {86, "Images\\Menu\\Menu.bmp", 640, 480, Keyed},
    {87, "Images\\Menu\\NormalL.jpg", 80, 70, Opaque},
    {88, "Images\\Menu\\NormalS.jpg", 80, 70, Opaque},
    {89, "Images\\Menu\\OptionsL.jpg", 129, 66, Opaque},
    {90, "Images\\Menu\\OptionsP.jpg", 129, 66, Opaque},
    {91, "Images\\Menu\\PuzzleL.jpg", 80, 70, Opaque},
    {92, "Images\\Menu\\PuzzleS.jpg", 80, 70, Opaque},
    {93, "Images\\Menu\\QuitL.jpg", 129, 66, Opaque},
    {94, "Images\\Menu\\QuitP.jpg", 129, 66, Opaque},
    {95, "Images\\Menu\\StartGameL.jpg", 129, 66, Opaque},
    {96, "Images\\Menu\\StartGameP.jpg", 129, 66, Opaque},
    {97, "Images\\Menu\\StrategyL.jpg", 80, 70, Opaque},
    {98, "Images\\Menu\\StrategyS.jpg", 80, 70, Opaque},
    {99, "Images\\Options\\CreditsL.jpg", 147, 64, Opaque},
    {100, "Images\\Options\\CreditsP.jpg", 147, 64, Opaque},
    {101, "Images\\Options\\FullScreenL.jpg", 147, 64, Opaque},
    {102, "Images\\Options\\FullScreenP.jpg", 147, 64, Opaque},
    {103, "Images\\Options\\OkL.jpg", 147, 64, Opaque},
    {104, "Images\\Options\\OkP.jpg", 147, 64, Opaque},
    {105, "Images\\Options\\Options.jpg", 640, 480, Opaque},
    {106, "Images\\Options\\TopScoresL.jpg", 147, 64, Opaque},
    {107, "Images\\Options\\TopScoresP.jpg", 147, 64, Opaque},
    {108, "Images\\Options\\WindowMode.jpg", 640, 480, Opaque},
    {109, "Images\\Options\\WindowModeL.jpg", 640, 480, Opaque},
    {110, "Images\\Options\\WindowModeP.jpg", 640, 480, Opaque},
    {111, "Images\\Pause\\1.bmp", 1800, 99, Opaque},
    {112, "Images\\Pause\\PauseFon.jpg", 640, 480, Opaque},
    {113, "Images\\Rank\\Archimage.jpg", 640, 480, Opaque},
    {114, "Images\\Rank\\Citizen.jpg", 640, 480, Opaque},
    {115, "Images\\Rank\\Duke.jpg", 640, 480, Opaque},
    {116, "Images\\Rank\\Enchanter.jpg", 640, 480, Opaque},
    {117, "Images\\Rank\\King.jpg", 640, 480, Opaque},
    {118, "Images\\Rank\\Knight.jpg", 640, 480, Opaque},
    {119, "Images\\Rank\\Lord.jpg", 640, 480, Opaque},
    {120, "Images\\Rank\\Mage.jpg", 640, 480, Opaque},
    {121, "Images\\Rank\\Merchant.jpg", 640, 480, Opaque},
    {122, "Images\\Rank\\OkL.jpg", 640, 480, Opaque},
    {123, "Images\\Rank\\OkP.jpg", 640, 480, Opaque},
    {124, "Images\\Rank\\Prince.jpg", 640, 480, Opaque},
    {125, "Images\\Screen\\1.bmp", 640, 480, Keyed},
    {126, "Images\\Screen\\2.bmp", 640, 480, Mask},
    {127, "Images\\Start\\1.jpg", 640, 540, Opaque},
    {128, "Images\\TopScores\\Action.jpg", 640, 480, Opaque},
    {129, "Images\\TopScores\\Archimage.jpg", 640, 480, Opaque},
    {130, "Images\\TopScores\\BackL.jpg", 163, 30, Opaque},
    {131, "Images\\TopScores\\BackP.jpg", 163, 30, Opaque},
    {132, "Images\\TopScores\\Citizen.jpg", 640, 480, Opaque},
    {133, "Images\\TopScores\\Duke.jpg", 640, 480, Opaque},
    {134, "Images\\TopScores\\Enchanter.jpg", 640, 480, Opaque},
    {135, "Images\\TopScores\\King.jpg", 640, 480, Opaque},
    {136, "Images\\TopScores\\Knight.jpg", 640, 480, Opaque},
    {137, "Images\\TopScores\\Lord.jpg", 640, 480, Opaque},
    {138, "Images\\TopScores\\Mage.jpg", 640, 480, Opaque},
    {139, "Images\\TopScores\\Merchant.jpg", 640, 480, Opaque},
    {140, "Images\\TopScores\\Peasant.jpg", 640, 480, Opaque},
    {141, "Images\\TopScores\\Prince.jpg", 640, 480, Opaque},
    {142, "Images\\TopScores\\Puzzle.jpg", 640, 480, Opaque},
    {143, "Images\\TopScores\\Stategy.jpg", 640, 480, Opaque},
    {144, "Images\\TopScores\\TopScores.jpg", 640, 480, Opaque},
    {145, "Images\\Warnings\\NewGame.jpg", 640, 480, Opaque},
    {146, "Images\\Warnings\\NewPlayer.jpg", 640, 480, Opaque},
    {147, "Images\\Warnings\\NoL.jpg", 61, 46, Opaque},
    {148, "Images\\Warnings\\NoP.jpg", 61, 46, Opaque},
    {149, "Images\\Warnings\\Quit.jpg", 640, 480, Opaque},
    {150, "Images\\Warnings\\RemovePlayer.jpg", 640, 480, Opaque},
    {151, "Images\\Warnings\\YesG.jpg", 640, 480, Opaque},
    {152, "Images\\Warnings\\YesL.jpg", 61, 46, Opaque},
    {153, "Images\\Warnings\\YesP.jpg", 61, 46, Opaque},
};

// Compares every row with every other while compiling; the address test keeps a row from being
// compared with itself. Two equal paths would make the later picture overwrite the earlier one,
// and two equal numbers would give both pictures the same pattern, so a mix-up of the two could go
// unseen in a frame.
constexpr bool EachNumberAndPathOnce() {
  for (const FixturePicture& a : kFixturePictures) {
    for (const FixturePicture& b : kFixturePictures) {
      // The string_view makes this a comparison of the characters; two plain char pointers would
      // be compared by address.
      if (&a != &b && (a.number == b.number || std::string_view(a.path) == b.path)) return false;
    }
  }
  // Reached only when no pair shares a number or a path.
  return true;
}
// A repeated number or path stops the build here, before a test can run with it.
static_assert(EachNumberAndPathOnce(), "each fixture picture has a number and a file of its own");

// The number, scrambled so that neighbouring numbers look different, sets the top bits of
// each channel, and each 480-row page of a tall picture shifts it; the position sets the low
// bits that the 16-bit layout still keeps (turned round for the upper half of the numbers),
// so both layouts decode the same colours.
uint32_t PatternColour(int number, int x, int y) {
  // As 37 is odd, number-and-page sums that differ and stay below 256 keep different scrambled
  // values. Picture 25 is 2400 rows high and so has five pages: its first gives 25 * 37 = 925,
  // which is 157 in eight bits, and its second gives 36 * 37 = 1332, which is 52.
  const uint32_t scrambled = static_cast<uint32_t>((number + 11 * (y / 480)) * 37) & 255;
  // Seven of the eight bits go into the channels: two to red, three to green and two to blue. For
  // 157 this leaves 29, which gives red 1, green 7 and blue 0.
  const uint32_t v = scrambled & 127;
  // The eighth bit becomes 0 or 7. XOR with 7 turns the steps 0 to 7 into 7 to 0, so two values
  // that differ in this bit alone still give different pictures.
  const uint32_t turn = (scrambled >> 7) * 7;
  // Five bits: two from the number above three from x. The low part steps every 4 pixels and
  // starts again every 32.
  const uint32_t red = (v & 3) << 3 | (static_cast<uint32_t>(x / 4 & 7) ^ turn);
  // Green has six bits, so it can hold three from the number above three from y, stepping like red
  // but down the picture.
  const uint32_t green = (v >> 2 & 7) << 3 | (static_cast<uint32_t>(y / 4 & 7) ^ turn);
  // Red and green repeat every 32 pixels; blue counts those 32-pixel squares, so that neighbouring
  // squares differ. Squares on the same rising diagonal share their blue.
  const uint32_t blue = (v >> 5 & 3) << 3 | static_cast<uint32_t>((x / 32 + y / 32) & 7);
  // The shifts put the five, six and five bits at the top of their bytes and leave the low bits
  // zero. Picture 25 at (0, 0) has red 15, green 63 and blue 0, which makes 0x78FC00.
  const uint32_t rgb = red << 19 | green << 10 | blue << 3;
  // The pattern can really reach zero: picture 128 scrambles to 128, so v is 0 and turn is 7, and
  // at (28, 28) both steps are 7 ^ 7 = 0 while blue is 0 too. The replacement is the smallest red
  // that five bits can hold, so it does not fall back to black in the 16-bit layout.
  return rgb != 0 ? rgb : 0x080000;  // never the key colour
}

// Gives one pixel as 0xRRGGBB, with x and y counted within the picture. Black comes only from the
// masks, the holes of a keyed picture and the board area of the frame; an opaque picture has none,
// because PatternColour never returns it.
uint32_t PictureColour(const FixturePicture& picture, int x, int y) {
  switch (picture.kind) {
    case Mask: {
      // One pixel in each 6 by 6 block is black. The weights below start at 64, so black cannot be
      // confused with one of them.
      if (x % 6 == 1 && y % 6 == 1) return 0;  // the blank value sits at (1, 1)
      constexpr uint32_t kLevels[4] = {255, 192, 128, 64};
      // The weight changes from block to block and the number shifts where the sequence starts, so
      // masks differ too. Picture 5 begins with 5 % 4 = 1, which is 192, and the block to its
      // right has 128.
      const uint32_t grey = kLevels[(x / 6 + y / 6 + picture.number) % 4];
      // All three channels carry the same weight: 192 becomes 0xC0C0C0.
      return grey << 16 | grey << 8 | grey;
    }
    // The clear area is 420 by 420, columns 190 to 609 and rows 30 to 449, the same size as the
    // three level backgrounds in the table. Moving one edge would cover part of the board or open
    // a gap in the frame.
    case BoardFrame: {
      // Transparent exactly over the board.
      const bool board = x >= 190 && x < 610 && y >= 30 && y < 450;
      // Since the pattern is never black, black in this picture marks the board and nothing else.
      return board ? 0 : PatternColour(picture.number, x, y);
    }
    // The holes are 8 by 8 squares on every fifth diagonal, starting with the one at (0, 0); the
    // next hole in the top row begins at x = 40.
    case Keyed:
      // Black holes, so a keyed copy differs from an opaque one.
      if ((x / 8 + y / 8) % 5 == 0) return 0;
      // Outside the holes a keyed picture uses the same pattern as an opaque one, from the return
      // after the switch.
      break;
    case Opaque: break;
  }
  // Reached by opaque pictures and by the solid part of keyed ones; the other kinds have returned
  // by now.
  return PatternColour(picture.number, x, y);
}

// Writes one picture, replacing a file already at that path. The root must be the folder that
// holds Images, since the paths in the table start there.
void WritePicture(const std::string& root, const FixturePicture& picture) {
  std::string relative = picture.path;
  for (char& c : relative) {
    // On POSIX systems a backslash is an ordinary character in a name, so without this the whole
    // path would become one file name directly below the root.
    if (c == '\\') c = '/';
  }
  const std::filesystem::path path = std::filesystem::path(root) / relative;
  // An output stream does not create folders, so they must exist before it opens. Folders that an
  // earlier picture made are left as they are.
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps bytes that happen to equal a newline from being translated on some systems.
  // The stream is a temporary, so the file is closed at the end of this statement, before the next
  // picture is begun.
  std::ofstream(path, std::ios::binary)
      << MakeBmp(picture.width, picture.height,
                 [&picture](int x, int y) { return PictureColour(picture, x, y); });
}

}  // namespace

// The order of the table does not matter here, because no two rows share a path.
void WriteFixturePictures(const std::string& root) {
  for (const FixturePicture& picture : kFixturePictures) WritePicture(root, picture);
}

}  // namespace quellmar
