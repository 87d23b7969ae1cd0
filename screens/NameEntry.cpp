#include <cstring>

#include "app/Game.h"

namespace quellmar {

namespace {

constexpr int kNameLength = 11;
constexpr char kCaretGlyph = 127;

// The second half of a character beyond 16 bits: the first half already answered for it.
bool IsTrailingSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void HideCaretWhenFull(GameState& s) {
  if (std::strlen(s.NewPlayerName) == kNameLength) s.CaretText[0] = '\0';
}

}  // namespace

// A confirmed name joins the list at once while there is room. On a full list it would push
// the last player off with all of their progress, so the question comes first, in place of
// the name entry: its No goes back to the list.
void Game::ConfirmNewPlayerName() {
  if (S.PlayerCount >= kMaxPlayers) {
    ReplaceScreen(RosterFullDialog);
    S.RosterQuestionTick = P.GetTickCount();
    return;
  }
  AddPlayer(S.NewPlayerName);
  PopScreen();
}

// Typing a new player's name: Enter confirms, Backspace takes one back. Every other key,
// the arrows and function keys among them, leaves the name alone; the name is made of the
// characters typed.
void Game::EnterNameKey(int8_t code) {
  const size_t length = std::strlen(S.NewPlayerName);
  if (code == plat::VK_RETURN && length > 0) {
    ConfirmNewPlayerName();
    return;
  }
  HideCaretWhenFull(S);
  if (code == plat::VK_BACK && length > 0) S.NewPlayerName[length - 1] = '\0';
}

// A typed character joins the name: letters as capitals, digits, the blank and the signs of
// plain ASCII. A name never holds "!", which separates the fields of the score files; it, a
// character beyond plain ASCII and a twelfth character click instead, so that the player
// hears why nothing was written. Control characters are left to the keys (Enter and
// Backspace answer as keys).
void Game::EnterNameCharacter(char16_t unit) {
  if (unit < 32 || unit == 127 || IsTrailingSurrogate(unit)) return;
  size_t length = std::strlen(S.NewPlayerName);
  if (unit > 126 || unit == '!' || length >= kNameLength) {
    PlaySound(ClickSound, false);
  } else {
    const char typed = static_cast<char>(unit);
    S.NewPlayerName[length++] =
        typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    S.NewPlayerName[length] = '\0';
  }
  HideCaretWhenFull(S);
}

void Game::BlinkCaret() {
  if (std::strlen(S.NewPlayerName) >= kNameLength) return;
  S.CaretText[0] = S.CaretText[0] == '\0' ? kCaretGlyph : '\0';
  S.CaretText[1] = '\0';
}

}  // namespace quellmar
