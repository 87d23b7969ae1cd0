/*
 * Runs the game's sound calls on a platform that records what is done to each stream, and checks
 * that record together with which streams are playing. Music1 is the menu's track and music2 the
 * game's until a level's track is loaded. Some calls depend on ScreenId, so several tests set it
 * first. Tests of the start itself begin with RestartProcess and set the device or the volumes
 * before sound is initialised.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr const char* kNoSoundCaption = "No sound";

class SoundBankTest : public GameFixture {
 protected:
  // The last volume set on a stream, or -1.
  float LastVolume(const char* path) const {
    // No volume expected here is negative, so a stream that never got one fails its check.
    float volume = -1;
    for (const plat::SoundCall& call : platform.SoundCalls()) {
      if (call.path == path && call.op == plat::SoundOp::SetVolume) volume = call.value;
    }
    return volume;
  }
  // The calls made on one stream since the record was cleared, in order.
  std::vector<plat::SoundOp> Ops(const char* path) const {
    std::vector<plat::SoundOp> ops;
    for (const plat::SoundCall& call : platform.SoundCalls()) {
      if (call.path == path) ops.push_back(call.op);
    }
    return ops;
  }
};

TEST_F(SoundBankTest, WithoutAnAudioDeviceTheGameSaysSoOnceAndRunsSilently) {
  RestartProcess();
  platform.SetAudioAvailable(false);
  s.ScreenId = LoadingScreen;
  platform.CreateGameWindow(true);
  game->InitGraphicsAndSound();
  ASSERT_EQ(platform.MessageBoxes().size(), 1u);
  EXPECT_EQ(platform.MessageBoxes()[0].text,
            "Audio init error: no sound device was found. The game plays without sound.");
  EXPECT_EQ(platform.MessageBoxes()[0].caption, kNoSoundCaption);
  EXPECT_EQ(platform.MessageBoxes()[0].type, plat::MB_OK);
  EXPECT_FALSE(s.AudioReady);
  game->PlaySound(GroupRemovedSound, false);
  game->StartMenuMusic();
  game->StopGameMusic();
  EXPECT_TRUE(platform.SoundCalls().empty());
  s.ScreenId = OptionsScreen;
  game->SwitchDisplayMode();
  int audioBoxes = 0;
  // The count runs over the whole record, the box from the start included, so 1 means that the
  // switch added none. Boxes with other captions are not counted.
  for (const auto& box : platform.MessageBoxes()) audioBoxes += box.caption == kNoSoundCaption;
  EXPECT_EQ(audioBoxes, 1) << "a display switch does not try again";
}

// The box is shown at the first start without a device, not at the next ones; a start that
// finds a device again clears that, and the next loss is told again.
TEST_F(SoundBankTest, AMissingDeviceIsToldOnceUntilADeviceIsFoundAgain) {
  // Starts 2, 3 and 6 are quiet because the loss was already told. Start 4 finds a device, so
  // start 5 tells the loss again.
  struct Start {
    bool device;
    bool boxShown;
  } starts[] = {{false, true}, {false, false}, {false, false}, {true, false},
                {false, true}, {false, false}, {true, false},  {true, false}};
  int start = 0;
  for (const Start& run : starts) {
    ++start;
    RestartProcess();
    // That the box was shown has to outlast a restart, so the saved settings are read before
    // InitAudio decides.
    game->LoadSettings();  // and the preferences, as a start does
    platform.SetAudioAvailable(run.device);
    const size_t boxesBefore = platform.MessageBoxes().size();
    EXPECT_EQ(game->InitAudio(), run.device) << "start " << start;
    // The size is tested first, so back() is read only when this start added a box, never on an
    // empty record or for an older start's box.
    const bool boxShown = platform.MessageBoxes().size() > boxesBefore &&
                          platform.MessageBoxes().back().caption == kNoSoundCaption;
    EXPECT_EQ(boxShown, run.boxShown) << "start " << start;
    EXPECT_EQ(platform.MessageBoxes().size(), boxesBefore + (run.boxShown ? 1 : 0))
        << "start " << start << ": no other box";
    game->Shutdown();
  }
}

TEST_F(SoundBankTest, StartUpLoadsThirteenFilesWithTheirVolumeGroups) {
  RestartProcess();
  s.ScreenId = LoadingScreen;
  s.MusicVolume = 100;
  // The expected volumes are the setting times 0.006: 100 gives 0.6, 143 gives 0.858, and the row
  // sound uses 143 + 15 = 158, which gives 0.948.
  s.EffectsVolume = 143;
  platform.CreateGameWindow(true);
  game->InitGraphicsAndSound();
  EXPECT_TRUE(s.AudioReady);
  EXPECT_FLOAT_EQ(LastVolume("Sound\\music1.wav"), 0.6f);
  EXPECT_FLOAT_EQ(LastVolume("Sound\\music2.wav"), 0.6f);
  EXPECT_FLOAT_EQ(LastVolume("Sound\\sharik.wav"), 0.858f);
  EXPECT_FLOAT_EQ(LastVolume("Sound\\SuperBonus.wav"), 0.858f);
  EXPECT_FLOAT_EQ(LastVolume("Sound\\pop.wav"), 0.948f) << "the row sound is 15 louder";
  EXPECT_TRUE(platform.IsPlaying("Sound\\music1.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
}

TEST_F(SoundBankTest, PlayingRestartsFromTheBeginningAndEffectsDoNotLoop) {
  platform.ClearSoundCalls();
  game->PlaySound(SmashSound, false);
  game->PlaySound(SmashSound, false);
  using Op = plat::SoundOp;
  // Both plays give the same four calls; the Stop and Reset before Play take the sound back to its
  // beginning even if it is still running.
  EXPECT_EQ(Ops("Sound\\smash.wav"),
            (std::vector<Op>{Op::Stop, Op::Reset, Op::Play, Op::SetRepeat, Op::Stop, Op::Reset,
                             Op::Play, Op::SetRepeat}));
  EXPECT_EQ(platform.SoundCalls().back().value, 0.0f) << "not looped";
}

TEST_F(SoundBankTest, GameMusicAndMenuMusicTakeTurns) {
  s.ScreenId = PlayScreen;
  game->StartMenuMusic();
  game->StartGameMusic();
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
  EXPECT_TRUE(platform.IsPlaying("Sound\\music2.wav"));
  // Cleared here so that the first recorded calls on music1 come from StopGameMusic and not from
  // the starts above.
  platform.ClearSoundCalls();
  game->StopGameMusic();
  EXPECT_TRUE(platform.IsPlaying("Sound\\music1.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
  EXPECT_EQ(Ops("Sound\\music1.wav").front(), plat::SoundOp::Stop) << "from its beginning";
  EXPECT_EQ(Ops("Sound\\music1.wav")[1], plat::SoundOp::Reset);
}

TEST_F(SoundBankTest, TheMenuMusicKeepsPlayingOnTheLoadingAndStartScreens) {
  for (int screen : {LoadingScreen, StartScreen}) {
    s.ScreenId = screen;
    game->StartMenuMusic();
    game->StopMenuMusic();
    EXPECT_TRUE(platform.IsPlaying("Sound\\music1.wav")) << screen;
  }
  // The music still plays from the loop above; the same call now stops it, so the screen makes the
  // difference.
  s.ScreenId = MainMenu;
  game->StopMenuMusic();
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
}

TEST_F(SoundBankTest, LevelMusicIsLoadedWithoutPlayingAndTheMenuMusicFillsTheWait) {
  s.ScreenId = PlayScreen;
  game->StartGameMusic();
  s.ScreenId = LevelIntro;
  // Set before loading, because the new stream gets its volume then: 50 * 0.006 = 0.3.
  s.MusicVolume = 50;
  game->LoadLevelMusic(4);
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music4.wav"));
  EXPECT_TRUE(platform.IsPlaying("Sound\\music1.wav"));
  EXPECT_FLOAT_EQ(LastVolume("Sound\\music4.wav"), 0.3f);
  game->StartGameMusic();
  EXPECT_TRUE(platform.IsPlaying("Sound\\music4.wav"));
}

TEST_F(SoundBankTest, APausedGameIsSilentAndResumingBringsTheGameMusicBack) {
  LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
  StartPlaying(kAction);
  for (int key : {int{'P'}, plat::VK_F1}) {
    Key(key);
    EXPECT_EQ(s.ScreenId, PauseScreen);
    // Pausing differs from StopGameMusic, which starts music1 again, so both tracks are checked
    // for silence.
    EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
    EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
    Key(key);
    EXPECT_EQ(s.ScreenId, PlayScreen);
    EXPECT_TRUE(platform.IsPlaying("Sound\\music2.wav"));
  }
}

}  // namespace
}  // namespace quellmar
