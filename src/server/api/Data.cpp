/*
 * Serves the stored data of players, and the title's news. A player reads and writes his own cloud
 * save; a record on the ReadOnly shelf can be asked for by anyone, but ReadRecord filters it
 * through IsPublic unless it is the caller's or the registry's.
 */
#include <algorithm>

#include "protocol/api/PlayerData.h"
#include "protocol/rules/Text.h"
#include "server/api/Operation.h"
#include "server/storage/Belts.h"
#include "server/storage/Keys.h"
#include "server/storage/Title.h"

namespace clank::server {
namespace {

using namespace protocol;

constexpr int kMaxKeyCharacters = 64;
// 256 << 10 is 262,144 bytes for one value.
constexpr std::size_t kMaxValueBytes = 256 << 10;
// Limits for the save as a whole; 1 << 20 is 1,048,576 characters.
constexpr Shelf::Usage kMaxCloudSave{.keys = 200, .characters = 1 << 20};

// Any player may read these of any other, to fight their robots and rank them.
bool IsPublic(std::string_view key) {
  for (const keys::RobotKeys& robots :
       {keys::kRobots, keys::kColors, keys::kMasteryRobots, keys::kUGRobots, keys::kUGColors}) {
    if (std::ranges::find(robots, key) != robots.end()) return true;
  }
  return key == keys::kMastery || key == keys::kWinCount || key == keys::kWinCache;
}

UserDataResult ReadCloudSave(Context& context, const GetUserData& request) {
  return {context.CloudSave().GetMany(request.Keys)};
}

EmptyResult WriteCloudSave(Context& context, const UpdateUserData& request) {
  const Shelf save = context.CloudSave();
  // Removal comes first, so a key that is both removed and set ends up with its new value.
  for (const std::string& key : request.KeysToRemove) save.Remove(key);
  for (const auto& [key, value] : request.Data) {
    Require(IsPlainText(key, 1, kMaxKeyCharacters), EError::InvalidRequest, "A key has 1 to 64 characters");
    Require(value.size() <= kMaxValueBytes, EError::TooLarge, "A value is too large");
    save.Set(key, value);
  }
  // Measured after the writes, so that replaced and removed values are not counted. Exactly 200
  // keys still fit; with 201 the Refusal undoes the whole update.
  const Shelf::Usage usage = save.Measure();
  Require(usage.keys <= kMaxCloudSave.keys && usage.characters <= kMaxCloudSave.characters, EError::TooLarge,
          "The cloud save is full");
  return {};
}

UserDataResult ReadRecord(Context& context, const GetUserReadOnlyData& request) {
  TextMap data = Shelf(context.database, request.PlayFabId, EShelf::ReadOnly).GetMany(request.Keys);
  // An id that no registry can have needs no look at the title data to know that it is not the registry's.
  const bool isRegistry =
      Belts::IsRegistryId(request.PlayFabId) && request.PlayFabId == Belts(context.database).Registry();
  // Private keys are left out without an error, so the caller cannot tell a hidden key from one
  // that does not exist.
  if (request.PlayFabId != context.player && !isRegistry) {
    std::erase_if(data, [](const TextMap::value_type& entry) { return !IsPublic(entry.first); });
  }
  return {std::move(data)};
}

GetTitleNewsResult ReadNews(Context& context, const GetTitleNews& /*request*/) {
  GetTitleNewsResult result;
  // The item's number is dropped, as only the operator's commands use it.
  for (Title::NumberedNews& news : Title(context.database).News()) result.News.push_back(std::move(news.item));
  return result;
}

}  // namespace

Operations DataOperations() {
  return {
      Answering(EAccess::Read, ReadCloudSave),
      Answering(EAccess::Write, WriteCloudSave),
      Answering(EAccess::Read, ReadRecord),
      Answering(EAccess::Read, ReadNews),
  };
}

}  // namespace clank::server
