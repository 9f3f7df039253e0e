#include "protocol/rules/RobotStrings.h"

#include <algorithm>
#include <span>

#include "protocol/rules/Text.h"

namespace clank::protocol {
namespace {

constexpr std::size_t kModels = 11;
constexpr std::size_t kTotals = 8;
constexpr std::size_t kNames = 2;
constexpr std::size_t kMasteryField = kModels + kTotals + kNames;
constexpr std::size_t kLeagueField = kMasteryField + 1;
constexpr std::size_t kChannels = 24;

constexpr int kMaxNameCharacters = 64;
constexpr std::size_t kMaxBytes = 1024;

struct Range {
  int least;
  int most;
};

// A robot of real parts stays far below the largest int, where the game's sums stop: a part's HP is at most its table's
// 140 times grade 500 plus 700 level steps, a few million, and skills and tuning multiply that by tens at the most.
constexpr int kMostTotal = 1'000'000'000;
constexpr Range kCount = {0, kMostTotal};
/// Energy left is below zero when the parts draw more than the core gives.
constexpr Range kBalance = {-kMostTotal, kMostTotal};
/// Four weapons' attack, HP, energy left, energy, and attack in all.
constexpr Range kTotalRanges[kTotals] = {kCount, kCount, kCount, kCount, kCount, kBalance, kCount, kCount};

// Empty unless the text has exactly this many fields.
std::vector<std::string_view> FieldsOf(std::string_view text, std::size_t count) {
  if (text.size() > kMaxBytes || !text.ends_with('_')) return {};
  text.remove_suffix(1);
  const std::vector<std::string_view> fields = Split(text, '_');
  return fields.size() == count ? fields : std::vector<std::string_view>{};
}

bool IsNumber(std::string_view field) {
  return ParseNumber(field).has_value();
}

bool AreTotals(std::span<const std::string_view> fields) {
  for (std::size_t index = 0; index < kTotals; ++index) {
    const std::optional<int> total = ParseNumber(fields[index]);
    if (!total || *total < kTotalRanges[index].least || *total > kTotalRanges[index].most) return false;
  }
  return true;
}

// A newer game may have more models than this server knows of, so there is no upper limit.
bool IsCount(std::string_view field) {
  return ParseNumber(field).value_or(-1) >= 0;
}

bool IsName(std::string_view field) {
  return IsPlainText(field, 0, kMaxNameCharacters) && field.find(',') == std::string_view::npos;
}

}  // namespace

bool IsRobotString(std::string_view text, ERobotLeague league) {
  const std::vector<std::string_view> all = FieldsOf(text, kLeagueField + 1);
  const std::span fields(all);
  return !fields.empty() && ParseNumber(fields.front()) != 0 && std::ranges::all_of(fields.first(kModels), IsCount) &&
         AreTotals(fields.subspan(kModels, kTotals)) &&
         std::ranges::all_of(fields.subspan(kModels + kTotals, kNames), IsName) && IsCount(fields[kMasteryField]) &&
         ParseNumber(fields[kLeagueField]) == static_cast<int>(league);
}

bool IsRobotColorString(std::string_view text) {
  const std::vector<std::string_view> fields = FieldsOf(text, kChannels);
  return !fields.empty() && std::ranges::all_of(fields, IsNumber);
}

}  // namespace clank::protocol
