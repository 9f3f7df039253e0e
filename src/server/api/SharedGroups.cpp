/*
 * Answers the operations that create a shared group, read it, write its data and change its
 * members. Creation and membership are passed on to the tagteams functions, while reading and
 * writing use SharedGroups directly. For those two, a group exists when it has an owner. A write
 * checks the caller and the whole request before it changes anything.
 */
#include <algorithm>

#include "protocol/api/Groups.h"
#include "protocol/rules/Text.h"
#include "server/api/Operation.h"
#include "server/functions/TagTeams.h"
#include "server/storage/SharedGroups.h"

namespace clank::server {
namespace {

using namespace protocol;

constexpr int kMaxTeamNameCharacters = 20;

CreateSharedGroupResult CreateGroup(Context& context, const CreateSharedGroup& request) {
  tagteams::Create(context, request.SharedGroupId);
  return {request.SharedGroupId};
}

GetSharedGroupDataResult ReadGroup(Context& context, const GetSharedGroupData& request) {
  const SharedGroups groups(context.database);
  // Without this, an unknown id could not be told from a group that holds no data.
  Require(groups.OwnerOf(request.SharedGroupId).has_value(), EError::NotFound, "There is no such group");
  GetSharedGroupDataResult result;
  for (auto& [key, value, writer] : groups.Data(request.SharedGroupId)) {
    // An empty list of keys asks for all of them. A requested key that is not stored is simply
    // missing from the result.
    if (!request.Keys.empty() && std::ranges::find(request.Keys, key) == request.Keys.end()) continue;
    result.Data[key] = {std::move(value), std::move(writer)};
  }
  // The members are looked up only when the request asks for them.
  if (request.GetMembers.value_or(false)) result.Members = groups.Members(request.SharedGroupId);
  return result;
}

// The creator and the partner each name the team and choose their own robot; who is in it is the server's to say.
EmptyResult WriteGroup(Context& context, const UpdateSharedGroupData& request) {
  const SharedGroups groups(context.database);
  const std::string& group = request.SharedGroupId;
  const std::optional<PlayerId> creator = groups.OwnerOf(group);
  Require(creator.has_value(), EError::NotFound, "There is no such group");
  const bool isCreator = *creator == context.player;
  // The partner's id is itself a value in the group's data, under kPartnerKey.
  Require(isCreator || groups.Get(group, SharedGroups::kPartnerKey) == context.player, EError::Forbidden,
          "Only the team's creator and partner write to it");
  // The creator is refused when he writes JoinerMachineIndex, and the partner when he writes
  // CreatorMachineIndex.
  const std::string_view ownMachine = isCreator ? "CreatorMachineIndex" : "JoinerMachineIndex";

  const auto check = [&](const std::string& key, const std::string& value) {
    Require(key == "TagTeamName" || key == ownMachine, EError::Forbidden,
            "A member writes the team's name and his own robot");
    if (key == ownMachine) {
      // The empty text has to pass, because it stands for a removal. The same holds for the
      // minimum of 0 characters in a team's name.
      Require(value.empty() || value == "0" || value == "1" || value == "2", EError::InvalidRequest,
              "A robot is 0, 1 or 2");
    } else {
      Require(IsPlainText(value, 0, kMaxTeamNameCharacters), EError::InvalidRequest,
              "A team's name has at most 20 characters");
    }
  };
  Require(!request.Data.empty() || !request.KeysToRemove.empty(), EError::InvalidRequest, "Nothing to write");
  // Both lists are checked before the first change. A removal is checked as an empty value, so it
  // needs the same right to the key as a write.
  for (const auto& [key, value] : request.Data) check(key, value);
  for (const std::string& key : request.KeysToRemove) check(key, "");

  for (const auto& [key, value] : request.Data) {
    if (value.empty()) {
      groups.Remove(group, key);
    } else {
      groups.Set(group, key, value, context.player);
    }
  }
  // Removals come last, so a key that is both in Data and in KeysToRemove ends up removed.
  for (const std::string& key : request.KeysToRemove) groups.Remove(group, key);
  return {};
}

EmptyResult AddMembers(Context& context, const AddSharedGroupMembers& request) {
  tagteams::AddMembers(context, request.SharedGroupId, request.PlayFabIds);
  return {};
}

EmptyResult RemoveMembers(Context& context, const RemoveSharedGroupMembers& request) {
  tagteams::RemoveMembers(context, request.SharedGroupId, request.PlayFabIds);
  return {};
}

}  // namespace

Operations SharedGroupOperations() {
  return {
      Answering(EAccess::Write, CreateGroup),   Answering(EAccess::Read, ReadGroup),
      Answering(EAccess::Write, WriteGroup),    Answering(EAccess::Write, AddMembers),
      Answering(EAccess::Write, RemoveMembers),
  };
}

}  // namespace clank::server
