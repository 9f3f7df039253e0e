#include "server/house/HousePlayers.h"

#include "protocol/rules/Text.h"

#include "server/storage/Board.h"
#include "server/storage/Calendar.h"
#include "server/storage/Keys.h"
#include "server/storage/Names.h"
#include "server/storage/Shelf.h"
#include "server/storage/Tags.h"

namespace clank::server {
namespace {

constexpr std::size_t kMaxNameCharacters = 25;

/// The owner's name is the robot text's 21st field.
constexpr std::size_t kOwnerField = 20;

const house::Member& MemberOf(int number) {
  return house::Roster()[static_cast<std::size_t>(number)];
}

// Games show the owner of the robot that they fight, which must be the name that the house player goes by.
std::string OwnedBy(std::string_view robot, std::string_view owner) {
  std::vector<std::string_view> fields = protocol::Split(robot, '_');
  if (fields.size() > kOwnerField) fields[kOwnerField] = owner;
  std::string text;
  for (std::size_t field = 0; field + 1 < fields.size(); ++field) (text += fields[field]) += '_';
  return text;
}

}  // namespace

void HousePlayers::EnterSeason(UtcTime now) const {
  const auto [season, entered] =
      m_Database.Rows<int, int>("SELECT season, house_season FROM calendar" + m_Database.ForUpdate()).at(0);
  if (season < kFirstSeason || entered >= season) return;

  const auto known = m_Database.Rows<int, PlayerId, int>("SELECT number, player, is_on FROM house_players");
  std::vector<bool> isKnown(house::Roster().size());
  for (const auto& [number, player, isOn] : known) {
    if (number < 0 || number >= std::ssize(isKnown)) continue;
    isKnown[static_cast<std::size_t>(number)] = true;
    if (isOn != 0) Enter(player, number, season);
  }
  for (int number = 0; number < std::ssize(isKnown); ++number) {
    if (isKnown[static_cast<std::size_t>(number)]) continue;
    Enter(Create(number, now), number, season);
  }
  m_Database.Run("UPDATE calendar SET house_season = ?", season);
}

std::vector<HousePlayers::Listed> HousePlayers::List() const {
  const Board board(m_Database, EStatistic::LeaguePoints);
  std::vector<Listed> list;
  for (auto& [number, player, name, isOn] : m_Database.Rows<int, PlayerId, std::string, int>(
           "SELECT h.number, h.player, p.name, h.is_on FROM house_players h JOIN players p ON p.id = h.player"
           " ORDER BY h.number")) {
    const int rank = number < std::ssize(house::Roster()) ? MemberOf(number).rank : 0;
    const std::optional<int> points = board.ValueOf(player);
    list.push_back({number, std::move(player), std::move(name), rank, isOn != 0, points});
  }
  return list;
}

bool HousePlayers::Switch(const PlayerId& player, bool isOn) const {
  const std::optional<int> number = m_Database.Find<int>("SELECT number FROM house_players WHERE player = ?", player);
  if (!number) return false;
  m_Database.Run("UPDATE house_players SET is_on = ? WHERE player = ?", isOn ? 1 : 0, player);
  const Board board(m_Database, EStatistic::LeaguePoints);
  if (!isOn) {
    board.Remove(player);
  } else if (*number < std::ssize(house::Roster())) {
    Enter(player, *number, board.Season());
  }
  return true;
}

PlayerId HousePlayers::Create(int number, UtcTime now) const {
  const house::Member& member = MemberOf(number);
  Accounts accounts(m_Database);
  const PlayerId player = accounts.Create(now);
  const std::string name = FreeName(member.name);
  accounts.Rename(player, name);
  m_Database.Run("INSERT INTO house_players VALUES (?, ?, 1)", player, number);

  const Shelf record(m_Database, player, EShelf::ReadOnly);
  const house::Robots& robots = house::PublishedRobots()[static_cast<std::size_t>(number)];
  for (std::size_t slot = 0; slot < robots.size(); ++slot) {
    record.Set(keys::kUGRobots[slot], OwnedBy(robots[slot].text, name));
    record.Set(keys::kUGColors[slot], robots[slot].colors);
  }
  record.SetNumber(keys::kMastery, member.mastery);
  record.SetNumber(keys::kTier, member.championshipTier);
  Tags(m_Database, player).Add("ML_" + std::to_string(member.mastery));
  return player;
}

// A player who took the name first keeps it; the house player gets a number after it.
std::string HousePlayers::FreeName(std::string_view name) const {
  Accounts accounts(m_Database);
  std::string free(name);
  for (int suffix = 2; accounts.FindByName(free); ++suffix) {
    const std::string ending = ' ' + std::to_string(suffix);
    free = std::string(name.substr(0, kMaxNameCharacters - ending.size())) + ending;
    while (!IsClearName(free) && free.size() > ending.size() + 1) free.erase(free.size() - ending.size() - 1, 1);
  }
  return free;
}

void HousePlayers::Enter(const PlayerId& player, int number, int season) const {
  const house::Member& member = MemberOf(number);
  Accounts(m_Database).Lock(player);
  const Board board(m_Database, EStatistic::LeaguePoints, season);
  if (!board.ValueOf(player)) board.Set(player, house::PointsIn(member, number, season));
  Shelf(m_Database, player, EShelf::ReadOnly).SetNumber(keys::kUGLeagueRanking, member.rank);
}

}  // namespace clank::server
