#pragma once

#include <string>
#include <string_view>

// Display names are what players know each other by, so one must not pass for another: not by its case, nor by a
// letter from another alphabet that looks the same, nor by blanks or characters that show nothing.

namespace clank::server {

/// Valid UTF-8 with no blank at either end nor two in a row, no character that shows nothing (no-break and other
/// spaces, zero-width characters, direction marks, controls, private use), and letters of at most one of the Latin,
/// Greek and Cyrillic alphabets.
bool IsClearName(std::string_view name);

/// What names that look alike have in common: upper case, with the Greek and Cyrillic letters that look Latin, and
/// full-width Latin ones, turned into those Latin letters. A name that is A to Z and blanks keeps its letters.
std::string SkeletonOf(std::string_view name);

}  // namespace clank::server
