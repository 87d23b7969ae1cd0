/*
 * Turns typed UTF-8 text into WM_CHAR messages in one pass, checking each sequence in full before
 * posting its one or two UTF-16 units.
 */
#include "platform/InputMessages.h"

namespace plat {

std::vector<Message> CharMessages(std::string_view utf8) {
  std::vector<Message> messages;
  auto post = [&](uint32_t unit) { messages.push_back(Message{WM_CHAR, unit, 1}); };
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F, so 0xE2 gives 2.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = (lead < 0x80 || lead >= 0xC2) && lead < 0xF5 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Neither a longer form than needed, nor a surrogate half, nor beyond Unicode.
    constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid &&
        (code < kShortest[length] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF)) {
      valid = false;
    }
    if (!valid) {
      post(0xFFFD);
      // Skips one byte, not the claimed length, so a valid character right after a broken sequence
      // is still decoded.
      ++i;
      continue;
    }
    if (code > 0xFFFF) {
      // U+1F600 leaves 0xF600 here, posted as 0xD83D and then 0xDE00.
      post(0xD800 + ((code - 0x10000) >> 10));
      post(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      post(code);
    }
    i += length;
  }
  return messages;
}

}  // namespace plat
