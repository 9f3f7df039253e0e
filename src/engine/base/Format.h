#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers as text, the same in every locale.

namespace clank {

/// 12345 as "12,345".
std::string FormatThousands(long long value);

/// For a query value or a mail address: every byte but letters, digits and "-._~" as %XX, a blank as %20.
std::string PercentEncoded(std::string_view text);

/// The whole text as a number; blanks around it and a leading "+" are allowed. Decimals use "." and must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The text without blanks and line ends at either end.
std::string_view Trim(std::string_view text);

}  // namespace clank
