/*
 * Stores groups in three tables: the group with its owner, its named values, and its members.
 * Values and members refer to the group's row and go when it is deleted.
 */
#include "server/storage/SharedGroups.h"

namespace clank::server {

std::optional<PlayerId> SharedGroups::OwnerOf(const std::string& group) const {
  return m_Database.Find<std::string>("SELECT owner FROM shared_groups WHERE id = ?", group);
}

// Replaces any group of that id: the delete takes the old values and members along by cascade. The
// new row must be there before AddMember, whose row refers to it; the owner then has arrival 1.
void SharedGroups::Create(const std::string& group, const PlayerId& owner) const {
  m_Database.Run("DELETE FROM shared_groups WHERE id = ?", group);
  m_Database.Run("INSERT INTO shared_groups VALUES (?, ?)", group, owner);
  AddMember(group, owner);
}

std::vector<std::tuple<std::string, std::string, std::string>> SharedGroups::Data(const std::string& group) const {
  return m_Database.Rows<std::string, std::string, std::string>(
      "SELECT name, value, writer FROM shared_group_data WHERE shared_group = ? ORDER BY name", group);
}

// A key that is not there and one stored as empty read the same.
std::string SharedGroups::Get(const std::string& group, std::string_view key) const {
  return m_Database
      .Find<std::string>("SELECT value FROM shared_group_data WHERE shared_group = ? AND name = ?", group, key)
      .value_or("");
}

void SharedGroups::Set(const std::string& group, std::string_view key, std::string_view value,
                       const PlayerId& writer) const {
  // Writing to a key again replaces the writer too, so it names the last one.
  m_Database.Run(
      "INSERT INTO shared_group_data VALUES (?, ?, ?, ?) ON CONFLICT (shared_group, name) DO UPDATE SET value = "
      "excluded.value, writer = excluded.writer",
      group, key, value, writer);
}

void SharedGroups::Remove(const std::string& group, std::string_view key) const {
  m_Database.Run("DELETE FROM shared_group_data WHERE shared_group = ? AND name = ?", group, key);
}

std::vector<PlayerId> SharedGroups::Members(const std::string& group) const {
  return m_Database.Values<std::string>(
      "SELECT player FROM shared_group_members WHERE shared_group = ? ORDER BY arrival", group);
}

bool SharedGroups::IsMember(const std::string& group, const PlayerId& player) const {
  return m_Database.Find<int>("SELECT 1 FROM shared_group_members WHERE shared_group = ? AND player = ?", group, player)
      .has_value();
}

// The arrival is one past the group's highest, which gives Members its order of joining. A player
// already in the group keeps the old place; one removed and added again goes last.
void SharedGroups::AddMember(const std::string& group, const PlayerId& player) const {
  m_Database.Run(
      "INSERT INTO shared_group_members VALUES (?, ?, (SELECT COALESCE(MAX(arrival), 0) + 1 FROM "
      "shared_group_members WHERE shared_group = ?)) ON CONFLICT DO NOTHING",
      group, player, group);
}

void SharedGroups::RemoveMember(const std::string& group, const PlayerId& player) const {
  m_Database.Run("DELETE FROM shared_group_members WHERE shared_group = ? AND player = ?", group, player);
}

// Goes by the values under the two keys, not by the members table, so RemoveMember alone does not
// change the result. DISTINCT lists a group once even if the player stands under both keys.
std::vector<std::string> SharedGroups::TeamsOf(const PlayerId& player) const {
  return m_Database.Values<std::string>(
      "SELECT DISTINCT shared_group FROM shared_group_data WHERE value = ? AND name IN (?, ?) ORDER BY shared_group",
      player, kCreatorKey, kPartnerKey);
}

}  // namespace clank::server
