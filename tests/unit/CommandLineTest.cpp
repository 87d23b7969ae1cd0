/*
 * Checks how argument strings become a CommandLine, and what the help and version texts contain.
 * The parser tests are mostly tables: each row pairs arguments with the expected fields or with a
 * part of the error message, and is parsed on its own, so rows can be added or reordered freely.
 * Together the rows fix an order of outcomes: an error wins over help, help over version, and
 * version over play.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace quellmar {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, AcceptedLines) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    // Unset when neither display switch was given, which is not the same as false, the result of
    // --fullscreen.
    std::optional<bool> windowed;
    std::string dataDir;
  };
  // --data-dir takes the next argument whatever it looks like: followed by --windowed, it names a
  // folder "--windowed" and leaves the display choice unset.
  const Case cases[] = {
      {{}, Action::Play, std::nullopt, ""},
      {{"--windowed"}, Action::Play, true, ""},
      {{"--fullscreen"}, Action::Play, false, ""},
      {{"--fullscreen", "--fullscreen"}, Action::Play, false, ""},
      {{"--data-dir", "/tmp/q"}, Action::Play, std::nullopt, "/tmp/q"},
      {{"--data-dir=saves"}, Action::Play, std::nullopt, "saves"},
      {{"--data-dir", "--windowed"}, Action::Play, std::nullopt, "--windowed"},
      {{"--windowed", "--data-dir", "d"}, Action::Play, true, "d"},
      {{"--help"}, Action::Help, std::nullopt, ""},
      {{"-h"}, Action::Help, std::nullopt, ""},
      {{"--version"}, Action::Version, std::nullopt, ""},
      {{"--version", "--help"}, Action::Help, std::nullopt, ""},
      {{"--fullscreen", "--version"}, Action::Version, false, ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(line.action, c.action) << shown << ": " << line.error;
    EXPECT_EQ(line.windowed, c.windowed) << shown;
    EXPECT_EQ(line.dataDir, c.dataDir) << shown;
    EXPECT_TRUE(line.error.empty()) << shown;
  }
}

TEST(CommandLineTest, VerboseIsAnOptionOfItsOwn) {
  struct Case {
    std::vector<std::string> args;
    bool verbose;
  };
  const Case cases[] = {
      {{}, false},
      {{"--verbose"}, true},
      {{"--windowed", "--verbose", "--data-dir", "d"}, true},
      {{"--data-dir", "--verbose"}, false},  // the folder's name
      {{"--verbose", "--verbose"}, true},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(line.action, Action::Play) << shown << ": " << line.error;
    EXPECT_EQ(line.verbose, c.verbose) << shown;
  }
  // The switch takes no value, so the form with = is refused rather than read as on.
  EXPECT_EQ(ParseCommandLine({"--verbose=1"}).action, Action::Error);
  EXPECT_EQ(ParseCommandLine({"--verbose", "--help"}).action, Action::Help);
}

TEST(CommandLineTest, RefusedLinesSayWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;  // a part of the message
  };
  // A repeated --fullscreen is accepted, but a second --data-dir is refused, and the clash of the
  // display switches is found in either order.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--windowed=yes"}, "unknown option '--windowed=yes'"},
      {{"level3"}, "unexpected argument 'level3'"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir given twice"},
      {{"--windowed", "--fullscreen"}, "exclude each other"},
      {{"--fullscreen", "--windowed"}, "exclude each other"},
      // A refusal wins over help: the player learns what was wrong.
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(line.action, Action::Error) << shown;
    EXPECT_NE(line.error.find(c.reason), std::string::npos) << shown << ": " << line.error;
  }
}

TEST(CommandLineTest, HelpNamesEveryOption) {
  const std::string help = HelpText("quellmar");
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(help.rfind("Usage: quellmar ", 0), 0u);
  for (const char* option :
       {"--windowed", "--fullscreen", "--data-dir DIR", "--verbose", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  const std::string version = VersionText();
  // Ends the test on a wrong prefix, since the next check reads index 9, the first character after
  // the nine of "Quellmar ".
  ASSERT_EQ(version.rfind("Quellmar ", 0), 0u) << version;
  // isdigit is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version[9]))) << version;
  EXPECT_EQ(version.back(), '\n');
}

}  // namespace
}  // namespace quellmar
