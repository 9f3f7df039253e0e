/*
 * Keeps the house players' accounts in step with the roster, the league and the belts. Both timed
 * jobs start from the calendar row: one compares the season with the last one entered, the other a
 * due time with the clock, and each writes its mark back so that a repeated call returns early. A
 * roster number ties everything together: it indexes the roster and the published robots, and the
 * house_players table maps it to an account. Creating an account does not put it in the league;
 * entering is a separate step, shared by the season change and by switching a player back on.
 */
#include "server/house/HousePlayers.h"

#include <algorithm>

#include "protocol/rules/Text.h"

#include "server/storage/Belts.h"
#include "server/storage/Board.h"
#include "server/storage/Calendar.h"
#include "server/storage/Keys.h"
#include "server/storage/Names.h"
#include "server/storage/Shelf.h"
#include "server/storage/Tags.h"
#include "server/storage/Title.h"

namespace clank::server {
namespace {

constexpr std::size_t kMaxNameCharacters = 25;

/// The most that the house challenges a belt in a day, and how often it checks when it challenges none.
constexpr int kMostChallengesPerDay = 96;
constexpr UtcTime kSecondsPerHour = 60 * 60;
/// A house challenger takes the belt in one fight of this many.
constexpr std::uint64_t kFightsPerHouseWin = 4;
/// Title rank r suits the robots of league rank 1 + 6 r: from the first rank to the last before the legends.
constexpr int kLeagueRanksPerTitleRank = 6;

// The same fights on every machine, so that a test can tell which a belt will see.
std::uint64_t Roll(std::string_view text) {
  // FNV-1a, written out because std::hash may differ between standard libraries. The cast to
  // unsigned char matters too: plain char is signed on some machines, which would change the
  // result for bytes above 127.
  constexpr std::uint64_t kOffset = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = kOffset;
  for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * kPrime;
  return hash;
}

/// The owner's name is the robot text's 21st field.
constexpr std::size_t kOwnerField = 20;

// Does not check the number, so callers with one from the database must compare it with the
// roster's size first.
const house::Member& MemberOf(int number) {
  return house::Roster()[static_cast<std::size_t>(number)];
}

// Games show the owner of the robot that they fight, which must be the name that the house player goes by.
std::string OwnedBy(std::string_view robot, std::string_view owner) {
  std::vector<std::string_view> fields = protocol::Split(robot, '_');
  if (fields.size() > kOwnerField) fields[kOwnerField] = owner;
  std::string text;
  // Puts a "_" after each field and leaves out the last piece of the split, so the result always
  // ends in "_" unless it is empty.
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
    // Marked even when the player is off, or the loop below would create a second account for the
    // same number.
    isKnown[static_cast<std::size_t>(number)] = true;
    if (isOn != 0) Enter(player, number, season);
  }
  for (int number = 0; number < std::ssize(isKnown); ++number) {
    if (isKnown[static_cast<std::size_t>(number)]) continue;
    Enter(Create(number, now), number, season);
  }
  // Written last: if a step above throws, the season still counts as not entered. Trying again is
  // harmless, as Enter keeps points that are already there.
  m_Database.Run("UPDATE calendar SET house_season = ?", season);
}

void HousePlayers::ChallengeBelts(UtcTime now) const {
  const auto due = m_Database.Find<UtcTime>("SELECT house_challenges_at FROM calendar" + m_Database.ForUpdate());
  if (!due || now < *due) return;
  const std::optional<int> perDay = protocol::ParseNumber(Title(m_Database).Data().at("HouseTitleChallenges"));
  const int rate = std::clamp(perDay.value_or(0), 0, kMostChallengesPerDay);
  // With a rate of 24 the interval is an hour. A call three hours late then gives 1 + 3 = 4
  // fights, and one two days late gives 24 rather than 49. A rate of 0 gives no fights, but vacant
  // belts are still handed out every hour.
  const UtcTime interval = rate > 0 ? kSecondsPerDay / rate : kSecondsPerHour;
  // After a quiet spell, a day's challenges at most: a holder who comes back finds some, not a landslide.
  const int fights = rate > 0 ? static_cast<int>(std::min<UtcTime>(rate, 1 + (now - *due) / interval)) : 0;
  // Counted from now rather than from the old due time, since the time missed has already been
  // turned into fights.
  m_Database.Run("UPDATE calendar SET house_challenges_at = ?", now + interval);

  const Belts belts(m_Database);
  belts.CreateRegistry();
  belts.Lock();
  // Includes those that are off, so a belt that one of them holds is not challenged either.
  const auto known = m_Database.Values<PlayerId>("SELECT player FROM house_players");
  const auto isHouse = [&](const PlayerId& player) { return std::ranges::count(known, player) > 0; };
  for (const Belts::Belt& belt : belts.All()) {
    if (!belt.holder || !Accounts(m_Database).Find(belt.holder->player)) {
      const std::vector<PlayerId> holders = OfTitleRank(belt.rank, false);
      // The title serves as an index, so titles of one rank go to different house players. Title 1
      // of title rank 2 goes to the second player on league rank 13, number 37. A belt with no
      // player at its index stays vacant.
      if (static_cast<std::size_t>(belt.title) < holders.size()) {
        belts.Hand(belt.title, belt.rank, holders[static_cast<std::size_t>(belt.title)]);
      }
      continue;
    }
    if (isHouse(belt.holder->player)) continue;
    const std::vector<PlayerId> challengers = OfTitleRank(belt.rank, true);
    for (int fight = 0; fight < fights && !challengers.empty(); ++fight) {
      const std::uint64_t roll =
          Roll(Belts::Key(belt.title, belt.rank) + belt.holder->player + std::to_string(now) + std::to_string(fight));
      const PlayerId& challenger = challengers[roll % challengers.size()];
      // One roll decides two things: the remainder picks the challenger and the quotient the
      // outcome. With 3 challengers, a roll of 38 picks index 2, and 38 / 3 = 12 divides by 4, so
      // the house wins; a roll of 40 picks index 1 and 13 does not, so the holder wins.
      const bool hasHouseWon = roll / challengers.size() % kFightsPerHouseWin == 0;
      belts.Record(belt.title, belt.rank, challenger, hasHouseWon);
      // The remaining fights were meant for the holder who has just lost.
      if (hasHouseWon) break;
    }
  }
}

std::vector<PlayerId> HousePlayers::OfTitleRank(int titleRank, bool isOnOnly) const {
  const int leagueRank = 1 + titleRank * kLeagueRanksPerTitleRank;
  std::vector<PlayerId> players;
  for (auto& [number, player, isOn] :
       m_Database.Rows<int, PlayerId, int>("SELECT number, player, is_on FROM house_players ORDER BY number")) {
    // The range is tested before MemberOf, so a stored number beyond the roster's end is skipped.
    const bool isOnRank = number >= 0 && number < std::ssize(house::Roster()) && MemberOf(number).rank == leagueRank;
    if (isOnRank && (isOn != 0 || !isOnOnly)) players.push_back(std::move(player));
  }
  return players;
}

std::vector<HousePlayers::Listed> HousePlayers::List() const {
  const Board board(m_Database, EStatistic::LeaguePoints);
  std::vector<Listed> list;
  for (auto& [number, player, name, isOn] : m_Database.Rows<int, PlayerId, std::string, int>(
           "SELECT h.number, h.player, p.name, h.is_on FROM house_players h JOIN players p ON p.id = h.player"
           " ORDER BY h.number")) {
    const int rank = number < std::ssize(house::Roster()) ? MemberOf(number).rank : 0;
    // Looked up before the next line moves the player's id away.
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
  // The points depend only on the member, number and season, so going off and on again within a
  // season restores the same points. A number beyond the roster has its flag changed but is not
  // entered.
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
    // Takes the name actually given, which may carry a number, so FreeName has to run before the
    // robots are stored.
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
    // Each round starts again from the full name: "Juno7", then "Juno7 2", then "Juno7 3". The
    // name is cut to leave room for the ending, to 23 characters before " 2". If the result is not
    // clear, characters go from just before the ending until it is, or until one is left.
    free = std::string(name.substr(0, kMaxNameCharacters - ending.size())) + ending;
    while (!IsClearName(free) && free.size() > ending.size() + 1) free.erase(free.size() - ending.size() - 1, 1);
  }
  return free;
}

void HousePlayers::Enter(const PlayerId& player, int number, int season) const {
  const house::Member& member = MemberOf(number);
  Accounts(m_Database).Lock(player);
  const Board board(m_Database, EStatistic::LeaguePoints, season);
  // Points already on the board stay, whereas the ranking below is written every time.
  if (!board.ValueOf(player)) board.Set(player, house::PointsIn(member, number, season));
  Shelf(m_Database, player, EShelf::ReadOnly).SetNumber(keys::kUGLeagueRanking, member.rank);
}

}  // namespace clank::server
