// The application object: it holds the devices and a reference to the state and the
// platform, and every operation of the game is one of its members. The operations are
// declared here by subsystem; each group names the file that defines it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/GameState.h"
#include "display/ImageIds.h"
#include "platform/Platform.h"

namespace quellmar {

class Game : public plat::WindowHandler {
 public:
  Game(GameState& state, plat::Platform& platform);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState& State() { return S; }
  plat::Platform& Platform() { return P; }
  plat::Surface* Back() { return BackBuffer; }
  plat::Surface* Image(int imageId) { return ImageSurfaces[imageId].get(); }

  // --- Shell (app/MainLoop.cpp) ---
  int WinMain();
  void StartLimiter(float targetRate);
  void PaceLoop(int maximumRate);
  bool FrameTick();  // true: wait for a message before the next pass
  void Rest();
  void StartNextPassNow();
  int64_t OnePassAgo();
  uint32_t RestLengthMs() const;
  bool HeldFrameInputsNow(HeldFrameInputs& inputs) const;
  // app/WindowProc.cpp
  intptr_t WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
  void OnTimer(int id);
  void RepaintWindow();
  // app/Activation.cpp
  void OnActivateApp(bool active);
  void OnSystemDeactivate();
  void OnForegroundCheck();  // timer 7: back on the pause screen if still in front
  void ResumeMusic();
  void PauseOnDeactivate();
  // app/Shutdown.cpp
  void Shutdown();
  void FatalError();
  // app/DebugLog.cpp
  void LogFailure(int32_t code, const char* message);
  // app/Startup.cpp
  void InitGraphicsAndSound();
  void ReleaseSplash();

  // --- Sound bank (audio/SoundBank.cpp) ---
  bool InitAudio();
  void LoadSound(const char* path, int soundId);
  void LoadAllSounds();
  void PlaySound(int soundId, bool looped);
  void StopSound(int soundId);
  void StopAllSounds();
  void SetSoundVolume(int soundId, int level);
  void ApplyMusicVolume(int level);
  void ApplyEffectsVolume(int level);
  void StartMenuMusic();
  void StopMenuMusic();
  void StartGameMusic();
  void StopGameMusic();
  void LoadLevelMusic(int track);

  // --- Display (display/Display.cpp) ---
  int32_t SetUpDisplay();
  void UpdatePresentRects();
  void RestoreLostSurfaces();
  void SwitchDisplayMode();
  // display/Drawing.cpp
  void DrawImage(int x, int y, int imageId, int keyed, plat::Rect source);
  void DimBackBuffer();
  // display/TextSelection.cpp: the tint behind selected text of that width at (x, y)
  void DrawTextSelection(int x, int y, int width);
  static uint16_t ScalePixel565(uint16_t pixel, uint8_t factor);
  static uint32_t ScalePixel32(uint32_t pixel, uint8_t factor);
  // display/ImageLoading.cpp
  void LoadAllImages();
  void LoadImageById(int imageId);
  void ExtractPixels(int imageId, int sheet, int width, int height, int mode);
  void LoadLevelBackground(int number);
  void ShowLoadingProgress();
  void PumpMessagesWhileInactive();

  // --- Random numbers (rules/Random.cpp) ---
  void SeedRandom(uint32_t seed);
  int Rand();
  int RandomBelow(int n);

  // --- Board and generation (rules/Board.cpp) ---
  void ResetCellPositions();
  void FillBoard();
  void GenerateWaitingRow();
  bool PlaceSpecial(int kind);
  int RandomLevelColour();

  // --- Groups, removal and scoring (rules/Groups.cpp) ---
  int FloodFill(int row, int column);
  void UpdateHover(int x, int y);
  void HoverAtPress(int x, int y);
  void ClickBoard();
  bool AnyGroupAvailable();
  bool IsGroupableCell(int row, int column) const;
  void CountMove();

  // --- Falling, settling and new rows (rules/Falling.cpp) ---
  void StepDropClock();
  void DropWaitingRow();
  void UpdateBoard();

  // --- Modes, levels and clocks (rules/Levels.cpp) ---
  void StartLevel();
  void BeginLevel();  // StartLevel, ResetCellPositions, FillBoard
  bool LevelPlayable(int level, const char** file = nullptr);  // the file it lacks
  void AbandonLevelStart();  // back to where the game was started from
  int ChooseWithoutRepeat(int count, int* history);
  void OnGameKey(int virtualKey);
  // Alt+Enter: the options screen's switch between the window and full screen.
  void OnDisplaySwitchKey();
  // rules/FrameUpdate.cpp
  bool FrameUpdate();
  void RunFrameClocks();
  bool NextFrameStepMs(uint32_t& ms) const;

  // --- Specials, bonuses and hints (rules/Specials.cpp) ---
  bool ActivateSpecials();
  void ExplodeBoard();
  void RefreshSpecialChance();
  void TestBoardCleared();
  void StepFlyingBonus();
  // rules/Hints.cpp
  void UpdateHints();
  void DrawHints();

  // --- Ranks and the ends of a game (rules/Ranks.cpp) ---
  int RankFromScore(int score) const;
  int UpdateRank();
  // rules/LevelEnd.cpp
  void StartEndPanel();
  void CompleteLevel();
  void CheckPuzzleEnd();
  void StepGameOver();

  // --- Screen stack (screens/ScreenStack.cpp): the only place the screen changes ---
  void PushScreen(int id);
  void PopScreen();
  void ReplaceScreen(int id);
  void ResetScreenStack(int id);  // the history holds this one screen
  void ReturnToMainMenu();
  void ReturnToGame();
  void LeaveGameScreens();      // back to the last screen below the game, or the main menu
  void ShowRankAnnouncement();  // over the game, which stays on the stack underneath
  void EndRankAnnouncement();
  void StartGame(int level);  // level 0 keeps CurrentLevel

  // --- Screens: the table's dispatch (screens/ScreenTable.cpp) ---
  void DrawScreen();
  void UpdateScreenButtons();
  void DrawScreenButtons();
  void UpdateOverlay();
  void DrawOverlay();
  void OnLeftButtonDown(int x, int y);
  void OnLeftButtonUp(int x, int y);
  // screens/Keys.cpp
  void OnScreenKey(int8_t code);
  void OnScreenCharacter(char16_t unit);  // one UTF-16 unit of typed text
  // screens/Buttons.cpp: the pointer tests only test; Hit plays the click of the one that
  // succeeds first after a release.
  bool IsMouseOver(int left, int top, int right, int bottom) const;
  bool IsOverButton(int button) const;   // a ButtonTable entry
  bool IsOverBorderButton(int k) const;  // 0 Pause, 1 New game, 2 Quit
  bool IsOverRankOk() const;
  bool IsOverModeTab(int tab) const;  // 1 Action, 2 Strategy, 3 Puzzle
  bool Hit(bool over);
  bool LightButton(int button);  // a hit test that lights the button for this frame's drawing
  void DrawLitButton(int button, int state);
  void DrawButtonLook(int button, int state);
  // screens/ScreenTable.cpp, the pointer's move and the scrolling of a list
  void OnMouseMove(int x, int y);
  void ScrollByKey(int direction);
  void ScrollByWheel(int direction);
  // screens/Lists.cpp
  void StepPlayerList(int direction);  // 1 up, 2 down
  void StepHelp(int direction);        // 1 up, 2 down
  void OnWheelUp();
  void OnWheelDown();
  void MovePlayerKnob(int y);
  void MoveHelpKnob(int y);
  void SetVolumeFromTrack(int x, int y, bool music, bool effects);
  // screens/StartScreens.cpp
  void DrawSplash(plat::Rect source, int y);
  void DrawStartScreen();
  void DrawLoadingScreen();
  void ReleaseStartScreen(int x, int y);
  void KeyStartScreen(int8_t code);
  void LeaveStartScreen();
  bool FirstStartQuestionDue();  // the first start's question for a name is still to ask
  void EndFirstStartQuestion();  // answered: never asked again
  // screens/MainMenuScreen.cpp
  void DrawMainMenu();
  void MainMenuFrameInputs(HeldFrameInputs& inputs) const;
  void UpdateMainMenuButtons();
  void DrawMainMenuButtons();
  void DrawMenuButton(int i);
  void PressMainMenu(int x, int y);
  void ReleaseMainMenu(int x, int y);
  void OfferFirstPlayerName();
  // screens/GameScreens.cpp: the board, its frame and its border buttons
  void DrawBoardScreen();
  void UpdatePlayBoard();
  void DrawPlayBoard();
  void UpdateIntroBoard();
  void DrawIntroBoard();
  void UpdateExplodingBoard();
  void DrawExplodingBoard();
  void UpdateGameFrameLights();
  void UpdateBorderButtonLights();
  void DrawGameOverlay();
  void DrawGameFrame(int badgeRank, bool numbers);
  void DrawSuperBonus();
  void DrawRankOkLight();
  void DrawBoxOverGame();
  void DrawPlayTop();
  void PressGameScreen(int x, int y);
  void ReleaseGameScreen(int x, int y);
  void KeyRankAnnouncement(int8_t code);
  void CloseRankAnnouncement();
  void PressGameButtons();
  void TogglePause();
  // screens/PauseScreen.cpp
  void DrawPauseScreen();
  void PauseFrameInputs(HeldFrameInputs& inputs) const;
  void DrawPauseOverlay();
  void ReleasePauseScreen(int x, int y);
  // screens/EndPanels.cpp
  void UpdateLevelUpPanel();
  void DrawLevelUpOverlay();
  void UpdateNoMovesPanel();
  void KeyNoMovesPanel(int8_t code);
  void LeaveNoMovesPanel();
  void UpdateGameOverPanel();
  void UpdateGameCompletePanel();
  void UpdateResultPanel(int results, int pictureImage);
  // screens/HelpScreen.cpp
  void UpdateHelpButtons();
  void DrawHelpButtons();
  void DrawHelpOverlay();
  void HelpFrameInputs(HeldFrameInputs& inputs) const;
  void PressHelpScreen(int x, int y);
  void DragHelpKnob(int x, int y);
  void ReleaseHelpScreen(int x, int y);
  // screens/ChoosePlayerScreen.cpp
  void DrawChoosePlayerScreen();
  void ChoosePlayerFrameInputs(HeldFrameInputs& inputs) const;
  void UpdateChoosePlayerButtons();
  void DrawChoosePlayerButtons();
  void PressChoosePlayerScreen(int x, int y);
  void DragPlayerKnob(int x, int y);
  void ReleaseChoosePlayerScreen(int x, int y);
  // screens/DialogScreens.cpp
  void DrawNewPlayerDialog();
  void DrawRemovePlayerDialog();
  void DrawNewGameDialog();
  void DrawQuitDialog();
  void DialogFrameInputs(HeldFrameInputs& inputs) const;
  void NewPlayerFrameInputs(HeldFrameInputs& inputs) const;
  void RosterFullFrameInputs(HeldFrameInputs& inputs) const;
  void UpdateDialogButtons();
  void DrawDialogButtons();
  void UpdateNewPlayerButtons();
  void DrawNewPlayerButtons();
  void PressDialog(int x, int y);
  bool ReleasedOnYes();
  void ReleasedOnNo();
  void ReleaseNewPlayerDialog(int x, int y);
  void ReleaseRemovePlayerDialog(int x, int y);
  void ReleaseNewGameDialog(int x, int y);
  void ReleaseQuitDialog(int x, int y);
  void KeyNewPlayerDialog(int8_t code);
  void DrawRosterFullDialog();
  void PressRosterFullDialog(int x, int y);
  void ReleaseRosterFullDialog(int x, int y);
  void KeyRosterFullDialog(int8_t code);
  // screens/NameEntry.cpp
  void ConfirmNewPlayerName();
  void EnterNameKey(int8_t code);
  void StartNameEntry(const std::string& offered);  // as far as a name holds it, selected
  void ConfirmNewPlayer();
  void EnterNameCharacter(char16_t unit);
  void BlinkCaret();
  // screens/OptionsScreen.cpp
  void DrawOptionsScreen();
  void OptionsFrameInputs(HeldFrameInputs& inputs) const;
  void UpdateOptionsButtons();
  void DrawOptionsButtons();
  void PressOptionsScreen(int x, int y);
  void DragVolumeKnobs(int x, int y);
  void ReleaseOptionsScreen(int x, int y);
  // screens/TopScoresScreen.cpp
  void UpdateTopScoresButtons();
  void DrawTopScoresButtons();
  void TopScoresFrameInputs(HeldFrameInputs& inputs) const;
  void FoldScoreTable(HeldFrameInputs& inputs, int table) const;  // what DrawScoreList reads
  void PressTopScoresScreen(int x, int y);
  void ReleaseTopScoresScreen(int x, int y);
  // screens/CreditsScreen.cpp
  void DrawCreditsScreen();
  void CreditsFrameInputs(HeldFrameInputs& inputs) const;
  void UpdateCreditsButtons();
  void DrawCreditsButtons();
  void PressCreditsScreen(int x, int y);
  void ReleaseCreditsScreen(int x, int y);
  // screens/ResultsScreens.cpp
  void DrawResultsScreen();
  void UpdateResultsButtons();
  void DrawResultsButtons();
  void DrawResultsOverlay();
  void ResultsFrameInputs(HeldFrameInputs& inputs) const;
  void PressResultsScreen(int x, int y);
  void ReleaseResultsScreen(int x, int y);
  // screens/ScoreList.cpp
  void DrawScoreList(int table, bool results);
  void DrawScoreRank(int score, int textY, bool withPicture = true);
  // screens/LevelGrid.cpp: the choice of a level
  int ReachedLevels() const;
  void UpdateLevelGridLights();
  void DrawLevelGrid();
  void LevelGridFrameInputs(HeldFrameInputs& inputs) const;
  void PressLevelGrid(int x = 0, int y = 0);
  void ReleaseLevelGrid(int x, int y);
  void KeyLevelGrid(int8_t code);

  // --- Blended sprites and text (blend/Blend.cpp, blend/Sheets.cpp, blend/BoardSprites.cpp,
  // blend/Panels.cpp, blend/Text.cpp) ---
  uint32_t Blend(uint32_t backdrop, uint32_t colour, int weight) const;
  int AlphaBlank(int sheet) const;
  int AlphaReference(int sheet) const;
  void DrawWaitingRow();
  void DrawBoardGems();
  void DrawBoardSpecials();
  void DrawBoardTopShade();
  void DrawClearBonus(int x, int y);
  void DrawHintBubble(int x, int y, int kind);
  void DrawBombIcon(int x, int y, int kind);
  void DrawGemKnob(int x, int y);
  void DrawCredits(int offset);
  void DrawResultPicture(int imageId);   // an end panel's picture over the board
  void DrawWarningPicture(int imageId);  // a dialog's question
  void DrawText(int x, int y, const char* text);
  // Text from x that covers fewer than cellWidth columns: with the normal gaps if it fits,
  // else with the widest narrower gap down to the tight one, cut at the cell's edge at last.
  void DrawTextInCell(int x, int y, const char* text, int cellWidth);
  int32_t TextWidth(const char* text) const;
  void DrawNumber(int value, int x, int y, int digits);
  void DrawNumberDash(int x, int y, int digits);  // the field of DrawNumber, with a dash
  void DrawBonusNumber(int number, int x, int y, int length);
  // blend/RemovalEffects.cpp
  void NoteRemovals();
  void DrawRemovalEffects();

  // --- Level parameters (persist/LevelParams.cpp) ---
  void LoadLevelParams();
  const char* LevelText(int field) const;  // a field of the running level's parameters
  int LevelValue(int field) const;         // the same as a number
  // persist/PuzzleLayout.cpp
  void LoadPuzzleLayout();

  // --- Player roster (persist/Roster.cpp) ---
  void LoadRoster();
  void SaveRoster();
  void WriteRosterFile();  // SaveRoster without telling of a failure
  void AddPlayer(const char* name);
  void RemoveSelectedPlayer();
  void SelectPlayer();
  void UpdateRosterKnob();
  int ProgressFieldNumber() const;
  const char* SelectedProgress() const;
  void RecordLevelReached(int level);

  // --- Top scores (persist/ScoreTables.cpp) ---
  void LoadScoreTables();
  void SaveScoreTables();
  void WriteScoreFiles();
  void WriteScoreFile(int table);
  void InsertScore();

  // --- Settings and start-up loading (persist/Settings.cpp) ---
  void LoadSettings();  // and the preferences
  void SaveSettings();
  void WriteSettingsFile();
  void LoadStartupData();
  void WritePlayerFiles();  // the shut-down saves: roster, scores, settings, preferences
  void SavePlayerData();    // and the box that tells of those that failed
  // persist/SavedFiles.cpp: files that could not be read are not saved over; failed saves
  // are told once
  void NoteUnreadableFile(int index);
  void NoteSave(int index, bool saved);
  void ReportFailedSaves();
  void SaveRosterChange();  // at once, so that no way of ending loses a change
  void SaveScoreChange(int table);
  // persist/Preferences.cpp
  void LoadPreferences();
  void SavePreferences();  // at once, with the box that tells of a failure
  void WritePreferencesFile();

 private:
  GameState& S;
  const GameState& V = S;  // the drawing's view of the state: it reads, never writes
  plat::Platform& P;

  // Devices. The display owns the primary surface and the back buffer.
  bool DisplayOpen = false;
  plat::Surface* PrimarySurface = nullptr;
  plat::Surface* BackBuffer = nullptr;
  std::unique_ptr<plat::Surface> ImageSurfaces[kImageCount];
  std::unique_ptr<plat::Surface> SplashImage;
  std::unique_ptr<plat::AudioStream> SoundBank[kSoundSlots];

  // blend/Text.cpp: the glyphs of DrawText and DrawTextInCell, gap columns apart and cut at
  // clipRight.
  void DrawGlyphs(int x, int y, const char* text, int gap, int clipRight);
};

}  // namespace quellmar
