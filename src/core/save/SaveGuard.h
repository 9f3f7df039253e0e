#pragma once

#include <string_view>

namespace clank {

/// Nobody gets far without finishing the tutorial, so a profile that has is damaged. For such a one this reports that
/// the local `operation` ("save" or "load") failed, and gives false.
bool CheckProgressIsPlausible(std::string_view operation);

}  // namespace clank
