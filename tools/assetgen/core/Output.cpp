/*
 * Encodes pictures and sound samples into complete files in memory, then writes them below the
 * game folder. Each public writer runs its encoder and hands the bytes to Store, which refuses a
 * repeated game path, creates folders, writes the file and only then adds the manifest entry. BMP
 * and WAV are built byte by byte, while JPEG and PNG come from libjpeg and cairo. Fail is the
 * common way out for errors, so a writer that returns has written its file.
 */
#include "core/Output.h"

#include <jpeglib.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/Picture.h"

namespace assetgen {

// std::exit does not unwind the stack: local objects of the callers are not destroyed, so nothing
// may depend on their destructors for cleanup.
void Fail(const std::string& message) {
  std::cerr << "assetgen: " << message << "\n";
  std::exit(EXIT_FAILURE);
}

namespace {

// Appends the lowest byte first whatever the machine's byte order: 2835 (hex 0B13) in four bytes
// becomes 13 0B 00 00.
void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> EncodeBmp(const Picture& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes (15 +
  // 3) / 4 * 4 = 16. ReadBmp uses the same formula.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = static_cast<uint32_t>(rowBytes * height);
  std::vector<uint8_t> bytes;
  bytes.reserve(54 + pixelBytes);
  // BITMAPFILEHEADER
  bytes.push_back('B');
  bytes.push_back('M');
  // Whole file size, then the reserved fields, then where the pixels start: 14 bytes of file
  // header plus 40 of info header make 54.
  PutLittleEndian(bytes, 54 + pixelBytes, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 54, 4);
  // BITMAPINFOHEADER: 24 bits, uncompressed, bottom-up, 72 dpi
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, static_cast<uint32_t>(width), 4);
  // A positive height declares the rows bottom-up, so the loop below has to start with the last
  // row.
  PutLittleEndian(bytes, static_cast<uint32_t>(height), 4);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, 24, 2);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, pixelBytes, 4);
  PutLittleEndian(bytes, 2835, 4);
  PutLittleEndian(bytes, 2835, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 0, 4);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const Rgba8 p = picture.At(x, y);
      bytes.push_back(p.b);
      bytes.push_back(p.g);
      bytes.push_back(p.r);
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) bytes.push_back(0);
  }
  return bytes;
}

std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer and may move it as it grows, updating both variables. The caller
  // owns it and releases it with free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs in_color_space to be set already, and resets quality and sampling, so those settings
  // have to follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Full-resolution colour: small coloured text and rims would smear at 2 x 2 chroma.
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  info.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(picture.Width()) * 3);
  while (info.next_scanline < info.image_height) {
    // jpeg_write_scanlines advances next_scanline, which makes it the row counter of this loop.
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgba8 p = picture.At(x, y);
      row[3 * x] = p.r;
      row[3 * x + 1] = p.g;
      row[3 * x + 2] = p.b;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The size is final only after jpeg_finish_compress, so the copy waits until then and is made
  // before the buffer is freed.
  std::vector<uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

// cairo calls this repeatedly with pieces of the PNG; closure is the vector that EncodePng passes
// in, and each piece goes at its end.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

std::vector<uint8_t> EncodePng(const Picture& picture) {
  std::vector<uint8_t> bytes;
  if (cairo_surface_write_to_png_stream(picture.Surface(), &AppendBytes, &bytes) !=
      CAIRO_STATUS_SUCCESS) {
    Fail("cannot encode a PNG");
  }
  return bytes;
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  // Bytes for one sample of every channel: 4 in stereo, which makes the byte rate below 44100 * 4
  // = 176400.
  const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  // Looping over a std::string leaves out the terminating zero that looping over the literal
  // itself would add to the file.
  for (char c : std::string("RIFF")) bytes.push_back(static_cast<uint8_t>(c));
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 gives 36, plus the
  // samples.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) bytes.push_back(static_cast<uint8_t>(c));
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, static_cast<uint32_t>(channels), 2);
  PutLittleEndian(bytes, Output::kSampleRate, 4);
  PutLittleEndian(bytes, Output::kSampleRate * blockAlign, 4);
  PutLittleEndian(bytes, blockAlign, 2);
  PutLittleEndian(bytes, 16, 2);
  for (char c : std::string("data")) bytes.push_back(static_cast<uint8_t>(c));
  PutLittleEndian(bytes, dataBytes, 4);
  // The cast keeps the two's complement bits, so -2 is stored as FE FF.
  for (int16_t s : samples) PutLittleEndian(bytes, static_cast<uint16_t>(s), 2);
  return bytes;
}

}  // namespace

Output::Output(std::filesystem::path gameFolder) : gameFolder_(std::move(gameFolder)) {}

std::filesystem::path Output::DiskPath(const std::string& gamePath) const {
  std::string relative = gamePath;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return gameFolder_ / relative;
}

void Output::Store(const std::string& gamePath, const std::vector<uint8_t>& bytes, int width,
                   int height) {
  // Checked before the disk is touched, so the file written first stays intact when its path comes
  // up again.
  for (const ManifestEntry& entry : manifest_) {
    if (entry.gamePath == gamePath) Fail("written twice: " + gamePath);
  }
  const std::filesystem::path path = DiskPath(gamePath);
  std::error_code error;
  // With an error code the call reports failure instead of throwing, so the message can name the
  // path.
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) Fail("cannot create the folder of " + path.string() + ": " + error.message());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test after it catches a full disk as well as a
  // failed open or write.
  file.close();
  if (!file) Fail("cannot write " + path.string());
  manifest_.push_back(ManifestEntry{gamePath, width, height, bytes.size()});
}

void Output::Bmp(const std::string& gamePath, const Picture& picture) {
  Store(gamePath, EncodeBmp(picture), picture.Width(), picture.Height());
}

void Output::Jpeg(const std::string& gamePath, const Picture& picture) {
  Store(gamePath, EncodeJpeg(picture, kJpegQuality), picture.Width(), picture.Height());
}

void Output::Png(const std::string& gamePath, const Picture& picture) {
  Store(gamePath, EncodePng(picture), picture.Width(), picture.Height());
}

void Output::Wav(const std::string& gamePath, const std::vector<int16_t>& samples, int channels) {
  // Checked before encoding, because the block size and byte rate in the header are derived from
  // the channel count.
  if (channels != 1 && channels != 2) Fail("a sound has 1 or 2 channels: " + gamePath);
  Store(gamePath, EncodeWav(samples, channels), 0, 0);
}

}  // namespace assetgen
