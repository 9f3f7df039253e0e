/*
 * Stores who holds each title belt as text entries on the registry account's shelf, and leaves the
 * outcome of challenges on the holder's own shelf. Entry writes the "id_name" form that HolderOf
 * splits again, so the two must change together. A caller who reads a belt in order to change it
 * takes Lock first; Record then locks the holder itself.
 */
#include "server/storage/Belts.h"

#include <algorithm>

#include "protocol/api/PlayerData.h"
#include "server/storage/Shelf.h"
#include "server/storage/Title.h"

namespace clank::server {
namespace {

constexpr std::size_t kMostRegistryCharacters = 32;
constexpr std::size_t kAccountIdLength = 16;

std::string_view WordOf(int title) {
  // Throws for a title outside 0 to 2, since a negative one becomes a huge index.
  return Belts::kTitleWords.at(static_cast<std::size_t>(title));
}

std::string Blanked(std::string name) {
  std::ranges::replace_if(
      name, [](char character) { return character == ',' || character == '_'; }, ' ');
  return name;
}

}  // namespace

Belts::Belts(Database& database) : m_Database(database) {
  const std::string named = Title(database).Data().at("TitleRegistry");
  m_Registry = IsRegistryId(named) ? named : std::string(protocol::kTitleRegistryId);
}

// Accounts have 16 hexadecimal digits for an id; a letter past F, or another length, can never be one.
bool Belts::IsRegistryId(std::string_view id) {
  // "ABCDEF0123456789" is refused as a possible account, while "ABCDEF012345678G" passes. Lower
  // case is refused at any length.
  const bool isPlain = !id.empty() && id.size() <= kMostRegistryCharacters &&
                       std::ranges::all_of(id, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
  const bool couldBeAccount = id.size() == kAccountIdLength && std::ranges::all_of(id, [](char c) {
                                return (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9');
                              });
  return isPlain && !couldBeAccount;
}

void Belts::CreateRegistry() const {
  // Does nothing when the account exists, so it can be repeated.
  m_Database.Run("INSERT INTO players (id, first_login, last_login) VALUES (?, 0, 0) ON CONFLICT (id) DO NOTHING",
                 m_Registry);
}

std::string Belts::Key(int title, int rank) {
  return std::string(WordOf(title)) + std::to_string(rank);
}

std::optional<Belts::Holder> Belts::HolderOf(int title, int rank) const {
  const std::optional<std::string> entry = Shelf(m_Database, m_Registry, EShelf::ReadOnly).Get(Key(title, rank));
  const std::size_t split = entry ? entry->find('_') : std::string::npos;
  // A missing entry, one without "_" and one with an empty id all count as a vacant belt.
  if (split == std::string::npos || split == 0) return std::nullopt;
  return Holder{entry->substr(0, split), entry->substr(split + 1)};
}

std::vector<Belts::Belt> Belts::All() const {
  std::vector<Belt> belts;
  for (int title = 0; title < kTitles; ++title) {
    for (int rank = 0; rank < kRanks; ++rank) belts.push_back({title, rank, HolderOf(title, rank)});
  }
  return belts;
}

void Belts::Lock() const {
  // One row guards all the belts, so changes to different belts also wait for each other.
  Accounts(m_Database).Lock(m_Registry);
}

void Belts::Hand(int title, int rank, const PlayerId& player) const {
  Shelf(m_Database, m_Registry, EShelf::ReadOnly).Set(Key(title, rank), Entry(player));
}

void Belts::Record(int title, int rank, const PlayerId& challenger, bool hasChallengerWon) const {
  // Read before Hand overwrites the entry, or the loser could no longer be found. If the holder's
  // account is gone, Lock gives false: the belt can still pass on, but no history is written.
  const std::optional<Holder> holder = HolderOf(title, rank);
  const bool isHeld = holder && Accounts(m_Database).Lock(holder->player);
  if (hasChallengerWon) Hand(title, rank, challenger);
  if (!isHeld) return;

  const Shelf history(m_Database, holder->player, EShelf::ReadOnly);
  if (hasChallengerWon) {
    // The key names the title but no rank, so losses at two ranks of one title share it.
    history.Set("TitleMatchLost_" + std::string(WordOf(title)), Entry(challenger));
    return;
  }
  const std::string key = "TitleMatchDefended_" + std::string(WordOf(title));
  const std::string defended = history.Get(key).value_or("");
  // Each entry ends in "," and names hold none, so the commas count the entries: "A1_Ann,B2_Bob,"
  // has two.
  if (static_cast<std::size_t>(std::ranges::count(defended, ',')) >= kMostDefendsKept) return;
  history.Set(key, defended + Entry(challenger) + ',');
}

std::string Belts::Entry(const PlayerId& player) const {
  // The name is copied as it is now, and a later Rename does not reach it. An unknown player gives
  // "id_", which HolderOf still reads as held.
  const std::optional<protocol::AccountInfo> account = Accounts(m_Database).Find(player);
  return player + '_' + Blanked(account ? account->DisplayName : "");
}

}  // namespace clank::server
