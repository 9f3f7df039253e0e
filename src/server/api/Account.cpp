/*
 * Answers requests about accounts: finding one by id or name, reading a profile, changing the
 * caller's display name and listing the caller's tags. AccountOperations pairs each function with
 * the access that its transaction needs; only Rename writes. Lookups of an account go through
 * AccountOf, which refuses a player who is not there.
 */
#include "protocol/api/Account.h"

#include "protocol/rules/Text.h"
#include "server/api/Operation.h"
#include "server/storage/Names.h"
#include "server/storage/Tags.h"

namespace clank::server {
namespace {

using namespace protocol;

constexpr int kMinNameCharacters = 3;
constexpr int kMaxNameCharacters = 25;

AccountInfo AccountOf(Context& context, const PlayerId& player) {
  std::optional<AccountInfo> account = context.accounts.Find(player);
  Require(account.has_value(), EError::NotFound, "There is no such player");
  return std::move(*account);
}

// An id wins over a name, and with neither the caller is meant. An unknown name becomes an empty
// id, which goes on to AccountOf.
PlayerId PlayerAskedFor(Context& context, const GetAccountInfo& request) {
  if (!request.PlayFabId.empty()) return request.PlayFabId;
  if (request.TitleDisplayName.empty()) return context.player;
  return context.accounts.FindByName(request.TitleDisplayName).value_or("");
}

AccountInfo ReadAccount(Context& context, const GetAccountInfo& request) {
  AccountInfo account = AccountOf(context, PlayerAskedFor(context, request));
  if (account.PlayFabId == context.player) return account;
  // Of another player only the id and the name are given away; the other fields, such as the last
  // login, keep their defaults.
  return {.PlayFabId = account.PlayFabId, .DisplayName = account.DisplayName};
}

PlayerProfile ReadProfile(Context& context, const GetPlayerProfile& request) {
  return {request.PlayFabId, AccountOf(context, request.PlayFabId).DisplayName};
}

PlayerProfile Rename(Context& context, const UpdateUserTitleDisplayName& request) {
  const std::string& name = request.DisplayName;
  // The second test refuses a name of blanks alone, which could be long enough.
  Require(IsPlainText(name, kMinNameCharacters, kMaxNameCharacters) && name.find_first_not_of(' ') != std::string::npos,
          EError::InvalidRequest, "A name has 3 to 25 characters");
  Require(IsClearName(name), EError::InvalidRequest,
          "A name has no blank at either end, no character that shows nothing, and letters of one alphabet");
  // A free name counts as the caller's own here, so only a name held by someone else conflicts,
  // and a player may set his present name again.
  Require(context.accounts.FindByName(name).value_or(context.player) == context.player, EError::Conflict,
          "Name not available");
  context.accounts.Rename(context.player, name);
  return {context.player, name};
}

GetPlayerTagsResult ReadTags(Context& context, const GetPlayerTags& request) {
  Require(request.PlayFabId == context.player, EError::Forbidden, "A player's tags are private");
  TextList tags = Tags(context.database, context.player).Names();
  for (std::string& tag : tags) tag.insert(0, Tags::kPrefix);
  return {context.player, std::move(tags)};
}

}  // namespace

Operations AccountOperations() {
  return {
      Answering(EAccess::Read, ReadAccount),
      Answering(EAccess::Read, ReadProfile),
      Answering(EAccess::Write, Rename),
      Answering(EAccess::Read, ReadTags),
  };
}

}  // namespace clank::server
