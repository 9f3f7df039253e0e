/*
 * Decides whether a display name is clear, and reduces names to a skeleton that look-alikes share.
 * Both entry points first turn the bytes into code points with Decode, which gives nothing for
 * invalid UTF-8; IsClearName then refuses the name, while SkeletonOf returns an empty string. For
 * a skeleton, Folded maps one code point at a time and Append writes the result back as UTF-8.
 */
#include "server/storage/Names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace clank::server {
namespace {

using CodePoint = char32_t;

struct Range {
  CodePoint first;
  CodePoint last;
};

constexpr bool Contains(Range range, CodePoint point) {
  return point >= range.first && point <= range.last;
}

constexpr bool IsIn(const auto& ranges, CodePoint point) {
  return std::ranges::any_of(ranges, [=](Range range) { return Contains(range, point); });
}

// Characters that show nothing, or nothing but a gap, or that turn the text around them.
constexpr Range kInvisible[] = {
    {0x00, 0x1F},     {0x7F, 0xA0},     {0xAD, 0xAD},       {0x34F, 0x34F},      {0x61C, 0x61C},   {0x115F, 0x1160},
    {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F},    {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xE000, 0xF8FF},    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFF}, {0x1D173, 0x1D17A}, {0xE0000, 0x10FFFF},
};

enum class EAlphabet { None, Latin, Greek, Cyrillic };

// No point is both at least 1 and at most 0, so this fills the unused places of a row and matches
// nothing. A zeroed Range would match U+0000.
constexpr Range kNoRange = {1, 0};

struct Alphabet {
  EAlphabet alphabet;
  std::array<Range, 6> ranges;
};

constexpr Alphabet kAlphabets[] = {
    {EAlphabet::Latin, {{{'A', 'Z'}, {'a', 'z'}, {0xC0, 0x24F}, {0x1E00, 0x1EFF}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A}}}},
    {EAlphabet::Greek, {{{0x370, 0x3FF}, {0x1F00, 0x1FFF}, kNoRange, kNoRange, kNoRange, kNoRange}}},
    {EAlphabet::Cyrillic, {{{0x400, 0x52F}, {0x1C80, 0x1C8F}, {0x2DE0, 0x2DFF}, {0xA640, 0xA69F}, kNoRange, kNoRange}}},
};
// This sign and the next lie inside the Latin range 0xC0 to 0x24F but are not letters, so
// AlphabetOf takes them out before it searches.
constexpr CodePoint kTimes = 0xD7;
constexpr CodePoint kDivide = 0xF7;

EAlphabet AlphabetOf(CodePoint point) {
  if (point == kTimes || point == kDivide) return EAlphabet::None;
  for (const Alphabet& row : kAlphabets) {
    if (IsIn(row.ranges, point)) return row.alphabet;
  }
  return EAlphabet::None;
}

// Capitals of Greek and Cyrillic that are drawn as Latin ones.
constexpr std::pair<CodePoint, char> kLookAlikes[] = {
    {0x391, 'A'}, {0x392, 'B'}, {0x395, 'E'}, {0x396, 'Z'}, {0x397, 'H'}, {0x399, 'I'}, {0x39A, 'K'},
    {0x39C, 'M'}, {0x39D, 'N'}, {0x39F, 'O'}, {0x3A1, 'P'}, {0x3A4, 'T'}, {0x3A5, 'Y'}, {0x3A7, 'X'},
    {0x405, 'S'}, {0x406, 'I'}, {0x408, 'J'}, {0x410, 'A'}, {0x412, 'B'}, {0x415, 'E'}, {0x41A, 'K'},
    {0x41C, 'M'}, {0x41D, 'H'}, {0x41E, 'O'}, {0x420, 'P'}, {0x421, 'C'}, {0x422, 'T'}, {0x423, 'Y'},
    {0x425, 'X'}, {0x4AE, 'Y'}, {0x4BA, 'H'}, {0x4C0, 'I'}, {0x51A, 'Q'}, {0x51C, 'W'},
};

// Each block's small letters and how far below them its capitals are.
struct CaseBlock {
  Range small;
  CodePoint distance;
};
// U+03C2 is left out between the two Greek blocks because no capital lies 0x20 below it; Folded
// handles it apart. U+0450 to U+045F lie 0x50 above their capitals: U+0451 becomes U+0401.
constexpr CaseBlock kCases[] = {
    {{'a', 'z'}, 0x20},     {{0xE0, 0xFE}, 0x20},   {{0x3B1, 0x3C1}, 0x20},   {{0x3C3, 0x3C9}, 0x20},
    {{0x430, 0x44F}, 0x20}, {{0x450, 0x45F}, 0x50}, {{0xFF41, 0xFF5A}, 0x20},
};
constexpr CodePoint kFinalSigma = 0x3C2;
constexpr CodePoint kSigma = 0x3A3;
constexpr Range kFullWidth = {0xFF01, 0xFF5E};
constexpr CodePoint kFullWidthDistance = 0xFEE0;

// Small letters become capitals first, because kLookAlikes lists capitals alone and kCases knows
// full-width letters by their own points. U+FF41 becomes U+FF21, then 'A'; Cyrillic U+0430 becomes
// U+0410, then 'A'.
CodePoint Folded(CodePoint point) {
  if (point == kFinalSigma) return kSigma;
  const auto* block = std::ranges::find_if(kCases, [=](const CaseBlock& row) { return Contains(row.small, point); });
  // The division sign sits among the small letters 0xE0 to 0xFE; without the test it would turn
  // into the multiplication sign.
  if (block != std::end(kCases) && point != kDivide) point -= block->distance;
  if (Contains(kFullWidth, point)) point -= kFullWidthDistance;
  const auto* lookAlike = std::ranges::find(kLookAlikes, point, &std::pair<CodePoint, char>::first);
  return lookAlike != std::end(kLookAlikes) ? static_cast<CodePoint>(lookAlike->second) : point;
}

// Nothing unless the text is valid UTF-8.
std::optional<std::vector<CodePoint>> Decode(std::string_view text) {
  // Indexed by length in bytes: the lowest point that needs that many. It refuses overlong forms
  // such as C0 AF, two bytes for 0x2F.
  constexpr CodePoint kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  constexpr CodePoint kSurrogates = 0xD800;
  constexpr CodePoint kPastSurrogates = 0xE000;
  constexpr CodePoint kPastLast = 0x110000;
  std::vector<CodePoint> points;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    // Length 0 is a byte that cannot start a character. The size test must precede the loop below,
    // which reads the bytes after the lead.
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // The mask drops the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. C3 A9
    // gives 3, then 3 << 6 | 0x29, which is U+00E9.
    CodePoint point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
      const auto byte = static_cast<unsigned char>(text[at + next]);
      if (byte >> 6 != 0x2) return std::nullopt;
      point = point << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = point >= kSurrogates && point < kPastSurrogates;
    if (point < kLowestOfLength[length] || isSurrogate || point >= kPastLast) return std::nullopt;
    points.push_back(point);
    at += length;
  }
  return points;
}

void Append(std::string& text, CodePoint point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | point >> 6);
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xE0 | point >> 12);
    text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | point >> 18);
    text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

bool IsClearName(std::string_view name) {
  const std::optional<std::vector<CodePoint>> points = Decode(name);
  // The test for empty must precede front and back. Plain blanks are tested here and below because
  // kInvisible leaves out U+0020, which may stand inside a name.
  if (!points || points->empty() || points->front() == ' ' || points->back() == ' ') return false;
  if (name.find("  ") != std::string_view::npos) return false;
  EAlphabet seen = EAlphabet::None;
  for (const CodePoint point : *points) {
    if (IsIn(kInvisible, point)) return false;
    const EAlphabet alphabet = AlphabetOf(point);
    if (alphabet == EAlphabet::None) continue;
    // Points of no listed alphabet, such as digits, leave seen as it was, so a Latin letter, a
    // digit and a Cyrillic letter still clash.
    if (seen != EAlphabet::None && alphabet != seen) return false;
    seen = alphabet;
  }
  return true;
}

std::string SkeletonOf(std::string_view name) {
  std::string skeleton;
  for (const CodePoint point : Decode(name).value_or(std::vector<CodePoint>{})) Append(skeleton, Folded(point));
  return skeleton;
}

}  // namespace clank::server
