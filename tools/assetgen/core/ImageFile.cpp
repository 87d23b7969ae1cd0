/*
 * Turns BMP and JPEG files into Picture objects and saves a Picture as PNG. The BMP reader loads
 * the whole file and decodes header and pixels by hand, while JPEG comes row by row from libjpeg
 * and PNG goes out through cairo. Both readers fill the result with Picture::Set at opacity 255.
 * Problems end in Fail or in libjpeg's default error handler, so callers get no status to check.
 */
#include "core/ImageFile.h"

#include <jpeglib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/Output.h"

namespace assetgen {

namespace {

// Builds the value from the highest byte down, so the bytes 18 00 (hex) give 24. The index is not
// checked here: ReadBmp tests for 54 bytes before it reads header fields.
uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

}  // namespace

Picture ReadBmp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  // A file that cannot be opened leaves the vector empty and ends here as well. The size test
  // stands first so that the header reads after it stay in range.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || LittleEndian(bytes, 28, 2) != 24 ||
      LittleEndian(bytes, 30, 4) != 0) {
    Fail("not a 24-bit BMP: " + path.string());
  }
  const int width = static_cast<int>(LittleEndian(bytes, 18, 4));
  const int height = static_cast<int>(LittleEndian(bytes, 22, 4));
  const size_t offset = LittleEndian(bytes, 10, 4);
  const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  if (bytes.size() < offset + rowBytes * height) Fail("truncated BMP: " + path.string());
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up, so y = 0 comes from the last one.
    const size_t row = offset + rowBytes * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const size_t at = row + 3 * static_cast<size_t>(x);
      picture.Set(x, y, Rgba8{bytes[at + 2], bytes[at + 1], bytes[at], 255});
    }
  }
  return picture;
}

Picture ReadJpeg(const std::filesystem::path& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) Fail("cannot open " + path.string());
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Must be set after the header is read and before decompression starts; the row buffer and the
  // loop below count on three bytes per pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  Picture picture(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  std::vector<JSAMPLE> row(static_cast<size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, which advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < picture.Width(); ++x) {
      picture.Set(x, y, Rgba8{row[3 * x], row[3 * x + 1], row[3 * x + 2], 255});
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return picture;
}

void WritePng(const std::filesystem::path& path, const Picture& picture) {
  std::filesystem::create_directories(path.parent_path());
  if (cairo_surface_write_to_png(picture.Surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    Fail("cannot write " + path.string());
  }
}

}  // namespace assetgen
