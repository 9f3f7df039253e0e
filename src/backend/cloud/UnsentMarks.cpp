/*
 * Keeps the names of change marks as one comma-separated text in the preferences. AllMarks builds
 * the table that the rest works through, pairing each stored name with a pointer to its live flag.
 * Restore only sets flags and never clears one, while the storing functions rewrite the whole
 * text, so a name that is missing from the table drops out.
 */
#include "backend/cloud/UnsentMarks.h"

#include <algorithm>

#include "backend/cloud/CloudKeys.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"

namespace clank {
namespace {

constexpr std::string_view kPreferenceKey = "UnsentCloudMarks";
constexpr const char* kInventoryUpload = "Inventory";

struct Mark {
  /// The cloud key that it is for.
  std::string key;
  /// As it is stored.
  std::string name;
  bool* isSet;
};

std::vector<Mark> AllMarks() {
  std::vector<Mark> marks{{kInventoryUpload, kInventoryUpload, &PlayFabSaveData::m_CanSyncInventoryToCloud}};
  for (const CloudBatch& batch : CloudBatches()) {
    for (const CloudKey& key : batch.keys) {
      // A key can have two marks, say K and K:empty. They are stored apart but share the key, so
      // Forget drops both.
      if (key.dirtyMark) marks.push_back({key.name, key.name, key.dirtyMark});
      if (key.emptyMark) marks.push_back({key.name, key.name + ":empty", key.emptyMark});
    }
  }
  return marks;
}

bool IsStored(const Mark& mark) {
  const std::string stored = Preferences::GetString(kPreferenceKey);
  return std::ranges::count(Split(stored, ','), mark.name) > 0;
}

void StoreThose(const std::function<bool(const Mark&)>& isKept) {
  std::string names;
  for (const Mark& mark : AllMarks()) {
    if (isKept(mark)) names += mark.name + ',';
  }
  // Written only after the loop, since isKept may still read the old text through IsStored.
  Preferences::SetString(kPreferenceKey, names);
}

}  // namespace

void UnsentMarks::Restore() {
  for (const Mark& mark : AllMarks()) *mark.isSet = *mark.isSet || IsStored(mark);
}

// An inventory upload that is under way has cleared its flag, but is not through yet.
void UnsentMarks::Store() {
  StoreThose([](const Mark& mark) { return *mark.isSet || (mark.key == kInventoryUpload && IsStored(mark)); });
}

void UnsentMarks::StoreAll() {
  StoreThose([](const Mark&) { return true; });
}

void UnsentMarks::Forget(const protocol::TextMap& sent) {
  StoreThose([&sent](const Mark& mark) { return !sent.contains(mark.key) && IsStored(mark); });
}

void UnsentMarks::ForgetInventoryUpload() {
  Forget({{kInventoryUpload, ""}});
}

}  // namespace clank
