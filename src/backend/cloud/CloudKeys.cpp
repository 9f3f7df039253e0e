/*
 * Builds the table that ties cloud keys to the profile: for a key, how its value is written as
 * text, checked and read back, and which marks decide whether it is sent. Always and InRecord make
 * plain keys, and wrappers such as Counted, NeverEmpty and WhenLoadedSet take a key and return it
 * with one part changed, so they can be nested. CloudBatches builds the table once, on its first
 * call. Its keys hold references and pointers to live game data, so that data must stay where it
 * is for as long as the table is used.
 */
#include "backend/cloud/CloudKeys.h"

#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/ECrateType.h"
#include "core/profile/CPlayerData.h"
#include "core/records/ProfileRecords.h"
#include "core/save/CInventorySaveData.h"
#include "engine/base/Format.h"
#include "modes/global/GlobalPoints.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank {
namespace {

using Profile = CPlayerData;
using RecordText = CInventorySaveData::Text CInventorySaveData::*;

constexpr int kWeaponListCap = 200;
constexpr int kPartListCap = 100;
// Also the index at which the underground robots begin: the base robots take 0 to 2 in the shared
// arrays, the underground ones 3 to 5.
constexpr std::size_t kRobotsPerMode = 3;

// FromText and Problem must know the same types and spellings as this function. A type that is not
// bool, int or double is treated as a list of numbers or enumerators.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, int>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, double>) {
    // Fifteen significant digits keep rounding noise out of the text: 0.1 + 0.2 is written as
    // "0.3". The last bits of a double may therefore differ after a round trip.
    return fmt::format("{:.15g}", value);
  } else {
    std::vector<int> numbers;
    for (const auto item : value) numbers.push_back(static_cast<int>(item));
    return ProfileRecords::ConvertIntListToString(numbers);
  }
}

// Never reports a failure: a text that cannot be parsed gives false or 0. Problem has to be asked
// first wherever the difference matters.
template <class T>
T FromText(const std::string& text) {
  if constexpr (std::is_same_v<T, bool>) {
    return text == "True";
  } else if constexpr (std::is_same_v<T, int>) {
    return ParseInt(text).value_or(0);
  } else if constexpr (std::is_same_v<T, double>) {
    return ParseDouble(text).value_or(0);
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    return ProfileRecords::ConvertStringToIntList(text);
  } else {
    using Model = typename T::value_type;
    T models;
    for (const int number : FromText<std::vector<int>>(text)) {
      // An unknown number becomes None and is not dropped, so the list keeps its length and the
      // later elements their places.
      models.push_back(EnumFromInt<Model>(number).value_or(Model::None));
    }
    return models;
  }
}

// Called once ParseInt has refused the text, to tell a number that is too big from one that is
// malformed. "99999999999" has only digits and parses as a double, so it is out of range; "12abc"
// fails the test of its characters, and a lone "-" passes that but is no double.
std::string NotWhole(std::string_view text) {
  const std::string_view digits = Trim(text);
  const bool isOnlyDigits = !digits.empty() && digits.find_first_not_of("+-0123456789") == std::string_view::npos;
  if (isOnlyDigits && ParseDouble(digits)) return fmt::format("{} is out of range", digits);
  return fmt::format("\"{}\" is no whole number", text);
}

std::string UnknownMember(int number) {
  return fmt::format("{} is unknown to this version of the game", number);
}

// The element check for lists of plain numbers, where no value is ruled out.
std::string Anything(int /*number*/) {
  return "";
}

std::string NotNegative(int number) {
  return number < 0 ? fmt::format("{} is below 0", number) : "";
}

template <class E>
std::string MemberOf(int number) {
  return EnumFromInt<E>(number) ? "" : UnknownMember(number);
}

/// Why FromText could not read the text whole.
template <class T>
std::string Problem(const std::string& text) {
  // The branches mirror those of FromText and use the same parsers, so a type added there needs
  // its branch here too.
  if constexpr (std::is_same_v<T, bool>) {
    return text == "True" || text == "False" ? "" : fmt::format("\"{}\" is neither True nor False", text);
  } else if constexpr (std::is_same_v<T, int>) {
    return ParseInt(text) ? "" : NotWhole(text);
  } else if constexpr (std::is_same_v<T, double>) {
    return ParseDouble(text) ? "" : fmt::format("\"{}\" is no number", text);
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    return ProfileRecords::CheckIntList(text, Anything);
  } else {
    // FromText would quietly turn an unknown number into None, so it has to be refused here,
    // before the list is read.
    return ProfileRecords::CheckIntList(text, MemberOf<typename T::value_type>);
  }
}

// The range is tested only on a number that could be parsed, so `checkValue` never sees a made-up
// 0.
std::string IntProblem(const std::string& text, std::string (*checkValue)(int)) {
  const std::optional<int> number = ParseInt(text);
  return number ? checkValue(*number) : NotWhole(text);
}

// The functions hold a reference to the field and use its value at the time of the call, so the
// field must outlive the table. Without a dirty mark the key goes into each upload that is sent,
// unless its text is empty.
template <class T>
CloudKey Always(std::string name, T& field) {
  return {std::move(name), [&field] { return ToText(field); }, Problem<T>,
          [&field](const std::string& text) { field = FromText<T>(text); }};
}

/// A count or an amount, which cannot fall below 0.
CloudKey Counted(CloudKey key) {
  // Replaces only the check, so a dirty mark or a special read stays. "-1" would pass Problem<int>
  // and is refused here.
  key.check = [](const std::string& text) { return IntProblem(text, NotNegative); };
  return key;
}

/// A list whose every element passes `checkValue`.
CloudKey EachElement(CloudKey key, std::string (*checkValue)(int)) {
  key.check = [checkValue](const std::string& text) { return ProfileRecords::CheckIntList(text, checkValue); };
  return key;
}

// The enumerator serves twice: its name is the cloud key, and its number is the place of the mark
// in m_IsDataDirtyList. Renaming one would therefore leave the values saved under the old name
// unread.
template <class T>
CloudKey Marked(DataDirty mark, T& field) {
  CloudKey key = Always(std::string(EnumName(mark)), field);
  key.dirtyMark = &GameInstance::m_IsDataDirtyList.at(static_cast<std::size_t>(mark));
  return key;
}

// An empty text then counts towards the problems that can stop an upload, unless the key has an
// empty mark that is set.
CloudKey NeverEmpty(CloudKey key) {
  key.whenEmpty = CloudKey::EWhenEmpty::Problem;
  return key;
}

/// Has `effect` follow the loading of a flag that is set.
CloudKey WhenLoadedSet(CloudKey flag, void (*effect)()) {
  // The old function is copied into the capture before the member is replaced; calling flag.read
  // from inside would call this lambda again without end. The value is stored first, so the effect
  // already sees the loaded flag.
  flag.read = [read = flag.read, effect](const std::string& text) {
    read(text);
    if (FromText<bool>(text)) effect();
  };
  return flag;
}

/// The event caps the amount and tells the labels.
template <class SetEvent>
CloudKey Balance(std::string name, int& amount) {
  CloudKey key = Counted(Always(std::move(name), amount));
  // Only queues the event, so the amount need not have changed yet when read returns. Writing goes
  // straight to the field.
  key.read = [](const std::string& text) { CEventManager::QueueEvent(SetEvent{FromText<int>(text)}); };
  return key;
}

// Follows m_GlobalRankPlayerData anew at each call. Always would bind to the object that the
// pointer held when the table was built.
CloudKey GlobalWinCount() {
  return Counted(
      {"GlobalWinCount", [] { return ToText(GlobalPoints::m_GlobalRankPlayerData->winCount); }, Problem<int>,
       [](const std::string& text) { GlobalPoints::m_GlobalRankPlayerData->winCount = FromText<int>(text); }});
}

// Writing has a side effect: the new text is put into the inventory record as well as returned,
// which is how SaveInventoryFile gets its texts. Reading only stores the text in the record and
// builds no parts or robots from it.
CloudKey InRecord(std::string name, RecordText field, const std::function<std::string()>& build,
                  std::function<std::string(const std::string&)> check) {
  // The reference is taken once, while the table is built, so the record's instance must exist
  // before the first call of CloudBatches and must not be replaced afterwards.
  CInventorySaveData::Text& text = *CInventorySaveData::instance.*field;
  return {std::move(name), [&text, build] { return text.emplace(build()); }, std::move(check),
          [&text](const std::string& loaded) { text = loaded; }};
}

CloudBatch PartLists(EGameMode mode) {
  const bool isUnderground = mode == EGameMode::UG;
  auto& emptyMarks = isUnderground ? GameInstance::m_IsUGInventoryEmptyList : GameInstance::m_IsBaseInventoryEmptyList;
  CloudBatch batch{CloudBatch::EKind::PartLists};
  for (std::size_t i = 0; i < kInventoryShelves.size(); ++i) {
    const InventoryShelf shelf = kInventoryShelves[i];
    // Captures the mode and a copy of the shelf, not the list, so the inventory is looked up
    // afresh at each write.
    const auto build = [mode, shelf] {
      const int cap = shelf.kind == EPartSlot::Weapon ? kWeaponListCap : kPartListCap;
      return ProfileRecords::GenerateInventoryPartString(InventoryBase::GetInventoryList(mode).*shelf.parts, cap);
    };
    // The saved lists hold the base shelves first and the underground ones after them, in the same
    // order: underground shelf 1 is entry kInventoryShelves.size() + 1.
    const RecordText field = kSavedPartLists[isUnderground ? kInventoryShelves.size() + i : i].text;
    const auto check = [kind = shelf.kind](const std::string& text) {
      return ProfileRecords::CheckPartList(text, kind);
    };
    batch.keys.push_back(NeverEmpty(InRecord(PartListCloudKey(mode, shelf.kind), field, build, check)));
    // The empty marks follow the order of kInventoryShelves, so a new shelf needs its mark at the
    // same index.
    batch.keys.back().emptyMark = &emptyMarks[i];
  }
  if (isUnderground) batch.keys.front().dirtyMark = &GameInstance::m_IsUGInventoryDirtyList.front();
  return batch;
}

// A robot has two keys, one for its parts and one for its colors. With "m_UGMachine" and first =
// 3, number 1 gives i = 3 and the keys "m_UGMachineData1" and "m_UGMachineColorData1"; number 3
// gives i = 5.
CloudBatch Robots(std::string_view prefix, std::size_t first) {
  CloudBatch batch{CloudBatch::EKind::Robots};
  for (std::size_t number = 1; number <= kRobotsPerMode; ++number) {
    const std::size_t i = first + number - 1;
    batch.keys.push_back(InRecord(
        fmt::format("{}Data{}", prefix, number), kSavedRobots[i].parts,
        [i] { return ProfileRecords::ConvertMachineToString(*Profile::kMachines[i]); },
        [](const std::string& text) { return ProfileRecords::CheckMachine(text); }));
    // Parts and colors have separate marks, so a robot that was only repainted sends its colors
    // alone.
    batch.keys.back().dirtyMark = &GameInstance::m_IsRobotDirtyList[i];
    batch.keys.push_back(InRecord(
        fmt::format("{}ColorData{}", prefix, number), kSavedRobots[i].colors,
        [i] { return ProfileRecords::ConvertMachineColorToString(*Profile::kMachines[i]); },
        [](const std::string& text) { return ProfileRecords::CheckMachineColor(text); }));
    batch.keys.back().dirtyMark = &GameInstance::m_IsRobotColorDirtyList[i];
  }
  return batch;
}

// Wraps the call with its season, since WhenLoadedSet takes a plain function without arguments.
void FetchLeagueStanding() {
  UndergroundLeague::GetUGLeagueEloLeaderboardAroundPlayer(UndergroundLeague::kCurrentSeason);
}

// As in the three batches up to Wealth and the two after it, kind keeps its default, Profile, so
// these keys are sent even when the inventory is held back.
CloudBatch Offers() {
  return {.keys = {
              WhenLoadedSet(Marked(DataDirty::m_HasUnlockedUGMode, Profile::m_HasUnlockedUGMode), FetchLeagueStanding),
              Counted(Always("m_UGQuickFightAmount", Profile::m_UGQuickFightAmount)),
              Always("UGQuickFightCostResetTimePassed", Profile::UGQuickFightCostResetTimePassed),
              Marked(DataDirty::m_LastUGLeagueLeaderboardVersion, Profile::m_LastUGLeagueLeaderboardVersion),
              Marked(DataDirty::m_Warhulk1Purchased, Profile::m_Warhulk1Purchased),
              Marked(DataDirty::m_Warhulk2Purchased, Profile::m_Warhulk2Purchased),
              Marked(DataDirty::m_Warhulk3Purchased, Profile::m_Warhulk3Purchased),
              WhenLoadedSet(Always("m_HasRatedGame", Profile::m_HasRatedGame), Profile::SetHasRatedGame),
              Always("VendorItemResetTimePassed", Profile::VendorItemResetTimePassed),
          }};
}

// The lists of unlocked parts are not NeverEmpty: an empty one is just left out and does not make
// the profile look damaged.
CloudBatch Unlocks() {
  return {.keys = {
              Counted(Always("m_HighestUGLeagueRankReached", Profile::m_HighestUGLeagueRankReached)),
              Counted(Always("m_CollectedSpectrePartsAmount", Profile::m_CollectedSpectrePartsAmount)),
              Always("m_UGModeStayCurrentIndex", Profile::m_UGModeStayCurrentIndex),
              Always("m_UGModeUnlockAge", Profile::m_UGModeUnlockAge),
              Counted(Always("m_UGWinStreak", Profile::m_UGWinStreak)),
              Always("m_ShownFreeInstantCratePromo", Profile::m_ShownFreeInstantCratePromo),
              Marked(DataDirty::m_RemoveAdsSubscribed, Profile::m_RemoveAdsSubscribed),
              Marked(DataDirty::m_UnlockedPartListHead, Profile::m_UnlockedPartListHead),
              Marked(DataDirty::m_UnlockedPartListCore, Profile::m_UnlockedPartListCore),
              Marked(DataDirty::m_UnlockedPartListArm, Profile::m_UnlockedPartListArm),
              Marked(DataDirty::m_UnlockedPartListLeg, Profile::m_UnlockedPartListLeg),
              Marked(DataDirty::m_UnlockedPartListWeapon, Profile::m_UnlockedPartListWeapon),
              Marked(DataDirty::m_UnlockedPartListChip, Profile::m_UnlockedPartListChip),
          }};
}

// The three lists count as problems when empty, the skill points even while their mark is clear,
// because the upload tests for a missing text before it looks at the mark. A crate number that
// ECrateType does not know makes the whole save unacceptable.
CloudBatch Wealth() {
  return {.keys = {
              NeverEmpty(EachElement(Always("CrateIndexList", Profile::m_CrateIndexList), MemberOf<ECrateType>)),
              NeverEmpty(EachElement(Always("UGCrateIndexList", Profile::m_UGCrateIndexList), MemberOf<ECrateType>)),
              NeverEmpty(EachElement(Marked(DataDirty::m_SkillPoint, Profile::m_SkillPoint), NotNegative)),
              Balance<CEventPlayer_SetCoin>("CoinAmount", Profile::m_CoinAmount),
              Balance<CEventPlayer_SetGem>("GemAmount", Profile::m_GemAmount),
              Counted(Always("m_TotalWatchAdCount", Profile::m_TotalWatchAdCount)),
              Counted(Always("m_TotalIAPInitCount", Profile::m_TotalIAPInitCount)),
              Counted(Always("m_TotalIAPPurchaseCount", Profile::m_TotalIAPPurchaseCount)),
              Counted(Always("m_TutorialIndex", Profile::m_TutorialIndex)),
          }};
}

// The story index and the win count may not be below 0. The other indexes and the times are
// checked only for being numbers, so a negative one passes.
CloudBatch Progress() {
  return {.keys = {
              Counted(Always("m_CurrentStoryIndex", Profile::m_CurrentStoryIndex)),
              Always("m_LastGlobalLeaderboardVersion", Profile::m_LastGlobalLeaderboardVersion),
              GlobalWinCount(),
              Always("CrateTimePassed", Profile::CrateTimePassed),
              Always("UGCrateTimePassed", Profile::UGCrateTimePassed),
              Always("m_ActivatedCrateIndex", Profile::m_ActivatedCrateIndex),
              Always("m_ActivatedUGCrateIndex", Profile::m_ActivatedUGCrateIndex),
              Always("FreeCrateTimePassed", Profile::FreeCrateTimePassed),
              Always("m_CurrentSelectedMachineIndex", Profile::m_CurrentSelectedMachineIndex),
              Always("m_TotalGameOpenTime", Profile::m_TotalGameOpenTime),
          }};
}

// The tutorial flag carries no mark and so goes along with each profile upload, as other devices
// compare it. For the skill resets, Counted changes only the check and the mark from Marked stays
// in force.
CloudBatch Flags() {
  return {.keys = {
              Always(kTutorialCloudKey, Profile::m_HasFinishedTutorial),
              Always("m_HasActivatedCrateTimer", Profile::m_HasActivatedCrateTimer),
              Always("m_HasActivatedUGCrateTimer", Profile::m_HasActivatedUGCrateTimer),
              Marked(DataDirty::m_InstantCratePurchased, Profile::m_InstantCratePurchased),
              Always("m_ClaimedNewsletterGemReward", Profile::m_ClaimedNewsletterGemReward),
              Always("m_SubscribedEmail", Profile::m_SubscribedEmail),
              Marked(DataDirty::m_HasWinCurrentStoryBoss, Profile::m_HasWinCurrentStoryBoss),
              Marked(DataDirty::m_IsManualControlMode, Profile::m_IsManualControlMode),
              Marked(DataDirty::m_HasFusedPart, Profile::m_HasFusedPart),
              Counted(Marked(DataDirty::m_SkillResetAmount, Profile::m_SkillResetAmount)),
          }};
}

}  // namespace

// The base mode has no prefix, so its weapons are under "WeaponPartList".
std::string PartListCloudKey(EGameMode mode, EPartSlot kind) {
  return fmt::format("{}{}PartList", mode == EGameMode::UG ? "UG" : "", EnumName(kind));
}

// The two part lists must stay in front, base first: the upload's report takes batches 0 and 1 for
// them. The upload also matches its collected values to these batches by index.
const std::vector<CloudBatch>& CloudBatches() {
  static const std::vector<CloudBatch> kBatches{PartLists(EGameMode::BASE),
                                                PartLists(EGameMode::UG),
                                                Offers(),
                                                Unlocks(),
                                                Wealth(),
                                                Progress(),
                                                Flags(),
                                                Robots("m_Machine", 0),
                                                Robots("m_UGMachine", kRobotsPerMode)};
  return kBatches;
}

std::string CloudSaveProblem(const std::map<std::string, std::string>& cloud) {
  const auto problemOf = [&cloud](const std::string& name, const auto& check) -> std::string {
    const auto value = cloud.find(name);
    // A key that is absent or empty is no problem, since uploads leave out unchanged and empty
    // values.
    if (value == cloud.end() || value->second.empty()) return "";
    const std::string problem = check(value->second);
    return problem.empty() ? "" : fmt::format("{}: {}", name, problem);
  };
  // The total time is in none of the batches and so needs its own check.
  std::string problem =
      problemOf(kTotalTimeCloudKey, [](const std::string& text) { return IntProblem(text, NotNegative); });
  for (const CloudBatch& batch : CloudBatches()) {
    for (const CloudKey& key : batch.keys) {
      // Only the first problem is kept; after it the loops run on without checking. A "GemAmount"
      // of "-5" gives "GemAmount: -5 is below 0".
      if (problem.empty()) problem = problemOf(key.name, key.check);
    }
  }
  return problem;
}

// Taken from the same table as the upload, so a key added to a batch is also removed when the
// cloud save is cleared.
std::vector<std::string> AllCloudKeyNames() {
  std::vector<std::string> names{kTotalTimeCloudKey};
  for (const CloudBatch& batch : CloudBatches()) {
    for (const CloudKey& key : batch.keys) names.push_back(key.name);
  }
  return names;
}

}  // namespace clank
