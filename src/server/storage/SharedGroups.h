#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/storage/Accounts.h"

namespace clank::server {

/// The texts and members of the groups that players share. A tag team's group is named by its creator's id.
class SharedGroups {
 public:
  static constexpr std::string_view kTagTeamPrefix = "TagTeamID_";
  static constexpr std::string_view kCreatorKey = "CreatorID";
  static constexpr std::string_view kPartnerKey = "PartnerID";

  /// The name of the player's own tag team.
  static std::string TagTeamOf(const PlayerId& creator) { return std::string(kTagTeamPrefix) + creator; }

  explicit SharedGroups(Database& database) : m_Database(database) {}

  /// The player whose group it is, or nothing when there is no such group.
  std::optional<PlayerId> OwnerOf(const std::string& group) const;
  /// Anew, with nothing in it but its owner as a member.
  void Create(const std::string& group, const PlayerId& owner) const;

  /// Key, value and writer.
  std::vector<std::tuple<std::string, std::string, std::string>> Data(const std::string& group) const;
  std::string Get(const std::string& group, std::string_view key) const;
  void Set(const std::string& group, std::string_view key, std::string_view value, const PlayerId& writer) const;
  void Remove(const std::string& group, std::string_view key) const;

  /// Oldest first.
  std::vector<PlayerId> Members(const std::string& group) const;
  bool IsMember(const std::string& group, const PlayerId& player) const;
  /// One who is there keeps his place.
  void AddMember(const std::string& group, const PlayerId& player) const;
  void RemoveMember(const std::string& group, const PlayerId& player) const;

  /// The groups in which the player is named creator or partner.
  std::vector<std::string> TeamsOf(const PlayerId& player) const;

 private:
  Database& m_Database;
};

}  // namespace clank::server
