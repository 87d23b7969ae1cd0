#include <cstring>
#include <string>

#include "app/Game.h"

namespace quellmar {

namespace {

constexpr char kCaretGlyph = 127;

// The second half of a character beyond 16 bits: the first half already answered for it.
bool IsTrailingSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Plain ASCII a name may hold: no control character and no "!", which separates the fields
// of the score files.
bool NameMayHold(char16_t unit) { return unit >= 32 && unit <= 126 && unit != '!'; }

char AsNameCharacter(char16_t unit) {
  const char typed = static_cast<char>(unit);
  return typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
}

void HideCaretWhenFull(GameState& s) {
  if (std::strlen(s.NewPlayerName) == kNameLimit) s.CaretText[0] = '\0';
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
  ConfirmNewPlayer();
}

// Typing a new player's name: Enter confirms, Backspace takes one back (an offered name,
// still selected, goes whole). Every other key, the arrows and function keys among them,
// leaves the name alone; the name is made of the characters typed.
void Game::EnterNameKey(int8_t code) {
  const size_t length = std::strlen(S.NewPlayerName);
  if (code == plat::VK_RETURN && length > 0) {
    ConfirmNewPlayerName();
    return;
  }
  HideCaretWhenFull(S);
  if (code == plat::VK_BACK && length > 0) {
    S.NewPlayerName[S.NewPlayerNameSelected ? 0 : length - 1] = '\0';
    S.NewPlayerNameSelected = false;
  }
}

// A typed character joins the name: letters as capitals, digits, the blank and the signs of
// plain ASCII. A name never holds "!", which separates the fields of the score files; it, a
// character beyond plain ASCII and a twelfth character click instead, so that the player
// hears why nothing was written. Control characters are left to the keys (Enter and
// Backspace answer as keys).
void Game::EnterNameCharacter(char16_t unit) {
  if (unit < 32 || unit == 127 || IsTrailingSurrogate(unit)) return;
  // A character the name takes replaces an offered name that is still selected.
  if (NameMayHold(unit) && S.NewPlayerNameSelected) {
    S.NewPlayerName[0] = '\0';
    S.NewPlayerNameSelected = false;
  }
  size_t length = std::strlen(S.NewPlayerName);
  if (!NameMayHold(unit) || length >= kNameLimit) {
    PlaySound(ClickSound, false);
  } else {
    S.NewPlayerName[length++] = AsNameCharacter(unit);
    S.NewPlayerName[length] = '\0';
  }
  HideCaretWhenFull(S);
}

// A name offered in the dialog: its characters that a name may hold, as they would be typed,
// up to a name's length, selected so that the first character typed replaces it.
void Game::StartNameEntry(const std::string& offered) {
  size_t length = 0;
  for (const char c : offered) {
    if (length == kNameLimit) break;
    const auto unit = static_cast<unsigned char>(c);
    if (NameMayHold(unit)) S.NewPlayerName[length++] = AsNameCharacter(unit);
  }
  S.NewPlayerName[length] = '\0';
  S.NewPlayerNameSelected = length > 0;
  S.CaretText[0] = kCaretGlyph;
  S.CaretText[1] = '\0';
  HideCaretWhenFull(S);
}

// The new player joins the roster. Over the player list, its OK then makes them the current
// player; over the main menu, where there is no list, joining does.
void Game::ConfirmNewPlayer() {
  S.NewPlayerNameSelected = false;
  AddPlayer(S.NewPlayerName);
  PopScreen();
  if (S.ScreenId == MainMenu) SelectPlayer();
  EndFirstStartQuestion();
}

void Game::BlinkCaret() {
  if (std::strlen(S.NewPlayerName) >= kNameLimit) return;
  S.CaretText[0] = S.CaretText[0] == '\0' ? kCaretGlyph : '\0';
  S.CaretText[1] = '\0';
}

}  // namespace quellmar
