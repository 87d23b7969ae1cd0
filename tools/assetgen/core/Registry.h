#pragma once

#include <string>
#include <vector>

namespace assetgen {

class Output;

using FamilyWriter = void (*)(Output&);

// Every family of files registers itself from its own .cpp, so a new file joins the program
// without editing main:
//   namespace { const bool kRegistered = assetgen::RegisterFamily("gems", &WriteGems); }
// Returns true. Two families of one name end the program when it starts.
bool RegisterFamily(const char* name, FamilyWriter writer);

struct Family {
  std::string name;
  FamilyWriter writer;
};

// The registered families in name order.
std::vector<Family> RegisteredFamilies();

}  // namespace assetgen
