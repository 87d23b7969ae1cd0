/*
 * Builds at compile time the array that gives the file path for a picture id, and answers whether
 * an id is loaded as BMP. The rows pair ids with paths so that the compiler can check their order;
 * PathsById then drops the ids and leaves a plain array for direct indexing. LoadImageById reads
 * the path from kImageTable and asks IsBmpImage which loader to use. A change to the ImageId list
 * needs the matching change in the rows, or the build stops.
 */
#include "display/ImageTable.h"

#include <iterator>

namespace quellmar {

namespace {

// A table row that carries its own id. The id serves just the compile-time check and the copy into
// kImageTable; at run time a path is found by position alone.
struct NamedPath {
  int id;
  // Points at a string literal, which lives as long as the program, so copying the pointer is
  // enough and nothing has to free it.
  const char* path;
};

// One row per ImageId, in id order.
constexpr NamedPath kImagePaths[] = {
    {RuneColourImage, "Images\\Diamond\\RuneMove.bmp"},
    {MenuBackgroundImage, "Images\\Menu\\Menu.bmp"},
    {ChoosePlayerLitImage, "Images\\Menu\\ChoosePlayerL.jpg"},
    {ActionLitImage, "Images\\Menu\\ActionL.jpg"},
    {StrategyLitImage, "Images\\Menu\\StrategyL.jpg"},
    {PuzzleLitImage, "Images\\Menu\\PuzzleL.jpg"},
    {EasyLitImage, "Images\\Menu\\EasyL.jpg"},
    {LevelBackgroundImage, "Images\\Backgrounds\\1.jpg"},
    {CreditsBackgroundImage, "Images\\Credits\\3.jpg"},
    {BorderImage, "Images\\Border\\Border.bmp"},
    {NormalLitImage, "Images\\Menu\\NormalL.jpg"},
    {HardLitImage, "Images\\Menu\\HardL.jpg"},
    {StartGameLitImage, "Images\\Menu\\StartGameL.jpg"},
    {HowToPlayLitImage, "Images\\Menu\\HowToPlayL.jpg"},
    {HelpTextImage, "Images\\Help\\1.jpg"},
    {HelpBackgroundImage, "Images\\Help\\2.bmp"},
    {WindowModeLabelImage, "Images\\Options\\WindowMode.jpg"},
    {GemColourImage, "Images\\Diamond\\1.bmp"},
    {GemMaskImage, "Images\\Diamond\\2.bmp"},
    {NewGameWarningImage, "Images\\Warnings\\NewGame.jpg"},
    {RemovePlayerWarningImage, "Images\\Warnings\\RemovePlayer.jpg"},
    {QuitWarningImage, "Images\\Warnings\\Quit.jpg"},
    {ChoosePlayerBackgroundImage, "Images\\ChoosePlayer\\ChoosePlayer.jpg"},
    {FontColourImage, "Images\\Letters\\1.bmp"},
    {FontMaskImage, "Images\\Letters\\2.bmp"},
    {OptionsLitImage, "Images\\Menu\\OptionsL.jpg"},
    {OptionsBackgroundImage, "Images\\Options\\Options.jpg"},
    {WindowModeLitImage, "Images\\Options\\WindowModeL.jpg"},
    {WindowModePressedImage, "Images\\Options\\WindowModeP.jpg"},
    {TopScoresBackgroundImage, "Images\\TopScores\\TopScores.jpg"},
    {ResultsLineImage, "Images\\GameOver\\LineL.jpg"},
    {CreditsColourImage, "Images\\Credits\\1.bmp"},
    {CreditsMaskImage, "Images\\Credits\\2.bmp"},
    {PauseAnimationImage, "Images\\Pause\\1.bmp"},
    {QuitLitImage, "Images\\Menu\\QuitL.jpg"},
    {DigitColourImage, "Images\\Digits\\1.bmp"},
    {DigitMaskImage, "Images\\Digits\\2.bmp"},
    {LevelUpPictureImage, "Images\\LevelUp\\level_up.jpg"},
    {GameOverPictureImage, "Images\\LevelUp\\game_over.jpg"},
    {GameOverBackgroundImage, "Images\\GameOver\\GameOver.jpg"},
    {GameCompleteBackgroundImage, "Images\\GameOver\\GameComplete.jpg"},
    {HintBubbleColourImage, "Images\\Hints\\1.bmp"},
    {HintBubbleMaskImage, "Images\\Hints\\2.bmp"},
    {BombColourImage, "Images\\Bomb\\1.bmp"},
    {BombMaskImage, "Images\\Bomb\\2.bmp"},
    {ChoosePlayerPressedImage, "Images\\Menu\\ChoosePlayerP.jpg"},
    {StartGamePressedImage, "Images\\Menu\\StartGameP.jpg"},
    {HowToPlayPressedImage, "Images\\Menu\\HowToPlayP.jpg"},
    {OptionsPressedImage, "Images\\Menu\\OptionsP.jpg"},
    {QuitPressedImage, "Images\\Menu\\QuitP.jpg"},
    {ChooseLevelBackgroundImage, "Images\\ChooseLevel\\1.jpg"},
    {ShadeColourImage, "Images\\Screen\\1.bmp"},
    {ShadeMaskImage, "Images\\Screen\\2.bmp"},
    {BoomColourImage, "Images\\Boom\\1.bmp"},
    {BoomMaskImage, "Images\\Boom\\2.bmp"},
    {UnusedDigitColourImage, "Images\\Digits\\3.bmp"},
    {UnusedDigitMaskImage, "Images\\Digits\\4.bmp"},
    {NoMovesPictureImage, "Images\\LevelUp\\no_movies.jpg"},
    {ClearBonusColourImage, "Images\\Hints\\3.bmp"},
    {ClearBonusMaskImage, "Images\\Hints\\4.bmp"},
    {RuneMaskImage, "Images\\Diamond\\RuneMoveMask.bmp"},
    {PauseButtonLitImage, "Images\\Border\\PauseL.jpg"},
    {NewGameButtonLitImage, "Images\\Border\\NewGameL.jpg"},
    {QuitGameButtonLitImage, "Images\\Border\\QuitL.jpg"},
    {PauseButtonPressedImage, "Images\\Border\\PauseP.jpg"},
    {NewGameButtonPressedImage, "Images\\Border\\NewGameP.jpg"},
    {QuitGameButtonPressedImage, "Images\\Border\\QuitP.jpg"},
    {GameCompletePictureImage, "Images\\LevelUp\\game_complete.jpg"},
    {BadgeImage(1), "Images\\Border\\Archimage.jpg"},
    {BadgeImage(2), "Images\\Border\\Mage.jpg"},
    {BadgeImage(3), "Images\\Border\\Enchanter.jpg"},
    {BadgeImage(4), "Images\\Border\\King.jpg"},
    {BadgeImage(5), "Images\\Border\\Prince.jpg"},
    {BadgeImage(6), "Images\\Border\\Lord.jpg"},
    {BadgeImage(7), "Images\\Border\\Duke.jpg"},
    {BadgeImage(8), "Images\\Border\\Knight.jpg"},
    {BadgeImage(9), "Images\\Border\\Merchant.jpg"},
    {BadgeImage(10), "Images\\Border\\Citizen.jpg"},
    {RankAnnouncementImage(1), "Images\\Rank\\Archimage.jpg"},
    {RankAnnouncementImage(2), "Images\\Rank\\Mage.jpg"},
    {RankAnnouncementImage(3), "Images\\Rank\\Enchanter.jpg"},
    {RankAnnouncementImage(4), "Images\\Rank\\King.jpg"},
    {RankAnnouncementImage(5), "Images\\Rank\\Prince.jpg"},
    {RankAnnouncementImage(6), "Images\\Rank\\Lord.jpg"},
    {RankAnnouncementImage(7), "Images\\Rank\\Duke.jpg"},
    {RankAnnouncementImage(8), "Images\\Rank\\Knight.jpg"},
    {RankAnnouncementImage(9), "Images\\Rank\\Merchant.jpg"},
    {RankAnnouncementImage(10), "Images\\Rank\\Citizen.jpg"},
    {UnusedRankAnnouncementImage, "Images\\Rank\\Peasant.jpg"},
    {RankOkLitImage, "Images\\Rank\\OkL.jpg"},
    {RankOkPressedImage, "Images\\Rank\\OkP.jpg"},
    {ActionChosenImage, "Images\\Menu\\ActionS.jpg"},
    {StrategyChosenImage, "Images\\Menu\\StrategyS.jpg"},
    {PuzzleChosenImage, "Images\\Menu\\PuzzleS.jpg"},
    {EasyChosenImage, "Images\\Menu\\EasyS.jpg"},
    {NormalChosenImage, "Images\\Menu\\NormalS.jpg"},
    {HardChosenImage, "Images\\Menu\\HardS.jpg"},
    {CreditsOkLitImage, "Images\\Credits\\OkL.jpg"},
    {CreditsOkPressedImage, "Images\\Credits\\OkP.jpg"},
    {PlayerHighlightImage, "Images\\ChoosePlayer\\LineLight.jpg"},
    {PlayerOkLitImage, "Images\\ChoosePlayer\\OkL.jpg"},
    {NewPlayerLitImage, "Images\\ChoosePlayer\\NewPlayerL.jpg"},
    {DeletePlayerLitImage, "Images\\ChoosePlayer\\DeletePlayerL.jpg"},
    {PlayerUpLitImage, "Images\\ChoosePlayer\\ArrowUpL.jpg"},
    {PlayerDownLitImage, "Images\\ChoosePlayer\\ArrowDownL.jpg"},
    {PlayerOkPressedImage, "Images\\ChoosePlayer\\OkP.jpg"},
    {NewPlayerPressedImage, "Images\\ChoosePlayer\\NewPlayerP.jpg"},
    {DeletePlayerPressedImage, "Images\\ChoosePlayer\\DeletePlayerP.jpg"},
    {PlayerUpPressedImage, "Images\\ChoosePlayer\\ArrowUpP.jpg"},
    {PlayerDownPressedImage, "Images\\ChoosePlayer\\ArrowDownP.jpg"},
    {HelpOkLitImage, "Images\\Help\\OkL.jpg"},
    {HelpUpLitImage, "Images\\Help\\ArrowUpL.jpg"},
    {HelpDownLitImage, "Images\\Help\\ArrowDownL.jpg"},
    {HelpOkPressedImage, "Images\\Help\\OkP.jpg"},
    {HelpUpPressedImage, "Images\\Help\\ArrowUpP.jpg"},
    {HelpDownPressedImage, "Images\\Help\\ArrowDownP.jpg"},
    {TopScoresLitImage, "Images\\Options\\TopScoresL.jpg"},
    {CreditsLitImage, "Images\\Options\\CreditsL.jpg"},
    {OptionsOkLitImage, "Images\\Options\\OkL.jpg"},
    {FullScreenLitImage, "Images\\Options\\FullScreenL.jpg"},
    {TopScoresPressedImage, "Images\\Options\\TopScoresP.jpg"},
    {CreditsPressedImage, "Images\\Options\\CreditsP.jpg"},
    {OptionsOkPressedImage, "Images\\Options\\OkP.jpg"},
    {FullScreenPressedImage, "Images\\Options\\FullScreenP.jpg"},
    {NewPlayerWarningImage, "Images\\Warnings\\NewPlayer.jpg"},
    {YesGreyedImage, "Images\\Warnings\\YesG.jpg"},
    {YesLitImage, "Images\\Warnings\\YesL.jpg"},
    {NoLitImage, "Images\\Warnings\\NoL.jpg"},
    {YesPressedImage, "Images\\Warnings\\YesP.jpg"},
    {NoPressedImage, "Images\\Warnings\\NoP.jpg"},
    {ScoreRankImage(1), "Images\\TopScores\\Archimage.jpg"},
    {ScoreRankImage(2), "Images\\TopScores\\Mage.jpg"},
    {ScoreRankImage(3), "Images\\TopScores\\Enchanter.jpg"},
    {ScoreRankImage(4), "Images\\TopScores\\King.jpg"},
    {ScoreRankImage(5), "Images\\TopScores\\Prince.jpg"},
    {ScoreRankImage(6), "Images\\TopScores\\Lord.jpg"},
    {ScoreRankImage(7), "Images\\TopScores\\Duke.jpg"},
    {ScoreRankImage(8), "Images\\TopScores\\Knight.jpg"},
    {ScoreRankImage(9), "Images\\TopScores\\Merchant.jpg"},
    {ScoreRankImage(10), "Images\\TopScores\\Citizen.jpg"},
    {ScoreRankImage(11), "Images\\TopScores\\Peasant.jpg"},
    {MainMenuLitImage, "Images\\GameOver\\MainMenuL.jpg"},
    {PlayAgainLitImage, "Images\\GameOver\\PlayAgainL.jpg"},
    {MainMenuPressedImage, "Images\\GameOver\\MainMenuP.jpg"},
    {PlayAgainPressedImage, "Images\\GameOver\\PlayAgainP.jpg"},
    {StrategyLabelImage, "Images\\GameOver\\Strategy.jpg"},
    {PuzzleLabelImage, "Images\\GameOver\\Puzzle.jpg"},
    {PauseBackgroundImage, "Images\\Pause\\PauseFon.jpg"},
    {BackLitImage, "Images\\TopScores\\BackL.jpg"},
    {BackPressedImage, "Images\\TopScores\\BackP.jpg"},
    {ActionTabImage, "Images\\TopScores\\Action.jpg"},
    {StrategyTabImage, "Images\\TopScores\\Stategy.jpg"},
    {PuzzleTabImage, "Images\\TopScores\\Puzzle.jpg"},
};

// A row left out, doubled or moved would shift every later picture to the wrong id.
constexpr bool EachRowAtItsId() {
  // Bounded by kImageCount, not by the table's own length, so a surplus row at the end goes
  // unnoticed here; the size comparison in the static_assert catches that one.
  for (int id = 0; id < kImageCount; ++id) {
    // Swapping the gem colour and gem mask rows, for example, puts GemMaskImage (18) at index 17,
    // and the check fails there.
    if (kImagePaths[id].id != id) return false;
  }
  // Getting here also rules out duplicates: two rows with the same id cannot both match their
  // index.
  return true;
}
// The size is compared first because && stops at a false left side: with too few rows
// EachRowAtItsId is not evaluated, and so does not read past the table's end. The path text is not
// checked: a misspelled BMP name shows up as a logged failure while loading, a misspelled JPEG
// name only as an empty picture.
static_assert(std::size(kImagePaths) == kImageCount && EachRowAtItsId(),
              "the image table needs one row per ImageId, in id order");

// Stores by id, not by position: the BorderImage row goes to paths[9]. The assertion above
// guarantees that the ids are within range and that each slot gets exactly one path, so no null
// pointer is left for a loader.
constexpr std::array<const char*, kImageCount> PathsById() {
  // The empty braces start the slots as null; before C++20 a constexpr function may not hold an
  // uninitialised variable.
  std::array<const char*, kImageCount> paths{};
  for (const NamedPath& row : kImagePaths) paths[row.id] = row.path;
  return paths;
}

}  // namespace

// Visible to other sources because the header declares it extern; a const at namespace scope is
// otherwise private to its source file. Its value is a compile-time constant, so it is ready
// before any run-time initialisation. Indexing is unchecked: ids must lie within 0 to kImageCount
// - 1. The LevelBackgroundImage entry is just the starting picture, as LoadLevelBackground builds
// its own path and replaces the surface without touching this table.
const std::array<const char*, kImageCount> kImageTable = PathsById();

// Answers from kBmpImageIds alone, without looking at the path. A new BMP picture must be added to
// that list as well as to the rows, or LoadImageById hands its file to LoadJpeg and sets no colour
// key.
bool IsBmpImage(int id) {
  // A linear scan is enough for 24 ids, as LoadImageById asks once per picture.
  for (int bmp : kBmpImageIds) {
    if (bmp == id) return true;
  }
  // Unused and out-of-range ids end here too, so false does not prove a JPEG; LoadImageById still
  // asks IsUnusedImage before loading.
  return false;
}

}  // namespace quellmar
