/*
 * Resolves a test's path against the folder in CLANKFRAY_FIXTURES; an absolute path replaces it.
 */
#include "support/Fixtures.h"

#include <filesystem>

namespace clank::test {

std::string FixturePath(std::string_view path) {
  return std::filesystem::path(CLANKFRAY_FIXTURES) / path;
}

}  // namespace clank::test
