#include <algorithm>
#include <cstdint>
#include <vector>

#include "protocol/rules/LeaguePoints.h"
#include "server/house/Roster.h"

namespace clank::server::house {
namespace {

namespace league = protocol::league;

/// Every name passes the rules for display names, and none holds a "_" or a ",", which robot texts use.
constexpr std::string_view kNames[] = {
    "Juno7",
    "Chrome Fox",
    "Zuri7",
    "NitroQueen",
    "staticgnasher97",
    "Nadia Rook",
    "Diesel Sage",
    "Yara Tanaka",
    "ScrapGnasher",
    "scrapwren92",
    "Noor99",
    "Anvil Moth",
    "ChromeViper",
    "NickelSage",
    "Marek Holt",
    "magnetmonk54",
    "SigneMk2",
    "EmberRider",
    "TomasMk2",
    "CobaltRider",
    "Ravibot",
    "Kofi Brandt",
    "Ines99",
    "Emilbot",
    "Gear Monk",
    "Volt Runner",
    "Kasimirx",
    "Magnet Heart",
    "Torque Fox",
    "Piston Lynx",
    "Cato7",
    "Rivet Wolf",
    "Rivet Titan",
    "Cobalt Claw",
    "TinHound",
    "Rust Fang",
    "Mika Holt",
    "Bramx",
    "Ilse Ferro",
    "Dario Halloran",
    "Scrap Shell",
    "NitroHound",
    "CrankMole",
    "Steel Wren",
    "Steel Smith",
    "IronLynx",
    "Lena Lindqvist",
    "Magnet Crow",
    "Lena Tanaka",
    "AnvilClaw",
    "cogmole35",
    "Dario7",
    "TinWren",
    "Cato Stroud",
    "Kofi Tanaka",
    "Bram Ashby",
    "BrassBrute",
    "cogpilot42",
    "sprocketspark5",
    "Cato the Bold",
    "HydraGnasher",
    "Circuit Fox",
    "KofiMk2",
    "Iron Brute",
    "chromeviper47",
    "Cato Okafor",
    "Oskarbot",
    "circuitwren92",
    "Ravix",
    "Paz Ashby",
    "Yara Junior",
    "Mika Lindqvist",
    "Iron Queen",
    "Suvi Quill",
    "boltknuckle14",
    "Zuribot",
    "PistonPilot",
    "Turbo Hound",
    "CopperLynx",
    "BrassMole",
    "quartzclaw5",
    "Odile Brandt",
    "Tomas Tanaka",
    "VoltMole",
    "Rust Rider",
    "Anvil Bear",
    "Tarek Drell",
    "RaviMk2",
    "CopperRunner",
    "DieselRunner",
    "Torque Smith",
    "TorqueBaron",
    "Kasimir99",
    "Kasimir Lindqvist",
    "Oskar Petrov",
    "gearshell55",
    "Magnet Hound",
    "Emil Kessler",
    "nickelmonk75",
    "steelheart12",
    "Paz Rook",
    "Ravi Rook",
    "Yarax",
    "NoorMk2",
    "Odile Lindqvist",
    "Lena Holt",
    "ironwren93",
    "copperjaw56",
    "Suvi Junior",
    "Odilex",
    "Cog Pilot",
    "Nickel Hound",
    "Rivet Claw",
    "TorquePilot",
    "EmberFang",
    "Tarek99",
    "gearlynx39",
    "ChromeSmith",
    "Suvi Kessler",
    "tinknuckle41",
    "Fenna Quill",
    "volthound71",
    "Crank Runner",
    "Tarek Petrov",
    "ChromeCrow",
    "hydrasmith3",
    "QuartzBear",
    "Tarek Fairweather",
    "Nadia7",
    "Luca Moreau",
    "Ines Halloran",
    "quartzrider96",
    "cogbrute83",
    "Lena Ashby",
    "sprocketrunner66",
    "circuitpilot96",
    "Kasimir Okafor",
    "cogwren57",
    "Kofi Stroud",
    "Ilse Quill",
    "torquecrow29",
    "cobaltqueen62",
    "EmberSage",
    "Oskar Moreau",
    "Mika Petrov",
    "Yara Halloran",
    "rustbaron6",
    "ChromeTitan",
    "GearWren",
    "Quartz Spark",
    "Anvil Heart",
    "Bram Petrov",
    "Tomasbot",
    "Rafetron",
    "RustHeart",
    "Emil Junior",
};

constexpr std::string_view kRobotNames[] = {
    "Scrapjaw", "Old Faithful", "Thunderpot", "Bulwark", "Gristle",  "Hammerhead", "Nightshift", "Kettle",
    "Big Iron", "Lancer",       "Tinderbox",  "Grinder", "Mudlark",  "Boxcar",     "Lullaby",    "Sunday Best",
    "Crowbar",  "Patchwork",    "Hotfoot",    "Gasket",  "Longshot", "Brick",      "Pickaxe",    "Jubilee",
};

constexpr int kPerRank = 3;
constexpr int kRanksInABand = 10;
/// The underground win streak of a house player's robots, for ranks 1-10, 11-20, ... 41-50 and the legends. It was
/// measured against the robots of players there (clankfray-bench UndergroundBands): a longer streak gives the
/// generator's robots more levels, tunes and weapons than such a player's own robot has.
constexpr int kStreakByBand[] = {0, 0, 1, 1, 3, 3};
constexpr int kLegendStarsSpread = 30;
/// The championship tier that each story entry needs, in the order they are told.
constexpr int kStoryTiers[] = {3, 3, 7, 7, 11, 11, 15, 15, 19, 19, 23, 23, 23, 23, 23};

int StoryPassedAt(int tier) {
  return static_cast<int>(std::ranges::count_if(kStoryTiers, [tier](int needed) { return needed <= tier; }));
}

// The careers of players who get that far: higher in the championship, reincarnated in the last ranks, and on longer
// streaks from the second band on.
Member MemberAt(int number) {
  const int rank = std::min(number / kPerRank + 1, league::kLegendRank);
  const int tier = std::min(kFirstUndergroundTier + (rank - 1) / 4, kTopTier);
  Member member{.name = kNames[number],
                .rank = rank,
                .mastery = rank <= kLastPlainRank ? 0 : (rank - kLastPlainRank + 9) / 10,
                .championshipTier = tier,
                .story = StoryPassedAt(tier),
                .streak = kStreakByBand[(rank - 1) / kRanksInABand]};
  for (std::size_t slot = 0; slot < member.robotNames.size(); ++slot) {
    member.robotNames[slot] = kRobotNames[(number * member.robotNames.size() + slot) % std::size(kRobotNames)];
  }
  return member;
}

std::uint32_t Mix(std::uint32_t value) {
  value ^= value >> 16;
  value *= 0x7FEB352DU;
  value ^= value >> 15;
  value *= 0x846CA68BU;
  return value ^ (value >> 16);
}

}  // namespace

std::span<const Member> Roster() {
  static const std::vector<Member> members = [] {
    std::vector<Member> all;
    for (int number = 0; number < std::ssize(kNames); ++number) all.push_back(MemberAt(number));
    return all;
  }();
  return members;
}

int PointsIn(const Member& member, int number, int season) {
  const std::uint32_t draw = Mix(static_cast<std::uint32_t>(season) * 1009U + static_cast<std::uint32_t>(number));
  const int floor = member.rank * league::kRankPoints;
  const int step = league::StarStep(member.rank);
  if (member.rank >= league::kLegendRank) return floor + step * static_cast<int>(draw % kLegendStarsSpread);
  // A new league starts one star into rank 1, and nobody falls below that.
  const int lowest = member.rank == 1 ? 1 : 0;
  const int stars = league::StarCount(member.rank) - lowest;
  return floor + step * (lowest + static_cast<int>(draw % static_cast<std::uint32_t>(stars)));
}

}  // namespace clank::server::house
