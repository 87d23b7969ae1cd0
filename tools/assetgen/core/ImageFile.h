#pragma once

#include <filesystem>

#include "core/Picture.h"

namespace assetgen {

// Reading back what Output wrote, for the contact sheets. Both end the program when the file
// is missing or not of the kind Output writes (24-bit BMP, baseline JPEG).
Picture ReadBmp(const std::filesystem::path& path);
Picture ReadJpeg(const std::filesystem::path& path);

// A PNG for looking at, not for the game.
void WritePng(const std::filesystem::path& path, const Picture& picture);

}  // namespace assetgen
