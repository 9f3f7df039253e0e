/*
 * Turns an operator's words into one database transaction and the text to print. A row of
 * kCommands ties a usage string and a help text to a function; RunAdminCommand finds the row by
 * the first word, checks the number of words against the usage string, and locks a named player
 * before the function runs. The function gets only the words that remain, works through the
 * storage classes and returns its text. A failed check throws a Refusal, so nothing of the command
 * is kept. Display names and record values pass through Escaped as their line is built, and the
 * whole output through Printable at the end.
 */
#include "server/admin/Admin.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <limits>
#include <span>

#include "protocol/rules/Text.h"
#include "server/functions/Standing.h"
#include "server/house/HousePlayers.h"
#include "server/storage/Belts.h"
#include "server/storage/Gifts.h"
#include "server/storage/Keys.h"
#include "server/storage/Tags.h"
#include "server/storage/Title.h"

namespace clank::server {
namespace {

using protocol::ParseNumber;
using protocol::Split;

/// Those after the command's name and, if it has one, its player.
using Arguments = std::span<const std::string>;

constexpr int kLargest = std::numeric_limits<int>::max();
// Caps one grant and also the gems that may wait for a player; see GrantGems.
constexpr int kMaxGems = 99'999;
constexpr int kMaxTextCharacters = 2000;
// The highest value that set-title takes for HouseTitleChallenges; 0 is allowed too.
constexpr int kMostHouseChallengesPerDay = 96;

// Both bounds belong to the range: with a minimum of 1, "0" is refused and "1" passes. Text that
// is no number gets the same message as a number out of range, so callers use the result without
// another check.
int NumberIn(const std::string& text, int min, int max = kLargest) {
  const std::optional<int> number = ParseNumber(text);
  Require(number && *number >= min && *number <= max, EError::InvalidRequest,
          fmt::format("\"{}\" is not a number from {} to {}", text, min, max));
  return *number;
}

std::string FormatTime(UtcTime time) {
  // gmtime keeps the output independent of the machine's time zone: 0 prints as "1970-01-01
  // 00:00:00 UTC".
  return fmt::format("{:%F %T} UTC", fmt::gmtime(static_cast<std::time_t>(time)));
}

// The parameter is unsigned so that bytes from 0x80 up, which make up UTF-8 characters beyond
// ASCII, are not taken for control bytes. As a signed char they would be negative, and so less
// than a blank.
bool IsControl(unsigned char byte) {
  return byte < ' ' || byte == 0x7F;
}

// Players write some of what is printed, and must not be able to steer the operator's terminal.
std::string Printable(std::string text) {
  // Line breaks stay because they separate the lines of the commands' own output. Each other
  // control byte becomes one '?', so the length does not change.
  std::ranges::replace_if(
      text, [](unsigned char byte) { return IsControl(byte) && byte != '\n'; }, '?');
  return text;
}

// A value that a player wrote, on one line: a line break in it must not pass for another key.
std::string Escaped(std::string_view value) {
  std::string escaped;
  for (const char character : value) {
    // A backslash is doubled to keep the two cases apart: a real line break prints as \x0a, while
    // a player who typed those four characters gets \\x0a.
    if (character == '\\') {
      escaped += "\\\\";
    } else if (IsControl(character)) {
      escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(character));
    } else {
      escaped += character;
    }
  }
  return escaped;
}

// Keys are escaped like values, so that each entry takes exactly one line.
std::string Lines(const protocol::TextMap& values) {
  std::string lines;
  for (const auto& [key, value] : values) lines += fmt::format("{} = {}\n", Escaped(key), Escaped(value));
  return lines;
}

std::string ShowTitle(Context& context, Arguments /*arguments*/) {
  return Lines(Title(context.database).Data());
}

// Only a key that is there already can be changed, so a mistyped one is refused instead of being
// added. Both arguments exist, because RunAdminCommand has counted the words.
std::string SetTitle(Context& context, Arguments arguments) {
  const Title title(context.database);
  Require(title.Data().contains(arguments[0]), EError::NotFound, "There is no such key; `title` lists them");
  // Any other id could be a player's, whose whole record every game would then read.
  Require(arguments[0] != "TitleRegistry" || Belts::IsRegistryId(arguments[1]), EError::InvalidRequest,
          "The registry's id has up to 32 capital letters and digits, and is not 16 hexadecimal digits");
  // The call serves as a check only: its result is dropped, and the text is stored as it was
  // typed.
  if (arguments[0] == "HouseTitleChallenges") NumberIn(arguments[1], 0, kMostHouseChallengesPerDay);
  title.Set(arguments[0], arguments[1]);
  return {};
}

std::string ShowNews(Context& context, Arguments /*arguments*/) {
  std::string lines;
  // The number in front of an item is the one to give to remove-news.
  for (const auto& [number, item] : Title(context.database).News()) {
    lines += fmt::format("{}  {}  {}  {}\n", number, FormatTime(item.Timestamp), item.Title, item.Body);
  }
  return lines;
}

std::string AddNews(Context& context, Arguments arguments) {
  // Without a time of its own, an item gets the calendar's time, which advance-clock moves, and
  // not the machine's.
  const UtcTime time = arguments.size() > 2 ? NumberIn(arguments[2], 0) : context.calendar.Now();
  Title(context.database).AddNews({arguments[0], arguments[1], time});
  return {};
}

std::string RemoveNews(Context& context, Arguments arguments) {
  Require(Title(context.database).RemoveNews(NumberIn(arguments[0], 1)), EError::NotFound, "There is no such item");
  return {};
}

// The player must have an account, as value() throws on an empty result. The callers see to that:
// their ids come from RecentlySeen or were locked by LockPlayer.
std::string AccountLine(Context& context, const PlayerId& player) {
  const protocol::AccountInfo account = context.accounts.Find(player).value();
  return fmt::format("{}  last seen {}  {}\n", player, FormatTime(account.LastLogin), Escaped(account.DisplayName));
}

std::string ShowPlayers(Context& context, Arguments arguments) {
  constexpr int kDefaultCount = 20;
  std::string lines;
  for (const PlayerId& player :
       context.accounts.RecentlySeen(arguments.empty() ? kDefaultCount : NumberIn(arguments[0], 1))) {
    lines += AccountLine(context, player);
  }
  return lines;
}

std::string ShowPlayer(Context& context, Arguments /*arguments*/) {
  protocol::TextMap values = context.ReadOnly().GetMany({});
  // merge moves only keys that are not there yet, so a key on both shelves shows its ReadOnly
  // value.
  values.merge(context.Internal().GetMany({}));
  // The diagnostics have a command of their own and would swamp the record here.
  values.erase(std::string(keys::kDiagnostics));
  for (const Statistic& statistic : kStatistics) {
    const std::optional<int> value = Board(context.database, statistic.id).ValueOf(context.player);
    // A board that has no value for the player is left out. emplace does not overwrite, so a key
    // of the record with the same name would stay.
    if (value) values.emplace(statistic.name, std::to_string(*value));
  }
  values["Tags"] = fmt::to_string(fmt::join(Tags(context.database, context.player).Names(), ", "));
  return AccountLine(context, context.player) + Lines(values);
}

std::string ShowDiagnostics(Context& context, Arguments /*arguments*/) {
  // Not escaped, so that the line breaks in the report still print as line breaks; Printable
  // replaces the other control bytes.
  return context.Internal().Get(keys::kDiagnostics).value_or("");
}

// Adds to the gems that are waiting, up to kMaxGems, and raises the running total by what was
// really added. With 99990 waiting, a grant of 50 leaves 99999 waiting and adds 9 to the total.
std::string GrantGems(Context& context, Arguments arguments) {
  const std::int64_t waiting = context.ReadOnly().GetNumber(keys::kGemGrant).value_or(0);
  const std::int64_t gems = std::min<std::int64_t>(waiting + NumberIn(arguments[0], 1, kMaxGems), kMaxGems);
  // With no total recorded yet, the gems already waiting start it: 30 waiting and a grant of 20
  // make both numbers 50.
  const std::int64_t total = context.ReadOnly().GetNumber(keys::kGemGrantTotal).value_or(waiting);
  context.ReadOnly().SetNumber(keys::kGemGrant, gems);
  context.ReadOnly().SetNumber(keys::kGemGrantTotal, total + gems - waiting);
  return fmt::format("{} gems are waiting\n", gems);
}

// The game drops a command that it does not know without a word, so a slip is caught here.
bool IsGameCommand(std::string_view command) {
  // The empty word lets an empty command through, which GiveCommand reads back as nothing waiting.
  constexpr std::string_view kWords[] = {"",
                                         "GlobalResult1",
                                         "GlobalResult2",
                                         "GlobalResult3",
                                         "GlobalResult100",
                                         "GlobalLeaderboardMinus1",
                                         "UGLeagueLeaderboardMinus1",
                                         "NewsletterReward",
                                         "SkipTutorial",
                                         "NoGlobalStar",
                                         "ForceMastery"};
  // Counts the word AddPart itself, so twelve numbers follow it.
  constexpr std::size_t kPartFields = 13;
  const std::vector<std::string_view> fields = Split(command, '_');
  // Skips the command's word. With no field after it the result is true, which is why the tests
  // below also check the number of fields.
  const bool hasNumbers = std::all_of(fields.begin() + 1, fields.end(),
                                      [](std::string_view field) { return ParseNumber(field).has_value(); });
  // The text can hold no underscore, since that would make a third field: "Message_a_b" is
  // refused.
  if (fields[0] == "Message") return fields.size() == 2 && protocol::IsPlainText(fields[1], 1, kMaxTextCharacters);
  if (fields[0] == "AddCoin") return fields.size() == 2 && hasNumbers;
  if (fields[0] == "AddPart") return fields.size() == kPartFields && hasNumbers;
  // These words are compared whole, so one with anything added, such as "SkipTutorial_1", is
  // refused.
  return std::ranges::count(kWords, command) > 0;
}

std::string GiveCommand(Context& context, Arguments arguments) {
  Require(IsGameCommand(arguments[0]), EError::InvalidRequest, "The game does not know that command");
  // Read before SetCommand runs, because only one command waits at a time and the old one is gone
  // afterwards. The operator is told what was replaced.
  const std::string waiting = context.ReadOnly().Get(keys::kCommand).value_or("");
  SetCommand(context.ReadOnly(), arguments[0]);
  return waiting.empty() ? "" : fmt::format("It replaces \"{}\"\n", waiting);
}

std::string SetTier(Context& context, Arguments arguments) {
  const Standing standing(context);
  // The old rating goes first, so that PromoteTo finds no entry of the player on that board.
  standing.RatingBoard().Remove(context.player);
  standing.PromoteTo(NumberIn(arguments[0], Standing::kFirstTier, Standing::kTopTier));
  return {};
}

std::string SetMastery(Context& context, Arguments arguments) {
  const Standing standing(context);
  standing.SetMastery(NumberIn(arguments[0], 0));
  // The tier stays as it is; the promotion to it is run once more now that the new mastery is
  // stored.
  standing.PromoteTo(standing.Tier());
  return {};
}

std::string SetGlobalPoints(Context& context, Arguments arguments) {
  Board(context.database, EStatistic::GlobalPoints).Set(context.player, NumberIn(arguments[0], 0));
  return {};
}

std::string SetRankResult(Context& context, Arguments arguments) {
  context.ReadOnly().SetNumber(keys::kGlobalRank, NumberIn(arguments[0], 0, kSeasonWinners));
  return {};
}

std::string Purge(Context& context, Arguments arguments) {
  // A mark counts when it is at least this old: 30 days put the limit 2,592,000 seconds before
  // now, and 0 takes in every mark up to this moment.
  const UtcTime latestMark = context.calendar.Now() - NumberIn(arguments[0], 0) * kSecondsPerDay;
  int count = 0;
  for (const PlayerId& player : Shelf::PlayersWith(context.database, EShelf::Internal, keys::kDeletionMark)) {
    context.accounts.Lock(player);
    // The list was made before the player was locked, so the mark is read again under the lock. A
    // player whose mark is gone or too recent by then keeps the account.
    const auto mark = Shelf(context.database, player, EShelf::Internal).GetNumber(keys::kDeletionMark);
    if (!mark || *mark > latestMark) continue;
    context.accounts.Delete(player);
    ++count;
  }
  if (count > 0) RecordSeasonWinners(context.database);  // Last season's board may have closed up.
  return fmt::format("Accounts deleted: {}\n", count);
}

std::string ShowClock(Context& context, Arguments /*arguments*/) {
  return fmt::format("{}; season {} ends {}\n", FormatTime(context.calendar.Now()),
                     Calendar::HoldSeason(context.database), FormatTime(context.calendar.SeasonEnd()));
}

std::string AdvanceClock(Context& context, Arguments arguments) {
  // The minimum of 0 means that this command cannot turn the clock back; 0 just prints the time.
  context.calendar.AdvanceClock(NumberIn(arguments[0], 0));
  return FormatTime(context.calendar.Now()) + '\n';
}

std::string ShowHousePlayers(Context& context, Arguments /*arguments*/) {
  std::string lines;
  for (const HousePlayers::Listed& house : HousePlayers(context.database).List()) {
    const std::string points = house.points ? std::to_string(*house.points) : "-";
    // House players are numbered from 0 in storage and from 1 in print. A dash stands for one
    // without points.
    lines += fmt::format("{:>3}  {}  rank {:<2}  {:<3}  {:>6}  {}\n", house.number + 1, house.player, house.rank,
                         house.isOn ? "on" : "off", points, Escaped(house.name));
  }
  return lines;
}

std::string ShowBelts(Context& context, Arguments /*arguments*/) {
  const HousePlayers house(context.database);
  std::vector<PlayerId> housePlayers;
  // The ids are gathered once, to tell below which holders are house players.
  for (const HousePlayers::Listed& listed : house.List()) housePlayers.push_back(listed.player);
  std::string lines;
  for (const Belts::Belt& belt : Belts(context.database).All()) {
    const std::string key = Belts::Key(belt.title, belt.rank);
    // A vacant belt prints a dash and ends here, since the lines below read its holder.
    if (!belt.holder) {
      lines += fmt::format("{:<9} -\n", key);
      continue;
    }
    const bool isHouse = std::ranges::count(housePlayers, belt.holder->player) > 0;
    lines += fmt::format("{:<9} {}  {:<5}  {}\n", key, belt.holder->player, isHouse ? "house" : "",
                         Escaped(belt.holder->name));
  }
  return lines;
}

// Whatever it returns is locked. The text is tried as an id first, so if it is one player's id and
// another's display name, the id wins. A name is turned into its id, which must then be locked as
// well.
PlayerId LockPlayer(Context& context, const std::string& idOrName) {
  if (context.accounts.Lock(idOrName)) return idOrName;
  PlayerId player = context.accounts.FindByName(idOrName).value_or("");
  Require(context.accounts.Lock(player), EError::NotFound, "There is no player \"" + idOrName + '"');
  return player;
}

// With a player named, switches that one and prints nothing. Without one, goes through the whole
// list and counts only those whose state changes: if two of five are off already, house-off
// reports 3.
std::string SwitchHousePlayers(Context& context, Arguments arguments, bool isOn) {
  const HousePlayers house(context.database);
  if (!arguments.empty()) {
    Require(house.Switch(LockPlayer(context, arguments[0]), isOn), EError::NotFound,
            "\"" + arguments[0] + "\" is not a house player");
    return {};
  }
  int count = 0;
  for (const HousePlayers::Listed& listed : house.List()) {
    if (listed.isOn == isOn) continue;
    // Each player is locked before the change, as LockPlayer does for a single one.
    context.accounts.Lock(listed.player);
    house.Switch(listed.player, isOn);
    ++count;
  }
  return fmt::format("House players switched {}: {}\n", isOn ? "on" : "off", count);
}

// The usage string is more than help: RunAdminCommand splits it at blanks to find the name, to
// count the arguments and to see whether a player comes first. A new row therefore needs one word
// without blanks for each argument, and the optional ones last.
struct Command {
  /// The name and the arguments, of which those in brackets may be left out. PLAYER is an id or a display name.
  std::string_view usage;
  std::string_view help;
  // A plain function pointer keeps the table constexpr. The lambdas in it capture nothing, so they
  // convert to one.
  std::string (*run)(Context& context, Arguments arguments);
};

// AdminHelp prints the rows in this order. Names must differ, as the search stops at the first
// match.
constexpr Command kCommands[] = {
    {"title", "Show the title data", ShowTitle},
    {"set-title KEY VALUE", "Change one key of it", SetTitle},
    {"news", "Show the latest news", ShowNews},
    {"add-news TITLE BODY [UNIX_TIME]", "Post an item", AddNews},
    {"remove-news NUMBER", "Take one down", RemoveNews},
    {"players [COUNT]", "List the players who logged in last", ShowPlayers},
    {"player PLAYER", "Show a player's record", ShowPlayer},
    {"diagnostics PLAYER", "Show what the player's game has reported", ShowDiagnostics},
    {"grant-gems PLAYER GEMS", "Give gems at the next login", GrantGems},
    {"command PLAYER TEXT", "Leave one command for the next login", GiveCommand},
    {"set-tier PLAYER TIER", "Set the championship tier, and its base rating", SetTier},
    {"set-mastery PLAYER LEVEL", "Set the number of reincarnations", SetMastery},
    {"set-global-points PLAYER POINTS", "Set this season's global points", SetGlobalPoints},
    {"set-rank-result PLAYER PLACE", "Set last season's place: 1 to 3, or 0 for none", SetRankResult},
    {"purge DAYS", "Delete the accounts marked for deletion at least this long ago", Purge},
    {"clock", "Show the server's time and season", ShowClock},
    {"advance-clock SECONDS", "Move the server's time forward for good; meant for tests", AdvanceClock},
    {"house-players", "List the players that the server keeps for the underground league", ShowHousePlayers},
    {"house-off [PLAYER]", "Take one house player, or all, out of the league",
     [](Context& context, Arguments arguments) { return SwitchHousePlayers(context, arguments, false); }},
    {"house-on [PLAYER]", "Put one house player, or all, back into the league",
     [](Context& context, Arguments arguments) { return SwitchHousePlayers(context, arguments, true); }},
    {"belts", "List the title holders, by title and title rank", ShowBelts},
};

}  // namespace

std::string RunAdminCommand(Service& service, const protocol::TextList& words, UtcTime systemTime) {
  // An empty list of words matches no row, and so gets the list of commands as its answer.
  const Command* command = std::ranges::find_if(
      kCommands, [&](const Command& row) { return !words.empty() && Split(row.usage, ' ').front() == words.front(); });
  Require(command != std::end(kCommands), EError::NotFound, "The commands are:\n" + AdminHelp());

  const std::vector<std::string_view> usage = Split(command->usage, ' ');
  // Each '[' stands for one argument that may be missing: "add-news TITLE BODY [UNIX_TIME]" has
  // four words and one bracket, so three or four are accepted.
  const std::size_t required = usage.size() - std::ranges::count(command->usage, '[');
  Require(words.size() >= required && words.size() <= usage.size(), EError::InvalidRequest,
          fmt::format("Usage: {}", command->usage));

  // "[PLAYER]" does not match, so house-off and house-on get the player as an ordinary argument
  // and lock him themselves.
  const bool hasPlayer = usage.size() > 1 && usage[1] == "PLAYER";
  std::string output;
  service.Transact(EAccess::Write, systemTime, [&](Context& context) {
    // Must come before the command runs, because the shelves that Context hands out are those of
    // context.player.
    if (hasPlayer) context.player = LockPlayer(context, words[1]);
    // Drops the name and the player: "grant-gems Rustbucket 50" leaves just "50". The span only
    // points into words, which outlives the transaction.
    output = command->run(context, Arguments(words).subspan(hasPlayer ? 2 : 1));
  });
  return Printable(std::move(output));
}

std::string AdminHelp() {
  std::string lines;
  // The longest usage has 31 characters, so a width of 33 leaves at least two blanks before the
  // help. A longer one would push its help out of line.
  for (const Command& command : kCommands) lines += fmt::format("  {:<33}{}\n", command.usage, command.help);
  return lines;
}

}  // namespace clank::server
