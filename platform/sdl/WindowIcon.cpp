#include "platform/sdl/WindowIcon.h"

#include <cstdint>
#include <vector>

#include "platform/sdl/PictureDecoding.h"

namespace plat {

namespace {

// The sides the icons are drawn at, largest first; 512 is for launchers, too large a
// picture to hand every window manager.
constexpr int kIconSides[] = {256, 128, 64, 48, 32, 24, 22, 16};

}  // namespace

std::string ChooseIconPicture(const FileSystem& files) {
  for (int side : kIconSides) {
    const std::string path = "Images\\Icons\\" + std::to_string(side) + ".png";
    if (files.Exists(path.c_str())) return path;
  }
  return "";
}

void SetWindowIcon(SDL_Window* window, const FileSystem& files) {
  const std::string path = ChooseIconPicture(files);
  if (path.empty()) return;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  if (!DecodePngWithAlpha(files.Resolve(path.c_str()), kIconSides[0], width, height, pixels)) {
    return;
  }
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);  // SDL keeps a copy
  SDL_FreeSurface(icon);
}

}  // namespace plat
