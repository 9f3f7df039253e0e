#pragma once

#include <string>
#include <string_view>

namespace clank::test {

/// Where a file or folder below tests/fixtures/ is on disk.
std::string FixturePath(std::string_view path);

}  // namespace clank::test
