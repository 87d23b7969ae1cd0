/*
 * Turns the program's arguments into one CommandLine value and builds the texts for help and
 * version. Parsing prints nothing and ends nothing: the outcome is left in action, with error
 * filled in for a refusal. One pass runs from left to right and stops at the first argument it
 * can't accept.
 */
#include "app/CommandLine.h"

namespace quellmar {

namespace {

constexpr const char* kDataDirOption = "--data-dir";

// Starts from a fresh CommandLine, so options read before the mistake are dropped.
CommandLine Refuse(std::string reason) {
  CommandLine refused;
  refused.action = CommandLine::Action::Error;
  refused.error = std::move(reason);
  return refused;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool help = false;
  bool version = false;
  bool dataDirGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--verbose") {
      line.verbose = true;
    } else if (arg == "--windowed" || arg == "--fullscreen") {
      const bool windowed = arg == "--windowed";
      // Repeating the same choice is accepted; only the opposite one is refused.
      if (line.windowed.has_value() && *line.windowed != windowed) {
        return Refuse("--windowed and --fullscreen exclude each other");
      }
      line.windowed = windowed;
    } else if (arg == kDataDirOption || arg.rfind(std::string(kDataDirOption) + "=", 0) == 0) {
      std::string dir;
      if (arg == kDataDirOption) {
        if (i + 1 == args.size()) return Refuse("--data-dir needs a folder");
        // Takes the next argument whatever it looks like: "--data-dir --help" names a folder
        // "--help" and shows no help.
        dir = args[++i];
      } else {
        // The + 1 skips the "=": "--data-dir=saves" is cut at 11, leaving "saves".
        dir = arg.substr(std::string(kDataDirOption).size() + 1);
      }
      // An empty dataDir stands for the usual folder, so "--data-dir=" must not pass as a choice.
      if (dir.empty()) return Refuse("--data-dir needs a folder");
      if (dataDirGiven) return Refuse("--data-dir given twice");
      dataDirGiven = true;
      line.dataDir = dir;
    } else if (!arg.empty() && arg[0] == '-') {
      return Refuse("unknown option '" + arg + "'");
    } else {
      return Refuse("unexpected argument '" + arg + "'");
    }
  }
  // Reached only when every argument was accepted, so "--help --bogus" is still an error. Help
  // wins over version in either order.
  if (help)
    line.action = CommandLine::Action::Help;
  else if (version)
    line.action = CommandLine::Action::Version;
  return line;
}

std::string HelpText(const std::string& program) {
  return "Usage: " + program +
         " [OPTION]...\n"
         "Quellmar, a puzzle game of gems: remove groups of gems of one colour.\n"
         "\n"
         "  --windowed        play in a window this time, whatever the settings say\n"
         "  --fullscreen      play on the full screen this time\n"
         "  --data-dir DIR    keep the player's files (players, scores, settings) in DIR\n"
         "  --verbose         let the sound libraries print their own complaints\n"
         "  -h, --help        show this help and end\n"
         "  --version         show the version and end\n"
         "\n"
         "An installed game keeps the player's files in $XDG_DATA_HOME/quellmar\n"
         "(~/.local/share/quellmar when XDG_DATA_HOME is not set).\n";
}

std::string VersionText() { return std::string("Quellmar ") + QUELLMAR_VERSION + "\n"; }

}  // namespace quellmar
