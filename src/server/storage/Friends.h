#pragma once

#include <string>
#include <vector>

#include "server/storage/Accounts.h"

namespace clank::server {

/// What one player's entry for another says. A pair of players has an entry on each side, or none.
namespace FriendTag {
/// The player asked the other, who has not answered yet.
inline constexpr std::string_view kRequestee = "Requestee";
/// The other asked the player.
inline constexpr std::string_view kRequester = "Requester";
inline constexpr std::string_view kConfirmed = "Confirmed";
}  // namespace FriendTag

struct FriendEntry {
  PlayerId friendId;
  std::string tag;
  /// The friend's display name.
  std::string name;
};

/// One player's friends and friend requests.
class Friends {
 public:
  Friends(Database& database, PlayerId player) : m_Database(database), m_Player(std::move(player)) {}

  /// Oldest first.
  std::vector<FriendEntry> Entries() const;
  /// Empty when the player has no entry for the other.
  std::string TagFor(const PlayerId& other) const;
  /// A new entry goes last; one that is there keeps its place.
  void Set(const PlayerId& other, std::string_view tag) const;
  void Remove(const PlayerId& other) const;

  /// Whether each has confirmed the other: only then may they see each other online or talk in private.
  static bool AreConfirmed(Database& database, const PlayerId& one, const PlayerId& other);
  /// Both sides' entries go.
  static void EndPair(Database& database, const PlayerId& one, const PlayerId& other);

 private:
  Database& m_Database;
  PlayerId m_Player;
};

}  // namespace clank::server
