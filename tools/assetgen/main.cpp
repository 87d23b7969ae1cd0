// assetgen: writes the game folder's Images/ and Sound/ from code.
//
//   assetgen [--manifest <file>] <gameFolder> [<family>]
//       every registered family in name order, or only the one named; with --manifest, also
//       a list of every written file with its size ("path;width;height;bytes" lines)
//   assetgen --contact-sheet <outDir> <gameFolder>
//       PNG pages for looking at the written pictures (pieces, font, a composed game screen)
//   assetgen --screen-sheets <outDir> <gameFolder>
//       PNG pages of every menu screen composed as the game composes it, in every button look
//   assetgen --list
//       the names of the families

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/ContactSheet.h"
#include "core/Output.h"
#include "core/Registry.h"
#include "screens/ScreenSheets.h"

namespace {

int Usage() {
  std::cerr << "usage: assetgen [--manifest <file>] <gameFolder> [<family>]\n"
               "       assetgen --contact-sheet <outDir> <gameFolder>\n"
               "       assetgen --screen-sheets <outDir> <gameFolder>\n"
               "       assetgen --list\n";
  return 2;
}

void WriteManifest(const std::string& file, const assetgen::Output& output) {
  std::ofstream stream(file, std::ios::trunc);
  for (const assetgen::ManifestEntry& entry : output.Manifest()) {
    stream << entry.gamePath << ';' << entry.width << ';' << entry.height << ';' << entry.bytes
           << '\n';
  }
  if (!stream) assetgen::Fail("cannot write the manifest " + file);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--list") {
    for (const assetgen::Family& family : assetgen::RegisteredFamilies()) {
      std::cout << family.name << '\n';
    }
    return 0;
  }
  if (args.size() == 3 && args[0] == "--contact-sheet") {
    assetgen::WriteContactSheets(args[1], args[2]);
    return 0;
  }
  if (args.size() == 3 && args[0] == "--screen-sheets") {
    assetgen::screens::WriteScreenContactSheets(args[1], args[2]);
    return 0;
  }
  std::string manifest;
  if (args.size() >= 2 && args[0] == "--manifest") {
    manifest = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty() || args.size() > 2) return Usage();

  assetgen::Output output(args[0]);
  bool found = false;
  for (const assetgen::Family& family : assetgen::RegisteredFamilies()) {
    if (args.size() == 2 && family.name != args[1]) continue;
    family.writer(output);
    found = true;
  }
  if (!found) {
    std::cerr << "assetgen: no family named " << args[1] << "\n";
    return 1;
  }
  if (!manifest.empty()) WriteManifest(manifest, output);
  return 0;
}
