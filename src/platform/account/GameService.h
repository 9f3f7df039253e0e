#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"
#include "protocol/rules/Secrets.h"

namespace clank {

/// The account that follows a player from device to device. Its one credential is the account code.
class GameService {
 public:
  /// Empty until this device has one.
  static std::string AccountCode() { return Preferences::GetString(kCodeKey); }
  /// Has the next sign-in use a code from another device. False when the text is not an account code.
  static bool UseAccountCode(std::string_view typed) {
    const std::optional<std::string> code = protocol::ParseAccountCode(typed);
    if (code) Preferences::SetString(kCodeKey, *code);
    return code.has_value();
  }

 private:
  static constexpr std::string_view kCodeKey = "AccountCode";
};

}  // namespace clank
