#include "core/Registry.h"

#include <algorithm>

#include "core/Output.h"

namespace assetgen {

namespace {

// Built on first use: families register from static initialisers in any order.
std::vector<Family>& Families() {
  static std::vector<Family> families;
  return families;
}

}  // namespace

bool RegisterFamily(const char* name, FamilyWriter writer) {
  for (const Family& family : Families()) {
    if (family.name == name) Fail(std::string("two families named ") + name);
  }
  Families().push_back(Family{name, writer});
  return true;
}

std::vector<Family> RegisteredFamilies() {
  std::vector<Family> sorted = Families();
  std::sort(sorted.begin(), sorted.end(),
            [](const Family& a, const Family& b) { return a.name < b.name; });
  return sorted;
}

}  // namespace assetgen
