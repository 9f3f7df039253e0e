#pragma once

#include <array>

#include "server/storage/Accounts.h"

namespace clank::server {

/// The title holders. The registry, an account that nobody logs in to and that stands on no board, keeps one key a
/// belt on its read-only shelf: the title's word and the title rank, as "Single0" to "3v38", each holding the holder's
/// id, "_" and the holder's name. Games read those keys, and the history that challengers leave on a holder's shelf.
class Belts {
 public:
  static constexpr int kTitles = 3;
  static constexpr int kRanks = 9;
  static constexpr std::array<std::string_view, kTitles> kTitleWords = {"Single", "TagTeam", "3v3"};
  /// Unpaid defends that one holder's history keeps of one title; a challenge after those is still fought.
  static constexpr std::size_t kMostDefendsKept = 500;

  struct Holder {
    PlayerId player;
    std::string name;
  };
  struct Belt {
    int title = 0;
    int rank = 0;
    std::optional<Holder> holder;
  };

  /// Reads which account is the registry.
  explicit Belts(Database& database);
  /// Creates the registry's account when the operator has named a new one.
  void CreateRegistry() const;

  const PlayerId& Registry() const { return m_Registry; }
  /// Any id that no account could ever have.
  static bool IsRegistryId(std::string_view id);

  static std::string Key(int title, int rank);
  /// Nothing when nobody holds it.
  std::optional<Holder> HolderOf(int title, int rank) const;
  /// All 27, by title and then by rank.
  std::vector<Belt> All() const;
  /// Before reading a belt to change it.
  void Lock() const;
  /// Gives the belt to a player, under the name that the server has for that player.
  void Hand(int title, int rank, const PlayerId& player) const;

  /// A challenger has fought the holder for the belt, who has yet to hear of it: a defend to count, or the belt lost
  /// to the challenger. The holder is locked here.
  void Record(int title, int rank, const PlayerId& challenger, bool hasChallengerWon) const;

 private:
  /// "id_name", with the name's "," and "_" blanked so that it stays one field of one entry.
  std::string Entry(const PlayerId& player) const;

  Database& m_Database;
  PlayerId m_Registry;
};

}  // namespace clank::server
