/*
 * Returns one stored secret, creating and saving it first when none is stored, so later calls read
 * the same one.
 */
#include "platform/account/DeviceId.h"

#include "engine/storage/Preferences.h"
#include "protocol/rules/Secrets.h"

namespace clank {

std::string DeviceId() {
  constexpr std::string_view kKey = "DeviceId";
  if (Preferences::GetString(kKey).empty()) Preferences::SetString(kKey, protocol::NewSecret());
  return Preferences::GetString(kKey);
}

}  // namespace clank
