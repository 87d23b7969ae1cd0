// The program: the game on the SDL platform, run from its game folder or installed.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameFolders.h"
#include "app/PlayerFilesRead.h"
#include "platform/sdl/CreateSdlPlatform.h"
#include "platform/sdl/EndSignals.h"

int main(int argc, char** argv) {
  const std::string program = argc > 0 ? argv[0] : "quellmar";
  const quellmar::CommandLine line =
      quellmar::ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  switch (line.action) {
    case quellmar::CommandLine::Action::Help:
      std::fputs(quellmar::HelpText(program).c_str(), stdout);
      return 0;
    case quellmar::CommandLine::Action::Version:
      std::fputs(quellmar::VersionText().c_str(), stdout);
      return 0;
    case quellmar::CommandLine::Action::Error:
      std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", program.c_str(),
                   line.error.c_str(), program.c_str());
      return quellmar::kUsageExitStatus;
    case quellmar::CommandLine::Action::Play: break;
  }

  quellmar::GameFolders folders =
      quellmar::ChooseGameFolders(quellmar::CurrentFolderFacts(line.dataDir));
  std::unique_ptr<plat::Platform> platform =
      plat::CreateSdlPlatform(folders.files.Root(), line.verbose);
  if (platform == nullptr) return 1;
  std::string reason = folders.reason;
  const bool ownPlayerFolder = folders.files.PlayerRoot() != folders.files.Root();
  if (reason.empty() && (!ownPlayerFolder || quellmar::MakePlayerFolder(folders.files, &reason))) {
    platform->Files() = folders.files;
  }
  if (!reason.empty()) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), reason.c_str());
    platform->MessageBox(reason.c_str(), "Quellmar cannot start", plat::MB_ICONSTOP);
    return 1;
  }

  // One copy of the game per Data folder: a second one would overwrite the first one's
  // progress when it closes. The system drops the lock when the program ends, even killed.
  plat::FileLock lock;
  if (lock.Acquire(platform->Files(), "Data\\Quellmar.lock") ==
      plat::FileLock::Result::HeldElsewhere) {
    platform->MessageBox("Quellmar is already running with this Data folder.", "Already running",
                         plat::MB_ICONSTOP);
    return 1;
  }
  // Only now is no other copy saving: what an earlier run left half-saved can go.
  platform->Files().RemoveStaleTemporaries("Data");
  platform->Files().RemoveStaleTemporaries("");
  quellmar::CopyMissingStartingFiles(platform->Files());

  auto state = std::make_unique<quellmar::GameState>();
  if (line.windowed.has_value()) {
    state->DisplayFormForced = true;
    state->ForcedWindowed = *line.windowed;
  }
  int result = 0;
  {
    quellmar::Game game(*state, *platform);  // gone before the platform ends SDL
    plat::SetDisplayLostSave([&game, &state] {
      if (quellmar::PlayerFilesRead(*state)) game.SavePlayerData();
    });
    result = game.WinMain();
    plat::SetDisplayLostSave(nullptr);
  }
  return result;
}
