// What comes out of each kind of crate. Every part's rarity is drawn against the three pity modifiers of the profile,
// which the rarity that came out then moves: common parts make the next crates better, rare ones make them worse. The
// numbers of both are in content/tables/CrateRarities.json.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "backend/cloud/PlayFabSaveData.h"
#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/CrateGradeStar.h"
#include "core/profile/CPlayerData.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/crates/CrateBox.h"
#include "engine/base/Math.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Content.h"

namespace clank {
namespace {

using enum EPartRarity;

// This accessor and the two below return references into the profile, so PityOf can serve both for
// reading a modifier and for moving it.
int& Uncommon_() {
  return CPlayerData::m_UncommonChanceModifier;
}
int& Rare_() {
  return CPlayerData::m_RareChanceModifier;
}
int& Legendary_() {
  return CPlayerData::m_LegendaryChanceModifier;
}

int Draw100() {
  return Random::IntBelow(0, 100);
}

// One reincarnation is enough to switch the base crates to MASTERY parts for good, as long as the
// count stays above zero.
EGameMode BaseOrMastery() {
  return CPlayerData::m_ReincarnationCount > 0 ? EGameMode::MASTERY : EGameMode::BASE;
}

// ---- Rarity rules and pity rows, from content/tables/CrateRarities.json

/// The name of a rule or a pity row in the table.
using RarityRule = std::string_view;
using PityRow = std::string_view;

// Each name must match a key under "rules" in the table. A mismatch shows only when a crate draws
// by that rule, as Named then throws.
constexpr RarityRule kSuperRule = "super";
constexpr RarityRule kChipOrWeaponRule = "chipOrWeapon";
constexpr RarityRule kSuperGiantRule = "superGiant";
constexpr RarityRule kGiantRule = "giant";
constexpr RarityRule kNormalRule = "normal";
constexpr RarityRule kMiniRule = "undergroundMini";
constexpr RarityRule kLegendaryRule = "legendary";
constexpr RarityRule kTournamentRule = "tournament";
constexpr RarityRule kBodyPartRule = "bodyPart";

// Keys under "pity" in the same table, apart from this one, for which MovePity does nothing.
// Several crates may share a row, and a crate's pity row need not bear the name of its rule.
constexpr PityRow kNoPity = "";
constexpr PityRow kSuperPity = "super";
constexpr PityRow kChampionshipPity = "championship";
constexpr PityRow kNormalPity = "normal";
constexpr PityRow kTournamentPity = "tournament";
constexpr PityRow kChipOrWeaponPity = "chipOrWeapon";
constexpr PityRow kSuperGiantPity = "superGiant";
constexpr PityRow kGiantPity = "giant";
constexpr PityRow kUGNormalPity = "undergroundNormal";
constexpr PityRow kUGSuperPity = "undergroundSuper";
constexpr PityRow kUGMiniPity = "undergroundMini";

constexpr std::string_view kRarityTable = "tables/CrateRarities.json";

// Common has no modifier. A table that names it in a test or a step is therefore read without
// complaint here and throws when that test or step is used.
int& PityOf(EPartRarity rarity) {
  if (rarity == Uncommon) return Uncommon_();
  if (rarity == Rare) return Rare_();
  if (rarity == Legendary) return Legendary_();
  throw ContentError(fmt::format("{}: no pity modifier for {}", kRarityTable, EnumName(rarity)));
}

struct RarityTest {
  EPartRarity rarity;
  // A percentage before pity: the test passes when a draw from 0 to 99 lies below the sum.
  int below;
  /// The pity modifier added to `below`, if any.
  std::optional<EPartRarity> withPity;
};

// The tests are tried in order and the first that passes decides. Each has its own draw, so with
// bounds of 10 and 40 the second rarity comes out in 40% of the remaining 90%, which is 36%, and
// `otherwise` in 54%.
struct RarityDraw {
  std::vector<RarityTest> tests;
  EPartRarity otherwise;
};

struct PityStep {
  EPartRarity modifier;
  /// +1 or -1.
  int sign;
  /// R(low, end); a fixed amount, with no draw, when low equals end.
  int low, end;
};

/// What each rarity that comes out does to the modifiers, applied in order.
using PitySteps = std::map<EPartRarity, std::vector<PityStep>>;

// The transparent comparison lets Named look up a string_view without building a string first.
struct RarityTables {
  std::map<std::string, RarityDraw, std::less<>> rules;
  std::map<std::string, PitySteps, std::less<>> pity;
};

RarityTest ReadRarityTest(const ContentValue& row) {
  row.AllowOnly({"rarity", "below", "withPity"});
  RarityTest test{.rarity = row["rarity"].As<EPartRarity>(), .below = row["below"].As<int>()};
  // Without this key the optional stays empty and the bound is used as it stands, whatever the
  // profile's modifiers are.
  if (row.Has("withPity")) test.withPity = row["withPity"].As<EPartRarity>();
  return test;
}

RarityDraw ReadRarityDraw(const ContentValue& rule) {
  rule.AllowOnly({"tests", "otherwise"});
  RarityDraw draw{.otherwise = rule["otherwise"].As<EPartRarity>()};
  for (const ContentValue& test : rule["tests"].Items()) draw.tests.push_back(ReadRarityTest(test));
  return draw;
}

// Turns one row into a signed step. The list [1, 3] under "lower" becomes sign -1, low 1 and end
// 4, so the modifier falls by 1, 2 or 3; a plain 2 becomes low and end 2, a fixed amount.
PityStep ReadPityStep(const ContentValue& row) {
  row.AllowOnly({"raise", "lower", "by"});
  const bool isRaise = row.Has("raise");
  PityStep step{.modifier = row[isRaise ? "raise" : "lower"].As<EPartRarity>(), .sign = isRaise ? 1 : -1};
  const ContentValue by = row["by"];
  if (by.IsList()) {
    const std::vector<ContentValue> range = by.Items(2);
    step.low = range[0].As<int>();
    // The table names the highest amount itself, while a draw stops short of its end, hence the
    // one on top.
    step.end = range[1].As<int>() + 1;
  } else {
    step.low = step.end = by.As<int>();
  }
  return step;
}

// The table is read on the first draw and kept for the rest of the run, so later changes to it are
// not seen. If reading throws, the static stays unset and the next call tries again.
const RarityTables& Rarities() {
  static const RarityTables tables = [] {
    const ContentValue table = Content::Load(kRarityTable);
    table.AllowOnly({"rules", "pity"});
    RarityTables read;
    for (const auto& [name, rule] : table["rules"].Members()) read.rules[name] = ReadRarityDraw(rule);
    for (const auto& [name, row] : table["pity"].Members()) {
      // Made even when the row lists no rarities, so that an empty row is still found by name and
      // just moves nothing.
      PitySteps& steps = read.pity[name];
      for (const auto& [rarity, list] : row.Members()) {
        const std::optional<EPartRarity> cameOut = ParseEnum<EPartRarity>(rarity);
        if (!cameOut) row.Fail(fmt::format("unknown rarity \"{}\"", rarity));
        // The steps keep the order of the table, which also fixes the order of the random draws
        // that MovePity makes.
        for (const ContentValue& step : list.Items()) steps[*cameOut].push_back(ReadPityStep(step));
      }
    }
    return read;
  }();
  return tables;
}

// A missing name throws instead of falling back to some other odds. The reference points into the
// static tables and stays valid after the call.
template <class Row>
const Row& Named(const std::map<std::string, Row, std::less<>>& rows, std::string_view name) {
  const auto found = rows.find(name);
  if (found == rows.end()) throw ContentError(fmt::format("{}: no row \"{}\"", kRarityTable, name));
  return found->second;
}

// Draws one rarity against the profile's current modifiers without changing them; callers pass the
// result to MovePity afterwards if the crate has pity.
EPartRarity DrawRarity(RarityRule rule) {
  const RarityDraw& draw = Named(Rarities().rules, rule);
  // One number is drawn for each test before any is looked at, so a rule uses up the same count of
  // draws whichever rarity comes out. With two tests, the first reads draws[1] and the second
  // draws[0].
  std::vector<int> draws(draw.tests.size());
  for (int& number : draws) number = Draw100();
  // The first test reads the last draw, the order in which the rolls have always been made.
  for (std::size_t index = 0; index < draw.tests.size(); ++index) {
    const RarityTest& test = draw.tests[index];
    // The modifier may push the threshold out of the range of the draws: 20 with a modifier of -25
    // gives -5, which no draw can pass, and 100 or more passes on any draw.
    const int threshold = test.below + (test.withPity ? PityOf(*test.withPity) : 0);
    if (draws[draws.size() - 1 - index] < threshold) return test.rarity;
  }
  return draw.otherwise;
}

// Changes the profile's modifiers at once, so a crate that calls this after each part draws its
// next part against the new odds.
void MovePity(PityRow row, EPartRarity rarity) {
  // Leaves before the lookup, which throws for a name that the table does not hold.
  if (row.empty()) return;
  const PitySteps& steps = Named(Rarities().pity, row);
  const auto found = steps.find(rarity);
  // A rarity without steps is allowed and leaves the modifiers as they are.
  if (found == steps.end()) return;
  for (const PityStep& step : found->second) PityOf(step.modifier) += step.sign * Random::IntBelow(step.low, step.end);
}

// ---- Tiers

PartQuality QualityOf(const CrateGradeStar& tier, EPartRarity rarity) {
  // Copies the tier as it stands, so the tier has to be rolled or set for this part first;
  // otherwise the part gets the values of the one before.
  return {.stars = tier.m_Stars, .grade = tier.m_Grade, .rarity = rarity, .isExtraStarSkill = tier.m_IsExtraStarSkill};
}

/// The grade and stars of a rank or tier as they stand, with no pilot star.
PartQuality AtRank(int rank, EPartRarity rarity) {
  return {.stars = CPlayerData::CalculatePartStarForumla(rank),
          .grade = CPlayerData::CalculatePartGradeForumla(rank),
          .rarity = rarity};
}

// The one place where the base crates, the tournament crate and the story boss crate set their
// grade and star window, so a change to these arguments shifts all of them.
void BaseWindow(CrateGradeStar& tier, EGameMode mode, int rank) {
  tier.RandomizeGradeStar(mode, rank, true, 3, 0);
}

/// An underground chance roll: the top grade, then the chances of one to five stars.
struct UGTier {
  int maxGrade;
  // The place in the array is the star count less one. The numbers are not shares of a hundred:
  // 40, 40, 20, 10 and 0 add up to 110.
  std::array<int, 5> chances;

  // The result tells whether the top grade was reached, which Roll counts to know when a window
  // has to switch.
  bool Roll(CrateGradeStar& tier) const {
    return tier.UGRandomizeGradeStar(maxGrade, chances[0], chances[1], chances[2], chances[3], chances[4], true);
  }
};

/// A tier that gets worse once enough parts of the crate have reached the top.
struct UGWindow {
  // Used while fewer than topParts parts of the crate have reached the top; from then on `then` is
  // used to the end of the crate, as the count never falls.
  UGTier first;
  int topParts;
  UGTier then;
};

// ---- The crate that is being opened

using MakeKind = PartPtr (*)(EGameMode, const PartQuality&, bool);

// Holds the state of one opening: the list being filled, the rank, the last rolled tier and the
// count of top parts. Build a new one for each crate, as the count and the list must start empty.
class Roll {
 public:
  // Keeps a reference, so the list must outlive the roll. Clearing it here drops the parts of the
  // crate before.
  explicit Roll(PartList& gainList) : m_Gain(gainList) { m_Gain.clear(); }

  // Read once when the roll is built, so a crate's parts share one rank.
  int rank = CPlayerData::m_PlayerRank;
  // Carried over from part to part; the championship crate relies on that when it sets only some
  // of its fields.
  CrateGradeStar tier;
  /// The underground rolls of this crate that reached their top grade.
  int topParts = 0;

  // Makes a part of a drawn kind and puts it in both the inventory and the list.
  void Random(EGameMode mode, const PartQuality& quality) { CrateBox::GenerateRandomPart(mode, quality, m_Gain); }
  // Only lists the part. Whoever made it must also see to the inventory, as the specific weapon
  // getter does when passed true and the fixed crates do by hand.
  void Add(PartPtr part) { m_Gain.push_back(std::move(part)); }
  void Make(MakeKind make, EGameMode mode, const PartQuality& quality) { Add(make(mode, quality, true)); }

  bool RollUG(const UGTier& chances) {
    const bool isTop = chances.Roll(tier);
    // Guaranteed first parts pass through here too, so they use up the window. In a UGSuper crate,
    // a first part that reaches the top already puts the seven further parts on the lower tier.
    topParts += isTop ? 1 : 0;
    return isTop;
  }
  // Picks the tier before rolling, so the part that reaches the limit is still rolled with the
  // better chances and only the next one with the lower.
  void RollUG(const UGWindow& window) { RollUG(topParts < window.topParts ? window.first : window.then); }

  const PartList& Parts() const { return m_Gain; }

 private:
  PartList& m_Gain;
};

/// Queues the crate's announcement with a copy of the list, which the next roll clears.
void Announce(const PartList& gain, ECrateType shownAs, int coins, int gems) {
  CEventManager::QueueEvent(CEventUI_OpenWeaponGainedUI{gain, shownAs, coins, gems});
}

/// For the crates that pay their money themselves and announce none.
void PayAndAnnounce(const PartList& gain, ECrateType shownAs, int coins, int gems) {
  // Amounts of zero queue nothing. The amounts are paid exactly as passed, without
  // CalculateCoinGain, so for these crates zero coins means none and not a random sum.
  if (gems > 0) CEventManager::QueueEvent(CEventPlayer_AddGem{gems});
  if (coins > 0) CEventManager::QueueEvent(CEventPlayer_AddCoin{coins});
  Announce(gain, shownAs, 0, 0);
}

// Only raises a flag; nothing is sent from here.
void SyncInventory() {
  PlayFabSaveData::m_CanSyncInventoryToCloud = true;
}

// The first two openings are counted but not reported; a counter that goes from 2 to 3 makes the
// first report, with the value 3, and later openings report their new total.
void CountCrate(std::uint16_t& counter, EAchievementID achievement) {
  constexpr int kFirstReport = 3;
  counter = static_cast<std::uint16_t>(counter + 1);
  if (counter >= kFirstReport) AchievementManager::UpdateAchievement(achievement, counter);
}

// ---- The base crates

void NormalBox(PartList& gain, int coins, int gems) {
  Roll roll(gain);
  const EGameMode mode = BaseOrMastery();
  // The order of the steps matters: rarity first, then the tier, then the part made from both, and
  // the pity last, so that the five parts influence one another's odds in turn.
  for (int i = 0; i < 5; ++i) {
    const EPartRarity rarity = DrawRarity(kNormalRule);
    BaseWindow(roll.tier, mode, roll.rank);
    roll.Random(mode, QualityOf(roll.tier, rarity));
    MovePity(kNormalPity, rarity);
  }
  // Zero coins asks for a random sum, while zero gems stays zero.
  Announce(roll.Parts(), ECrateType::Normal, CrateBox::CalculateCoinGain(coins, false), gems);
}

/// The first tier of grades 1 to 4, at which a championship crate gives more parts at the player's own rank.
int ChampionshipPartsAtRank(int rank) {
  // Seven covers all the further parts of the crate, five leaves at least two to the window, and
  // at other ranks only two are at the player's own rank.
  if (rank == 6 || rank == 11) return 7;
  if (rank == 16 || rank == 21) return 5;
  return 2;
}

// One Rare part at the player's rank, then seven further parts by the super rule but with a pity
// row of their own. The crate is announced as a Super crate.
void ChampionshipBox(PartList& gain, int coins, int gems) {
  constexpr int kFurtherParts = 7;
  constexpr int kAtRankBelow = 95;
  Roll roll(gain);
  const EGameMode mode = BaseOrMastery();
  roll.Random(mode, AtRank(roll.rank, Rare));
  const int atRankMax = ChampionshipPartsAtRank(roll.rank);
  int atRank = 0;
  // Gives 0 to 5, so the last of the seven further parts is never the place of the new weapon.
  const int weaponPlace = Random::IntBelow(0, 6);
  for (int i = 0; i < kFurtherParts; ++i) {
    const EPartRarity rarity = DrawRarity(kSuperRule);
    const int d = Draw100();
    // Until the cap is reached, a part has a 95% chance of the player's own rank. At rank 10 the
    // cap is 2, so after two such parts the rest come from the base window whatever d is.
    if (atRank < atRankMax && d < kAtRankBelow) {
      // The pilot's star stays as the last roll left it.
      roll.tier.m_GradeStar = roll.rank;
      roll.tier.m_Grade = CPlayerData::CalculatePartGradeForumla(roll.rank);
      roll.tier.m_Stars = CPlayerData::CalculatePartStarForumla(roll.rank);
      ++atRank;
    } else {
      BaseWindow(roll.tier, mode, roll.rank);
    }
    const auto newWeapon = static_cast<EWeapon>(GameInstance::m_CurrentWeaponUnlockedIndex);
    // The new weapon takes over only the model of this place; its tier and rarity are the ones
    // just rolled. With no new weapon the place gets a random part like the others.
    if (i == weaponPlace && newWeapon != EWeapon::None) {
      roll.Add(CrateBox::GetSpecificWeapon(mode, newWeapon, QualityOf(roll.tier, rarity), true));
    } else {
      roll.Random(mode, QualityOf(roll.tier, rarity));
    }
    MovePity(kChampionshipPity, rarity);
  }
  Announce(roll.Parts(), ECrateType::Super, CrateBox::CalculateCoinGain(coins, false), gems);
}

/// The parts that a new player's first super crate holds for the tutorial, by place among the further parts.
constexpr int kTutorialLaserPlaces[] = {0, 4};
// Counted like the laser places, from zero and without the guaranteed first part, so this is the
// seventh part of the crate.
constexpr int kTutorialCorePlace = 5;

// The same core each time: its tune and rarity are written directly instead of being evaluated,
// and it is always a BASE part. It adds itself to the inventory, as Roll::Add only lists it.
PartPtr TutorialCore() {
  PartPtr core = MakePart(EPartSlot::Core, static_cast<int>(ECore::Light));
  core->m_Name = PartTables::RowOf(*core)->m_Name;
  core->m_PartGrade = 0;
  core->m_GameMode = EGameMode::BASE;
  core->EvaluatePartStars(1, false);
  core->m_TuneType = ETuneType::EnergyWeapon;
  core->m_TuneLevel = 3;
  core->m_PartRarity = Uncommon;
  InventoryBase::AddPart(EGameMode::BASE, core);
  return core;
}

void SuperBox(PartList& gain, int coins, int gems) {
  constexpr int kFurtherParts = 7;
  Roll roll(gain);
  const EGameMode mode = BaseOrMastery();
  roll.Random(mode, AtRank(roll.rank, Rare));
  // Read once before the loop, so the places of the fixed parts and the count at the end go by the
  // same answer.
  const bool isTutorial = !CPlayerData::m_HasFinishedTutorial;
  for (int i = 0; i < kFurtherParts; ++i) {
    const EPartRarity rarity = DrawRarity(kSuperRule);
    BaseWindow(roll.tier, mode, roll.rank);
    // Rolled for the tutorial core as well, which ignores it. The laser weapons do use it, so only
    // their model is fixed.
    const PartQuality quality = QualityOf(roll.tier, rarity);
    if (isTutorial && std::ranges::find(kTutorialLaserPlaces, i) != std::end(kTutorialLaserPlaces)) {
      roll.Add(CrateBox::GetSpecificWeapon(mode, EWeapon::Laser, quality, true));
    } else if (isTutorial && i == kTutorialCorePlace) {
      roll.Add(TutorialCore());
    } else {
      roll.Random(mode, quality);
    }
    // Moves by the rarity that was drawn, even where the tutorial core, which is Uncommon in any
    // case, took the place.
    MovePity(kSuperPity, rarity);
  }
  constexpr int kLeastGems = 2, kGemsEnd = 10;
  // With no gems asked for, the crate gives 2 to 9.
  Announce(roll.Parts(), ECrateType::Super, CrateBox::CalculateCoinGain(coins, false),
           gems == 0 ? Random::IntBelow(kLeastGems, kGemsEnd) : gems);
  // The tutorial's crate does not count towards the achievement.
  if (!isTutorial) CountCrate(CPlayerData::m_SuperCrateOpenAmount, EAchievementID::achievementSuperCrate);
}

/// A base crate: first parts at the player's rank, then further parts in the base window.
struct BaseKind {
  ECrateType type;
  /// Null: any kind.
  MakeKind make;
  // Only the first firstCount entries are read. A row that names a single rarity leaves the second
  // at its default, which means nothing.
  std::array<EPartRarity, 2> first;
  int firstCount;
  int furtherCount;
  RarityRule rule;
  // Moved by the further parts only; the guaranteed first parts leave the modifiers alone.
  PityRow pity;
};

// RollCrate finds these rows by type, so a type sent to BaseKindBox needs a row here. The counts
// add up to the size of the crate: a MegaJumbo row with 2 and 22 gives 24 parts, a Weapon row with
// 1 and 7 gives 8.
const BaseKind kBaseKinds[] = {
    {ECrateType::Legendary, nullptr, {Legendary}, 1, 3, kLegendaryRule, kNoPity},
    {ECrateType::Core, CrateBox::GetCore, {Rare}, 1, 5, kBodyPartRule, kNoPity},
    {ECrateType::Head, CrateBox::GetHead, {Rare}, 1, 5, kBodyPartRule, kNoPity},
    {ECrateType::Arm, CrateBox::GetArm, {Rare}, 1, 5, kBodyPartRule, kNoPity},
    {ECrateType::Leg, CrateBox::GetLeg, {Rare}, 1, 5, kBodyPartRule, kNoPity},
    {ECrateType::Chip, CrateBox::GetChip, {Legendary}, 1, 5, kChipOrWeaponRule, kChipOrWeaponPity},
    {ECrateType::Weapon, CrateBox::GetWeapon, {Legendary}, 1, 7, kChipOrWeaponRule, kChipOrWeaponPity},
    {ECrateType::MegaJumbo, nullptr, {Legendary, Legendary}, 2, 22, kSuperGiantRule, kSuperGiantPity},
    {ECrateType::NormalJumbo, nullptr, {Rare, Rare}, 2, 22, kGiantRule, kGiantPity},
};

// Fills the list but neither announces nor pays, since the crates of the table differ in that;
// RollCrate does it after this returns.
void BaseKindBox(const BaseKind& kind, PartList& gain) {
  Roll roll(gain);
  const EGameMode mode = BaseOrMastery();
  const auto make = [&](const PartQuality& quality) {
    // Both branches put the part in the inventory and the list; they differ only in whether the
    // kind is fixed or drawn.
    kind.make ? roll.Make(kind.make, mode, quality) : roll.Random(mode, quality);
  };
  for (int i = 0; i < kind.firstCount; ++i) make(AtRank(roll.rank, kind.first[static_cast<std::size_t>(i)]));
  for (int i = 0; i < kind.furtherCount; ++i) {
    const EPartRarity rarity = DrawRarity(kind.rule);
    BaseWindow(roll.tier, mode, roll.rank);
    make(QualityOf(roll.tier, rarity));
    MovePity(kind.pity, rarity);
  }
}

// Goes by the tier that the caller passes instead of the player's rank, and gives BASE parts even
// to a reincarnated player.
void TournamentBox(PartList& gain, int coins, int gems, int tier) {
  Roll roll(gain);
  roll.Random(EGameMode::BASE, AtRank(tier, Uncommon));
  for (int i = 0; i < 5; ++i) {
    const EPartRarity rarity = DrawRarity(kTournamentRule);
    BaseWindow(roll.tier, EGameMode::BASE, tier);
    roll.Random(EGameMode::BASE, QualityOf(roll.tier, rarity));
    MovePity(kTournamentPity, rarity);
  }
  Announce(roll.Parts(), ECrateType::Tournament, CrateBox::CalculateCoinGain(coins, false), gems);
}

// ---- The underground crates

struct UGKind {
  ECrateType type;
  std::array<EPartRarity, 2> first;
  // Pairs up with `first` by place, and like it is read only up to firstCount.
  std::array<UGTier, 2> firstTiers;
  int firstCount;
  int furtherCount;
  RarityRule rule;
  // Applies to the further parts, though the first parts count towards its limit.
  UGWindow window;
  PityRow pity;
};

// In the UGNormal row, grades go up to 4 until one part has reached 4, and up to 3 from then on.
// The UGMini row has a single part and two equal tiers, so its window changes nothing.
const UGKind kUGKinds[] = {
    {ECrateType::UGNormal,
     {},
     {},
     0,
     5,
     kNormalRule,
     {{4, {40, 40, 20, 10, 0}}, 1, {3, {50, 50, 15, 0, 0}}},
     kUGNormalPity},
    {ECrateType::UGSuper,
     {Rare},
     {UGTier{5, {10, 35, 40, 15, 5}}},
     1,
     7,
     kSuperRule,
     {{5, {15, 40, 30, 15, 5}}, 1, {4, {15, 50, 35, 10, 0}}},
     kUGSuperPity},
    {ECrateType::UGLegendary,
     {Legendary},
     {UGTier{5, {0, 0, 80, 65, 25}}},
     1,
     6,
     kSuperGiantRule,
     {{5, {0, 20, 45, 25, 7}}, 2, {4, {5, 50, 40, 15, 0}}},
     kSuperGiantPity},
    {ECrateType::UGMini,
     {},
     {},
     0,
     1,
     kMiniRule,
     {{4, {40, 40, 40, 20, 10}}, 1, {4, {40, 40, 40, 20, 10}}},
     kUGMiniPity},
    {ECrateType::UGMegaJumbo,
     {Legendary, Legendary},
     {UGTier{5, {0, 0, 80, 65, 25}}, UGTier{5, {0, 5, 80, 60, 15}}},
     2,
     22,
     kSuperGiantRule,
     {{5, {0, 20, 45, 25, 10}}, 3, {4, {5, 50, 40, 15, 0}}},
     kSuperGiantPity},
    {ECrateType::UGNormalJumbo,
     {Rare, Rare},
     {UGTier{5, {0, 80, 65, 20, 5}}, UGTier{5, {0, 75, 60, 15, 5}}},
     2,
     22,
     kGiantRule,
     {{5, {5, 40, 40, 15, 5}}, 3, {4, {10, 70, 40, 5, 0}}},
     kGiantPity},
};

void UGKindBox(const UGKind& kind, PartList& gain) {
  Roll roll(gain);
  for (int i = 0; i < kind.firstCount; ++i) {
    const auto place = static_cast<std::size_t>(i);
    // In a UGMegaJumbo crate the limit is 3, so if both first parts reach the top, one more top
    // part among the further ones brings on the lower tier.
    roll.RollUG(kind.firstTiers[place]);
    roll.Random(EGameMode::UG, QualityOf(roll.tier, kind.first[place]));
  }
  for (int i = 0; i < kind.furtherCount; ++i) {
    const EPartRarity rarity = DrawRarity(kind.rule);
    roll.RollUG(kind.window);
    roll.Random(EGameMode::UG, QualityOf(roll.tier, rarity));
    // Comes after the part is made and only for the further parts, as in the base crates.
    MovePity(kind.pity, rarity);
  }
}

/// A core, a head, an arm, a leg, three weapons and a chip, round and round.
constexpr MakeKind kStartCrateKinds[] = {CrateBox::GetCore,   CrateBox::GetHead,   CrateBox::GetArm,
                                         CrateBox::GetLeg,    CrateBox::GetWeapon, CrateBox::GetWeapon,
                                         CrateBox::GetWeapon, CrateBox::GetChip};

// Gives 23 parts by the normal rule, and shares the pity row of the UGNormal crate. It is
// announced as a UGNormalJumbo crate, with the coins as passed and no gems.
void UGStartBox(PartList& gain, int coins) {
  constexpr int kParts = 23;
  const UGWindow window{{4, {70, 30, 20, 10, 0}}, 2, {3, {80, 25, 10, 0, 0}}};
  Roll roll(gain);
  for (std::size_t i = 0; i < kParts; ++i) {
    const EPartRarity rarity = DrawRarity(kNormalRule);
    roll.RollUG(window);
    // Eight kinds go into 23 parts twice, with seven left over, so the last round stops before its
    // chip. The crate holds three each of cores, heads, arms and legs, nine weapons and two chips.
    roll.Make(kStartCrateKinds[i % std::size(kStartCrateKinds)], EGameMode::UG, QualityOf(roll.tier, rarity));
    MovePity(kUGNormalPity, rarity);
  }
  Announce(roll.Parts(), ECrateType::UGNormalJumbo, coins, 0);
}

// ---- Crates of fixed parts

/// A story boss's model, by the boss's number.
ECore BossModel(int bossNumber) {
  constexpr ECore kBosses[] = {ECore::Bumblebee, ECore::Orca, ECore::Garuda, ECore::Viper};
  // Numbers 1 to 4 map to places 0 to 3; anything else, zero included, gives Ronin.
  return bossNumber >= 1 && bossNumber <= 4 ? kBosses[bossNumber - 1] : ECore::Ronin;
}

// The four body parts of one boss, with rolled grades and stars. Chips and weapons are not among
// them, and the coins are a fixed sum.
void StoryBossBox(PartList& gain, int bossNumber) {
  constexpr int kBossCoins = 15000;
  Roll roll(gain);
  const EGameMode mode = BaseOrMastery();
  // The core's number also serves as the model of the head, arm and leg, so a boss must have the
  // same number in all four model enums.
  const int model = static_cast<int>(BossModel(bossNumber));
  for (const EPartSlot kind : {EPartSlot::Head, EPartSlot::Core, EPartSlot::Arm, EPartSlot::Leg}) {
    const int a = Draw100();
    BaseWindow(roll.tier, mode, roll.rank);
    PartPtr part = MakePart(kind, model);
    part->m_Name = PartTables::RowOf(*part)->m_Name;
    part->m_PartGrade = roll.tier.m_Grade;
    part->m_StarsAmount = roll.tier.m_Stars;
    part->m_GameMode = mode;
    part->EvaluatePartStars(roll.tier.m_Stars, false);
    // The uncommon modifier counts but is not moved by the result. With a modifier of 10, draws 0
    // to 24 give Uncommon and the rest Common; nothing rarer can come out.
    part->EvaluateTuneTypeLevel(a < Uncommon_() + 15 ? Uncommon : Common);
    roll.Add(part);
    InventoryBase::AddPart(mode, part);
  }
  Announce(roll.Parts(), ECrateType::Normal, kBossCoins, 0);
}

// One part of a crate whose content is known in advance. The defaults stand for a part without a
// tune.
struct FixedPart {
  EPartSlot kind;
  int model;
  int stars;
  ETuneType tune = ETuneType::None;
  int tuneLevel = 0;
  EPartRarity rarity = Common;
};

// Turns the model into a plain number, so that one table can mix heads, cores, weapons and chips,
// each with its own enum. The model must belong to the enum of the given kind, which is not
// checked.
template <class Model>
constexpr FixedPart Fix(EPartSlot kind, Model model, int stars, ETuneType tune = ETuneType::None, int level = 0,
                        EPartRarity rarity = Common) {
  return {kind, static_cast<int>(model), stars, tune, level, rarity};
}

constexpr FixedPart kSkyWarden[] = {
    Fix(EPartSlot::Head, EHead::Warhulk1, 4, ETuneType::Energy, 3, Legendary),
    Fix(EPartSlot::Core, ECore::Warhulk1, 3, ETuneType::LegHP, 3, Uncommon),
    Fix(EPartSlot::Arm, EArm::Warhulk1, 5, ETuneType::Spinner, 6, Rare),
    Fix(EPartSlot::Leg, ELeg::Warhulk1, 3),
    Fix(EPartSlot::Weapon, EWeapon::DoubleBarrelCannon, 5),
    Fix(EPartSlot::Weapon, EWeapon::SkyChainsword, 3),
    Fix(EPartSlot::Weapon, EWeapon::SkyMachinegun, 3, ETuneType::Energy, 3, Legendary),
    Fix(EPartSlot::Weapon, EWeapon::SkyMachinegun, 3, ETuneType::Energy, 3, Legendary),
    Fix(EPartSlot::Chip, EChip::ShootStance, 4, ETuneType::EnergyWeapon, 3, Uncommon),
};

constexpr FixedPart kBronzeOath[] = {
    Fix(EPartSlot::Head, EHead::Warhulk2, 5, ETuneType::Energy, 3, Legendary),
    Fix(EPartSlot::Core, ECore::Warhulk2, 3, ETuneType::Missle, 6, Uncommon),
    Fix(EPartSlot::Arm, EArm::Warhulk2, 4),
    Fix(EPartSlot::Leg, ELeg::Warhulk2, 3, ETuneType::EnergyWeapon, 6, Uncommon),
    Fix(EPartSlot::Weapon, EWeapon::OathArcMissile, 4, ETuneType::Energy, 3, Legendary),
    Fix(EPartSlot::Weapon, EWeapon::OathArcMissile, 4, ETuneType::Energy, 3, Legendary),
    Fix(EPartSlot::Weapon, EWeapon::OathMissileCannon, 3),
    Fix(EPartSlot::Weapon, EWeapon::OathFlamethrower, 3, ETuneType::Energy, 3, Legendary),
    Fix(EPartSlot::Chip, EChip::ShootStance, 4, ETuneType::Missle, 3, Uncommon),
};

// Makes the listed parts in table order, as UG parts of grade 1. Nothing is drawn, so the pity
// modifiers neither matter nor move.
void LicensedBox(ECrateType type, std::span<const FixedPart> parts, PartList& gain, int coins, int gems) {
  Roll roll(gain);
  for (const FixedPart& fixed : parts) {
    PartPtr part = MakePart(fixed.kind, fixed.model);
    part->m_Name = PartTables::RowOf(*part)->m_Name;
    part->m_PartGrade = 1;
    part->m_GameMode = EGameMode::UG;
    part->EvaluatePartStars(fixed.stars, false);
    // Tune, level and rarity are copied from the table, where the rolled crates leave them to
    // EvaluateTuneTypeLevel.
    part->m_TuneType = fixed.tune;
    part->m_TuneLevel = fixed.tuneLevel;
    part->m_PartRarity = fixed.rarity;
    roll.Add(part);
    InventoryBase::AddPart(EGameMode::UG, part);
  }
  // Coins and gems are announced as passed, so zero stays zero here.
  Announce(roll.Parts(), type, coins, gems);
  SyncInventory();
}

template <class Kind>
const Kind& KindOf(std::span<const Kind> kinds, ECrateType type) {
  // The type must have a row, as the result of the search is used without a check. RollCrate calls
  // this only from cases whose types are in the table in question.
  return *std::ranges::find(kinds, type, &Kind::type);
}

// The single way into the crates above. Each case settles what its zero amounts mean, whether the
// money is paid here or only announced, and whether the inventory is flagged for the cloud. Only
// the tournament crate reads `tier`.
void RollCrate(PartList& gain, ECrateType type, int coins, int gems, int tier) {
  using enum ECrateType;
  const auto base = [&](ECrateType kind) { BaseKindBox(KindOf<BaseKind>(kBaseKinds, kind), gain); };
  const auto underground = [&](ECrateType kind) { UGKindBox(KindOf<UGKind>(kUGKinds, kind), gain); };
  // A lambda and not a value, so that the random coins are drawn only by the cases that use them,
  // and after their parts.
  const auto rolledCoins = [coins](bool isUG) { return CrateBox::CalculateCoinGain(coins, isUG); };
  switch (type) {
    case Normal:
      return NormalBox(gain, coins, gems);
    case Super:
      return SuperBox(gain, coins, gems);
    case Championship:
      return ChampionshipBox(gain, coins, gems);
    case Tournament:
      return TournamentBox(gain, coins, gems, tier);
    case StoryBoss:
      // For this crate the coins argument carries the boss's number.
      return StoryBossBox(gain, coins);
    case Core:
    case Head:
    case Arm:
    case Leg:
      base(type);
      return Announce(gain, type, rolledCoins(false), gems);
    case Legendary:
    case Chip:
    case Weapon:
      base(type);
      Announce(gain, type, rolledCoins(false), gems);
      return SyncInventory();
    case MegaJumbo:
      base(type);
      PayAndAnnounce(gain, type, coins, gems);
      // The two giant base crates keep separate counters and achievements; their underground
      // counterparts are not counted.
      CountCrate(CPlayerData::m_GiantLegendaryCrateOpenAmount, EAchievementID::achievementGiantLegendaryCrate);
      return SyncInventory();
    case NormalJumbo:
      base(type);
      PayAndAnnounce(gain, type, coins, gems);
      return CountCrate(CPlayerData::m_GiantSuperCrateOpenAmount, EAchievementID::achievementGiantSuperCrate);
    case UGNormal:
      underground(type);
      return Announce(gain, type, rolledCoins(true), gems);
    case UGSuper: {
      constexpr int kLeastGems = 6, kGemsEnd = 15;
      underground(type);
      // With no gems asked for, the crate gives 6 to 14.
      return Announce(gain, type, rolledCoins(true), gems == 0 ? Random::IntBelow(kLeastGems, kGemsEnd) : gems);
    }
    case UGMini: {
      // Its coins are its own, whatever was asked for.
      constexpr int kLeast = 3, kEnd = 15, kCoinsPerStep = 500;
      underground(type);
      // Gives 3 to 14 steps of 500, so 1500 to 7000 coins.
      return Announce(gain, type, Random::IntBelow(kLeast, kEnd) * kCoinsPerStep, gems);
    }
    case UGLegendary:
    case UGMegaJumbo:
      underground(type);
      PayAndAnnounce(gain, type, coins, gems);
      return SyncInventory();
    case UGNormalJumbo:
      underground(type);
      return PayAndAnnounce(gain, type, coins, gems);
    case UGStartCrate:
      return UGStartBox(gain, coins);
    case SkyWardenIAP:
      return LicensedBox(type, kSkyWarden, gain, coins, gems);
    case BronzeOathIAP:
      return LicensedBox(type, kBronzeOath, gain, coins, gems);
    // These types give nothing. No Roll is built for them, so the list keeps the parts of the
    // crate before and no announcement is queued.
    case None:
    case Mega:
    case Ultra:
    case Ultimate:
    case Omega:
      return;
  }
}

/// Lends its list to the rolls of a level that has no rack.
PartList detachedGainList;

}  // namespace

// With several racks in the scene the first one found is used; with none, the reference is empty
// and callers must check it.
Ref<CrateBox> CrateBox::Instance() {
  const std::vector<Ref<CrateBox>> racks = Scene::FindAll<CrateBox>();
  return racks.empty() ? Ref<CrateBox>{} : racks.front();
}

// Works without a rack too: the parts reach the inventory and the announcement either way, and the
// rack only decides which list holds them.
void CrateBox::GetCrateContent(ECrateType crateType, int customCoinGain, int customGemGain, int customTier) {
  const Ref<CrateBox> rack = Instance();
  RollCrate(rack ? rack->m_PartGainList : detachedGainList, crateType, customCoinGain, customGemGain, customTier);
}

void CrateBox::EvaluateChampionshipBoxContent(int customCoinGain, int customGemGain) {
  GetCrateContent(ECrateType::Championship, customCoinGain, customGemGain, 1);
}

void CrateBox::EvaluateNormalBoxContent(int customCoinGain, int customGemGain) {
  GetCrateContent(ECrateType::Normal, customCoinGain, customGemGain, 1);
}

// Opens one owed crate for the reward and returns false if there is none. When the same reward is
// owed more than once, each call opens the first that is left.
bool CrateBox::OpenOwedCrate(ECrateReward reward) {
  std::vector<OwedCrate>& owed = CPlayerData::m_OwedCrates;
  const auto found = std::ranges::find(owed, reward, &OwedCrate::reward);
  if (found == owed.end()) return false;
  // Copied because erasing invalidates the iterator. The debt is removed before the crate is
  // rolled, so it is already gone when the parts are handed out.
  const OwedCrate crate = *found;
  owed.erase(found);
  GetCrateContent(crate.crate, crate.coins, crate.gems, 1);
  return true;
}

// Only looks; the debt stays until OpenOwedCrate removes it.
bool CrateBox::IsCrateOwed(ECrateReward reward) {
  return std::ranges::find(CPlayerData::m_OwedCrates, reward, &OwedCrate::reward) != CPlayerData::m_OwedCrates.end();
}

// Fills this rack's own list, which need not be the one that Instance would pick. The zeros leave
// coins and gems to the defaults of the crate type.
void CrateBox::RollCrateHere(ECrateType crateType) {
  RollCrate(m_PartGainList, crateType, 0, 0, 1);
}

// For a base crate with zero passed, at rank 6 with a base of 3456 and a bonus draw of 200, the
// factor is 5, the bonus 1000 and the sum 4456, which is cut to 4400.
int CrateBox::CalculateCoinGain(int customCoinGain, bool isUGMode) {
  constexpr int kBaseLow = 2000, kBaseEnd = 5000, kBonusLow = 100, kBonusEnd = 300, kMax = 30000, kStep = 100;
  constexpr int kReincarnatedFactor = 22, kUGLow = 5000, kUGEnd = 30000;
  // A given amount is passed on untouched, with no rounding and no cap.
  if (customCoinGain != 0) return customCoinGain;
  const int base = Random::IntBelow(kBaseLow, kBaseEnd);
  // At rank 1 the factor is 0 and there is no bonus. After a reincarnation the factor is fixed, so
  // the rank no longer matters.
  const int factor = CPlayerData::m_ReincarnationCount > 0 ? kReincarnatedFactor : CPlayerData::m_PlayerRank - 1;
  // The upper limit depends on the base, so that base and bonus together never exceed 30000.
  const int bonus = Clamp(Random::IntBelow(kBonusLow, kBonusEnd) * factor, 0, kMax - base);
  // Underground coins ignore the base and the bonus: 5000 to 29999, not rounded to hundreds. The
  // two draws above have been made by then all the same.
  if (isUGMode) return Random::IntBelow(kUGLow, kUGEnd);
  return kStep * ((base + bonus) / kStep);
}

}  // namespace clank
