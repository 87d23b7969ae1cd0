#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

class Picture;

// One written file as the manifest records it.
struct ManifestEntry {
  std::string gamePath;  // the game's own spelling, e.g. "Images\\Diamond\\1.bmp"
  int width = 0;         // pictures: pixels; sounds: 0
  int height = 0;
  uint64_t bytes = 0;
};

// Writes files below the game folder and records every file in the manifest. Game paths are
// written the game's way ("Images\\Diamond\\1.bmp", "Sound\\pop.wav"); "\\" becomes "/" on
// disk and missing folders are created. A failed write ends the program with a message.
class Output {
 public:
  explicit Output(std::filesystem::path gameFolder);

  // 24-bit bottom-up BMP of the picture's straight colour (transparent pixels black).
  void Bmp(const std::string& gamePath, const Picture& picture);
  // Baseline JPEG at kJpegQuality, without chroma subsampling so that thin edges stay sharp.
  void Jpeg(const std::string& gamePath, const Picture& picture);
  // PNG with its opacity, for pictures the system shows (the program's icons).
  void Png(const std::string& gamePath, const Picture& picture);
  // 16-bit PCM WAV at 44100 Hz; samples interleaved when channels is 2.
  void Wav(const std::string& gamePath, const std::vector<int16_t>& samples, int channels);

  static constexpr int kJpegQuality = 95;
  static constexpr int kSampleRate = 44100;

  const std::vector<ManifestEntry>& Manifest() const { return manifest_; }
  // The file on disk for a game path.
  std::filesystem::path DiskPath(const std::string& gamePath) const;

 private:
  // Creates the folders, writes the bytes and records the entry.
  void Store(const std::string& gamePath, const std::vector<uint8_t>& bytes, int width, int height);

  std::filesystem::path gameFolder_;
  std::vector<ManifestEntry> manifest_;
};

// Exits with a message on stderr; for failures the generator cannot recover from.
[[noreturn]] void Fail(const std::string& message);

}  // namespace assetgen
