#include <cstring>

#include "app/Game.h"

namespace quellmar {

namespace {

constexpr int kNameLength = 11;
constexpr char kCaretGlyph = 127;

}  // namespace

// Typing a new player's name: key codes 32 to 126 add their character (letters arrive as
// capitals), Enter confirms, Backspace takes one back. "!" separates the fields of the
// score files, so a name never holds one; a refused character clicks, so that the player
// hears why nothing was written.
void Game::EnterNameKey(int8_t code) {
  size_t length = std::strlen(S.NewPlayerName);
  const bool printable = code >= 32 && code <= 126;
  if (printable && (code == '!' || length >= kNameLength)) {
    PlaySound(ClickSound, false);
  } else if (printable) {
    S.NewPlayerName[length++] = static_cast<char>(code);
    S.NewPlayerName[length] = '\0';
  } else if (code == plat::VK_RETURN && length > 0) {
    AddPlayer(S.NewPlayerName);
    PopScreen();
    return;
  }
  if (length == kNameLength) S.CaretText[0] = '\0';
  if (code == plat::VK_BACK && length > 0) S.NewPlayerName[length - 1] = '\0';
}

void Game::BlinkCaret() {
  if (std::strlen(S.NewPlayerName) >= kNameLength) return;
  S.CaretText[0] = S.CaretText[0] == '\0' ? kCaretGlyph : '\0';
  S.CaretText[1] = '\0';
}

}  // namespace quellmar
