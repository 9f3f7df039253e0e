#pragma once

#include <string_view>

namespace clank {

/// Nobody gets far without finishing the tutorial, so a profile that has is damaged.
bool IsProgressPlausible();
/// The same, and for a damaged profile it reports that the local `operation` ("save" or "load") failed.
bool CheckProgressIsPlausible(std::string_view operation);

}  // namespace clank
