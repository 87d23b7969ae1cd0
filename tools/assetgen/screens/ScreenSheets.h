#pragma once

#include <filesystem>

namespace assetgen::screens {

// Writes PNG pages of every menu screen, dialog and list as the game composes them from a
// written game folder: the screen picture, its buttons lit, pressed and chosen at their
// places, the game's own text, knobs and markers over it, the dialogs over a darkened
// screen, the score lists with sample rows and the level grid in every case of the Puzzle
// difficulties; each in 32-bit and in 5-6-5 colour.
void WriteScreenContactSheets(const std::filesystem::path& outFolder,
                              const std::filesystem::path& gameFolder);

}  // namespace assetgen::screens
