/*
 * Asks the server for its title data and the news, and takes the answers in through callbacks.
 * Both function calls read their data from the first log entry of the result: one answer fills the
 * static switches and the vendor's rarities, the other is compared with the running version. The
 * news comes by a plain request and goes on as an event.
 */
#include "backend/gateway/TitleSwitches.h"

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Requests.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "platform/settings/Device.h"

namespace clank {
namespace {

using protocol::TextMap;

/// The second group of players is shown the way for this much longer.
constexpr int kLongerHints = 3;

/// Empty when the function has logged none.
TextMap TitleDataOf(const FunctionResult& result) {
  if (result.Logs.empty()) return {};
  try {
    return protocol::Decode<protocol::TitleData>(result.Logs.front().Message).Data;
  } catch (const protocol::DecodeError& failure) {
    Log::Warning("The title data cannot be read: {}", failure.what());
    return {};
  }
}

// Field 5, counted from 0, is the version, so a text needs at least six fields. It is taken only
// when that version differs from the stored one; with nothing stored, the comparison is with -1.
void ApplyVendorRarities(const std::string& rarities) {
  constexpr std::string_view kVersionKey = "UGVendorRarityStarIndex";
  constexpr std::size_t kVersionField = 5;
  const std::vector<std::string_view> fields = Split(rarities, '_');
  const std::string applied = Preferences::GetString(kVersionKey);
  if (fields.size() <= kVersionField || fields[kVersionField] == (applied.empty() ? "-1" : applied)) return;
  GameInstance::m_UGVendorRarityStar = rarities;
  Preferences::SetString(kVersionKey, fields[kVersionField]);
}

void ApplySwitches(const FunctionResult& result) {
  const TextMap data = TitleDataOf(result);
  const std::pair<const char*, int*> switches[] = {
      {"UnlockUGLevel", &TitleSwitches::m_UnlockUGModeRank},
      {"m_CanPromptRatingScreen", &TitleSwitches::m_CanPromptRatingScreen},
      {"m_CanPromptEmailSubscribeScreen", &TitleSwitches::m_CanPromptEmailSubscribeScreen},
      {"m_NewbieIndicatorLevelMax", &TitleSwitches::m_NewbieIndicatorLevelMax}};
  for (const auto& [key, field] : switches) {
    const std::optional<int> value = FindNumber(data, key);
    // The first key that yields no number ends the whole step: switches earlier in the list keep
    // their new values, and the rest, with the hints and rarities below, stays untouched.
    if (!value) return;
    *field = *value;
  }
  // The loop has just written a fresh value, so fetching again does not multiply twice: a 6
  // becomes 18 each time.
  if (Session::m_UserPropertyIndex == 1) TitleSwitches::m_NewbieIndicatorLevelMax *= kLongerHints;
  if (const std::string* rarities = FindText(data, "UGVendorRarityStar")) ApplyVendorRarities(*rarities);
}

void CompareVersions(const FunctionResult& result) {
  const TextMap data = TitleDataOf(result);
  const std::string* text = FindText(data, IsIOS() ? "GameVersion" : "GameVersionAndroid");
  if (!text) return;
  // A latest version that cannot be read counts as 0 and so announces nothing.
  const float latest = ParseFloat(*text).value_or(0);
  const float current = ParseFloat(Application::Version()).value_or(0);
  if (latest > current) CEventManager::QueueEvent(CEventUI_GameVersionNotLatest{current, latest});
}

}  // namespace

void TitleSwitches::GetGameVersion() {
  CallServerFunction("GetGameVersion", {{"OSType", IsIOS() ? "0" : "1"}}, CompareVersions);
}

void TitleSwitches::GetUnlockUGModeLevel() {
  CallServerFunction("GetUnlockUGModeLevel", {}, ApplySwitches);
}

void TitleSwitches::ReadTitleNews() {
  SendRequest(protocol::GetTitleNews{}, [](const protocol::GetTitleNewsResult& news) {
    CEventManager::QueueEvent(CFabEvent_GetNewsUpdate{news});
  });
}

}  // namespace clank
