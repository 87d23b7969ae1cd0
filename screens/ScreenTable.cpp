#include "screens/ScreenTable.h"

#include "blend/FrameCopy.h"
#include "display/ImageIds.h"

namespace quellmar {

namespace {

constexpr int kScreenCount = RosterFullDialog + 1;

// The game screens: the board, its frame with the rank badge, the border buttons and the
// numbers.
constexpr ScreenRow kPlayRow{.id = PlayScreen,
                             .drawsBoard = true,
                             .inGame = true,
                             .sparkleClock = true,
                             .showsSuperBonus = true,
                             .draw = &Game::DrawBoardScreen,
                             .updateBoard = &Game::UpdatePlayBoard,
                             .drawBoard = &Game::DrawPlayBoard,
                             .updateOverlay = &Game::UpdateGameFrameLights,
                             .drawOverlay = &Game::DrawGameOverlay,
                             .updateTop = &Game::UpdateHints,
                             .drawTop = &Game::DrawPlayTop,
                             .press = &Game::PressGameScreen,
                             .release = &Game::ReleaseGameScreen};

constexpr ScreenRow kDialogRow{.keepsDisplay = true,
                               .overDimmedFrame = true,
                               .updateButtons = &Game::UpdateDialogButtons,
                               .drawButtons = &Game::DrawDialogButtons,
                               .frameInputs = &Game::DialogFrameInputs,
                               .press = &Game::PressDialog};

constexpr ScreenRow kResultsRow{.inGame = true,
                                .sparkleClock = true,
                                .draw = &Game::DrawResultsScreen,
                                .updateButtons = &Game::UpdateResultsButtons,
                                .drawButtons = &Game::DrawResultsButtons,
                                .drawOverlay = &Game::DrawResultsOverlay,
                                .frameInputs = &Game::ResultsFrameInputs,
                                .press = &Game::PressResultsScreen,
                                .release = &Game::ReleaseResultsScreen};

// A copy of a shared row for one screen, with its own id.
constexpr ScreenRow As(int id, ScreenRow row) {
  row.id = id;
  return row;
}

// A dialog: the shared row with its own picture and Yes; the game's border opens two of them.
constexpr ScreenRow Dialog(int id, bool inGame, FrameStep draw, PointerStep release) {
  ScreenRow row = As(id, kDialogRow);
  row.inGame = inGame;
  row.draw = draw;
  row.release = release;
  return row;
}

constexpr ScreenRow kScreens[kScreenCount] = {
    {.id = StartScreen,
     .keepsDisplay = true,
     .draw = &Game::DrawStartScreen,
     .release = &Game::ReleaseStartScreen,
     .key = &Game::KeyStartScreen},
    {.id = LoadingScreen, .keepsDisplay = true, .draw = &Game::DrawLoadingScreen},
    {.id = MainMenu,
     .background = MenuBackgroundImage,
     .draw = &Game::DrawMainMenu,
     .updateButtons = &Game::UpdateMainMenuButtons,
     .drawButtons = &Game::DrawMainMenuButtons,
     .frameInputs = &Game::MainMenuFrameInputs,
     .press = &Game::PressMainMenu,
     .release = &Game::ReleaseMainMenu},
    kPlayRow,
    {.id = HelpScreen,
     .background = HelpBackgroundImage,
     .updateButtons = &Game::UpdateHelpButtons,
     .drawButtons = &Game::DrawHelpButtons,
     .drawOverlay = &Game::DrawHelpOverlay,
     .frameInputs = &Game::HelpFrameInputs,
     .press = &Game::PressHelpScreen,
     .drag = &Game::DragHelpKnob,
     .release = &Game::ReleaseHelpScreen,
     .scroll = &Game::StepHelp,
     .wheelArea = {17, 53, 620, 420}},
    {.id = ChoosePlayerScreen,
     .background = ChoosePlayerBackgroundImage,
     .sparkleClock = true,
     .draw = &Game::DrawChoosePlayerScreen,
     .updateButtons = &Game::UpdateChoosePlayerButtons,
     .drawButtons = &Game::DrawChoosePlayerButtons,
     .frameInputs = &Game::ChoosePlayerFrameInputs,
     .changesWithTime = true,  // the selection marker sparkles
     .press = &Game::PressChoosePlayerScreen,
     .drag = &Game::DragPlayerKnob,
     .release = &Game::ReleaseChoosePlayerScreen,
     .scroll = &Game::StepPlayerList,
     .wheelArea = {183, 82, 476, 312}},
    [] {
      ScreenRow row =
          Dialog(NewPlayerDialog, false, &Game::DrawNewPlayerDialog, &Game::ReleaseNewPlayerDialog);
      row.updateButtons = &Game::UpdateNewPlayerButtons;
      row.drawButtons = &Game::DrawNewPlayerButtons;
      row.frameInputs = &Game::NewPlayerFrameInputs;
      row.changesWithTime = true;  // the caret blinks
      row.key = &Game::KeyNewPlayerDialog;
      return row;
    }(),
    Dialog(RemovePlayerDialog, false, &Game::DrawRemovePlayerDialog,
           &Game::ReleaseRemovePlayerDialog),
    Dialog(NewGameDialog, true, &Game::DrawNewGameDialog, &Game::ReleaseNewGameDialog),
    Dialog(QuitDialog, true, &Game::DrawQuitDialog, &Game::ReleaseQuitDialog),
    {.id = OptionsScreen,
     .background = OptionsBackgroundImage,
     .draw = &Game::DrawOptionsScreen,
     .updateButtons = &Game::UpdateOptionsButtons,
     .drawButtons = &Game::DrawOptionsButtons,
     .frameInputs = &Game::OptionsFrameInputs,
     .press = &Game::PressOptionsScreen,
     .drag = &Game::DragVolumeKnobs,
     .release = &Game::ReleaseOptionsScreen},
    {.id = TopScoresScreen,
     .background = TopScoresBackgroundImage,
     .updateButtons = &Game::UpdateTopScoresButtons,
     .drawButtons = &Game::DrawTopScoresButtons,
     .frameInputs = &Game::TopScoresFrameInputs,
     .press = &Game::PressTopScoresScreen,
     .release = &Game::ReleaseTopScoresScreen},
    {.id = CreditsScreen,
     .background = CreditsBackgroundImage,
     .draw = &Game::DrawCreditsScreen,
     .updateButtons = &Game::UpdateCreditsButtons,
     .drawButtons = &Game::DrawCreditsButtons,
     .frameInputs = &Game::CreditsFrameInputs,
     .changesWithTime = true,  // while the credits scroll
     .press = &Game::PressCreditsScreen,
     .release = &Game::ReleaseCreditsScreen},
    {.id = PauseScreen,
     .inGame = true,
     .draw = &Game::DrawPauseScreen,
     .updateOverlay = &Game::UpdateBorderButtonLights,
     .drawOverlay = &Game::DrawPauseOverlay,
     .frameInputs = &Game::PauseFrameInputs,
     .changesWithTime = true,
     .release = &Game::ReleasePauseScreen},
    {.id = LevelIntro,
     .drawsBoard = true,
     .inGame = true,
     .draw = &Game::DrawBoardScreen,
     .updateBoard = &Game::UpdateIntroBoard,
     .drawBoard = &Game::DrawIntroBoard,
     .updateOverlay = &Game::UpdateGameFrameLights,
     .drawOverlay = &Game::DrawGameOverlay,
     .release = &Game::ReleaseGameScreen},
    [] {
      ScreenRow row = As(LevelUpPanel, kPlayRow);
      row.updatePanel = &Game::UpdateLevelUpPanel;
      row.drawOverlay = &Game::DrawLevelUpOverlay;
      row.updateTop = nullptr;
      row.drawTop = &Game::DrawSuperBonus;
      row.key = &Game::KeyRankAnnouncement;
      return row;
    }(),
    {.id = GameOverPanel,
     .drawsBoard = true,
     .inGame = true,
     .draw = &Game::DrawBoardScreen,
     .updateBoard = &Game::UpdateExplodingBoard,
     .drawBoard = &Game::DrawExplodingBoard,
     .updatePanel = &Game::UpdateGameOverPanel,
     .updateOverlay = &Game::UpdateGameFrameLights,
     .drawOverlay = &Game::DrawGameOverlay,
     .release = &Game::ReleaseGameScreen},
    [] {
      ScreenRow row = As(NoMovesPanel, kPlayRow);
      row.sparkleClock = row.showsSuperBonus = false;
      row.updatePanel = &Game::UpdateNoMovesPanel;
      row.updateTop = row.drawTop = nullptr;
      row.key = &Game::KeyNoMovesPanel;
      return row;
    }(),
    {.id = GameCompletePanel,
     .drawsBoard = true,
     .inGame = true,
     .draw = &Game::DrawBoardScreen,
     .updatePanel = &Game::UpdateGameCompletePanel,
     .updateOverlay = &Game::UpdateGameFrameLights,
     .drawOverlay = &Game::DrawGameOverlay},
    As(GameOverScreen,
       [] {
         ScreenRow row = kResultsRow;
         row.background = GameOverBackgroundImage;
         return row;
       }()),
    As(GameCompleteScreen,
       [] {
         ScreenRow row = kResultsRow;
         row.background = GameCompleteBackgroundImage;
         return row;
       }()),
    {.id = ChooseLevelScreen,
     .background = ChooseLevelBackgroundImage,
     .updateButtons = &Game::UpdateLevelGridLights,
     .drawButtons = &Game::DrawLevelGrid,
     .frameInputs = &Game::LevelGridFrameInputs,
     .press = &Game::PressLevelGrid,
     .release = &Game::ReleaseLevelGrid,
     .key = &Game::KeyLevelGrid},
    [] {
      ScreenRow row = Dialog(RosterFullDialog, false, &Game::DrawRosterFullDialog,
                             &Game::ReleaseRosterFullDialog);
      row.press = &Game::PressRosterFullDialog;
      row.frameInputs = &Game::RosterFullFrameInputs;
      row.key = &Game::KeyRosterFullDialog;
      return row;
    }(),
};

constexpr bool RowsInIdOrder() {
  for (int i = 0; i < kScreenCount; ++i) {
    if (kScreens[i].id != i) return false;
  }
  return true;
}
static_assert(RowsInIdOrder(), "the screen table holds one row per screen, in id order");

constexpr ScreenRow kNoScreen{};

constexpr plat::Rect kFullPicture{0, 0, kFrameWidth, kFrameHeight};

}  // namespace

const ScreenRow& ScreenRowOf(int screen) {
  return screen >= 0 && screen < kScreenCount ? kScreens[screen] : kNoScreen;
}

// Each frame starts from nothing but the state: the board's clean backdrop for the blended
// drawing (the drawing's own cache, which drawing writes), then the screen's background.
void Game::DrawScreen() {
  const ScreenRow& row = ScreenRowOf(V.ScreenId);
  if (row.drawsBoard) ResetFrameCopy(S);
  if (row.background >= 0) DrawImage(0, 0, row.background, 0, kFullPicture);
  if (row.draw != nullptr) (this->*row.draw)();
}

// The looks of the buttons under the pointer and of those chosen, over each screen's
// background. Every element found under the pointer asks for the hand cursor.
void Game::UpdateScreenButtons() {
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  if (row.updateButtons != nullptr) (this->*row.updateButtons)();
}

void Game::DrawScreenButtons() {
  const ScreenRow& row = ScreenRowOf(V.ScreenId);
  if (row.drawButtons != nullptr) (this->*row.drawButtons)();
}

// The timed end-of-level stages may leave their screen; the rest of the frame is then drawn
// as the next screen's, over the picture the panel showed.
void Game::UpdateOverlay() {
  S.PanelClockNow = P.GetTickCount();
  S.ResultPictureShown = kNoResultPicture;
  const ScreenRow& panel = ScreenRowOf(S.ScreenId);
  if (panel.updatePanel != nullptr) (this->*panel.updatePanel)();
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  if (row.updateOverlay != nullptr) (this->*row.updateOverlay)();
}

// What lies over the board: the frame with its badge, buttons and numbers, and the help's
// text window. The box shown over the game comes last of all (DrawBoxOverGame).
void Game::DrawOverlay() {
  const ScreenRow& row = ScreenRowOf(V.ScreenId);
  if (row.drawOverlay != nullptr) (this->*row.drawOverlay)();
}

// A press only selects the pressed look; buttons act on release. Knobs and tracks answer
// the press itself.
void Game::OnLeftButtonDown(int x, int y) {
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  if (row.press != nullptr) (this->*row.press)(x, y);
}

void Game::OnMouseMove(int x, int y) {
  S.ClickSoundArmed = false;
  S.MouseX = x;
  S.MouseY = y;
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  if (row.drag != nullptr) (this->*row.drag)(x, y);
}

// Buttons act on release: the click sound is armed first, so the first button found under
// the pointer clicks once.
void Game::OnLeftButtonUp(int x, int y) {
  S.ClickSoundArmed = true;
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  if (row.release != nullptr) (this->*row.release)(x, y);
  for (int k = 0; k < 3; ++k) S.GameButtonState[k] = 0;
}

// The arrow keys step the screen's list; the wheel does while the pointer is over it.
void Game::ScrollByKey(int direction) {
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  if (row.scroll != nullptr) (this->*row.scroll)(direction);
}

void Game::ScrollByWheel(int direction) {
  const ScreenRow& row = ScreenRowOf(S.ScreenId);
  const plat::Rect& area = row.wheelArea;
  if (row.scroll != nullptr && IsMouseOver(area.left, area.top, area.right, area.bottom)) {
    (this->*row.scroll)(direction);
  }
}

}  // namespace quellmar
