// The program's command-line options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quellmar {

struct CommandLine {
  enum class Action { Play, Help, Version, Error };
  Action action = Action::Play;
  // The display form for this run, overriding the settings: true windowed, false full screen.
  std::optional<bool> windowed;
  // A folder for the player's files instead of the usual one; empty for the usual.
  std::string dataDir;
  // The sound libraries' own complaints on stderr while a device is looked for.
  bool verbose = false;
  // What was wrong, for Action::Error.
  std::string error;
};

// Reads the arguments after the program's name. --help and --version win over the rest;
// any unknown option, stray argument or contradiction is an error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// What --help prints; program is the name the program was started by.
std::string HelpText(const std::string& program);
// What --version prints.
std::string VersionText();

// Exit status of the program for a command line it refuses.
constexpr int kUsageExitStatus = 2;

}  // namespace quellmar
