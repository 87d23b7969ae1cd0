// The loading of the image table over damaged pictures: the bytes become one picture of the
// table (header sizes and length as the fuzzer makes them, from the game's own pictures),
// which the loading reads
// through the platform's decoder and cuts into the blended drawing's sheets. A picture must
// either load within the largest size the game uses or be refused, a refused picture the
// game cannot do without must end the game with the picture named, and nothing may read or
// write outside a surface or sheet.
#include <filesystem>
#include <string>

#include "FuzzGame.h"
#include "display/ImageTable.h"
#include "platform/PictureHeaders.h"

using namespace quellmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzGame& fuzz = FuzzGame::Get();
  GameState& s = fuzz.Reset();
  const MatchReadsBackAtEnd readsBack(s);
  Game& game = *fuzz.game;
  // The bytes go where a picture of their kind belongs (BMP files for the BMP entries of the
  // table, anything else for the JPEG ones); the length picks which, and the pixel layout.
  const bool bmp = size >= 2 && data[0] == 'B' && data[1] == 'M';
  int ids[kImageCount];
  int count = 0;
  for (int id = 0; id < kImageCount; ++id) {
    if (!IsUnusedImage(id) && IsBmpImage(id) == bmp) ids[count++] = id;
  }
  const int id = ids[size % count];
  s.BitsPerPixel = (size / 2) % 2 != 0 ? 16 : 32;
  s.ScreenId = MainMenu;
  const std::string path = fuzz.platform->Files().Resolve(kImageTable[id]);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  fuzz.WriteFile(kImageTable[id], data, size);

  game.LoadImageById(id);
  plat::Surface* image = game.Image(id);
  if (image != nullptr) {
    if (image->Width() > plat::kLargestPictureSide || image->Height() > plat::kLargestPictureSide) {
      __builtin_trap();
    }
    // The loading's use of a picture: its pixels into a sheet's colour and alpha planes.
    game.ExtractPixels(id, 1, 210, 240, 0);
    game.ExtractPixels(id, 1, 210, 30, 1);
  } else if (IsBmpImage(id)) {
    // A BMP the game needs: the game ends, and the player is told which picture.
    if (!s.QuitRequested) __builtin_trap();
    if (fuzz.platform->LastUndecodedPicture() != path) __builtin_trap();
    const auto& boxes = fuzz.platform->MessageBoxes();
    if (boxes.empty() || boxes.back().text.find(path) == std::string::npos) __builtin_trap();
  }
  return 0;
}
