/*
 * Checks that the profile and the inventory survive being written and read, and that damaged or
 * interrupted files do no harm. Fill and Describe walk over the saved fields by type, so a new
 * field of a known type is covered without a change to them. A load has two steps: CSaveLoad reads
 * the file, then PropagateLoadData hands it to the static game state; Reload does both. Most tests
 * start from the installed veteran profile, with 480 gems and 250,000 coins, and damage its text
 * or limit the size of files.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <random>
#include <ranges>
#include <set>

#include "backend/cloud/PlayFabSaveData.h"
#include "core/app/GameInstance.h"
#include "core/save/CSaveLoad.h"
#include "core/save/SaveFormat.h"
#include "engine/storage/DataDirectory.h"
#include "fixtures/Profiles.h"
#include "support/ExpectedErrors.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kMain = CSaveLoad::m_FileName;

// Recognises vectors but not strings, which have no emplace_back. A vector of bool counts as a
// list too, so Fill must ask for that type first.
template <class T>
constexpr bool kIsList = requires(T list) {
  list.emplace_back();
};
template <class T>
constexpr bool kIsPointer = requires {
  typename T::element_type;
};
template <class T>
constexpr bool kIsRecord = requires(T record) {
  record.Fields([](std::string_view, auto&) {});
};

/// Gives every value, however deep, one of its own.
template <class T>
void Fill(T& value, int& counter) {
  if constexpr (kIsRecord<T>) {
    value.Fields([&](std::string_view, auto& field) { Fill(field, counter); });
  } else if constexpr (kIsPointer<T>) {
    value = std::make_shared<typename T::element_type>();
    Fill(*value, counter);
  } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    // The items of this vector are proxy objects, to which a plain auto& cannot bind. The list
    // keeps its length here, while other lists get two items.
    for (auto&& flag : value) flag = ++counter % 2 == 0;
  } else if constexpr (kIsList<T>) {
    value.resize(2);
    for (auto& item : value) Fill(item, counter);
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Quotes, a backslash, a line break and letters of two bytes need care in JSON, and the
    // underscore separates values in the packed texts.
    value = fmt::format("\"Größe\",_\\\n{}", ++counter);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(++counter % kEnumCount<T>);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = ++counter % 2 == 0;
  } else {
    // A third has no exact binary form, so a loss of digits on the way through the file shows.
    // Whole-number types drop the fraction.
    value = static_cast<T>(++counter + 1.0 / 3);
  }
}

template <class T>
void Describe(const std::string& place, T& value, std::vector<std::string>& lines) {
  if constexpr (kIsRecord<T>) {
    value.Fields(
        [&](std::string_view name, auto& field) { Describe(fmt::format("{}.{}", place, name), field, lines); });
  } else if constexpr (kIsPointer<T>) {
    // A null pointer leaves no line, so a lost object shows as missing lines.
    if (value) Describe(place, *value, lines);
  } else if constexpr (kIsList<T>) {
    // The item is a copy because a vector of bool cannot hand out a reference to a bool.
    for (typename T::value_type item : value) Describe(place + "[]", item, lines);
  } else if constexpr (std::is_enum_v<T>) {
    lines.push_back(fmt::format("{} = {}", place, EnumName(value)));
  } else {
    lines.push_back(fmt::format("{} = {}", place, value));
  }
}

void FillProfile(int counter) {
  ForEachSavedField([&](std::string_view, auto& field) { Fill(field, counter); });
  for (const EGameMode mode : {EGameMode::BASE, EGameMode::UG}) {  // The garage finds each part by its kind.
    for (const InventoryShelf& shelf : kInventoryShelves) {
      for (const PartPtr& part : InventoryBase::GetInventoryList(mode).*shelf.parts) part->m_PartType = shelf.kind;
    }
  }
}

std::vector<std::string> DescribeProfile() {
  std::vector<std::string> lines;
  ForEachSavedField([&](std::string_view name, auto& field) { Describe(std::string(name), field, lines); });
  return lines;
}

void Reload() {
  // A failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_TRUE(CSaveLoad::Load());
  CGameData::PropagateLoadData();
}

void LoadVeteran() {
  InstallProfile("veteran");
  Reload();
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // If the text is not found, replace throws std::out_of_range. A pattern that no longer fits the
  // file thus fails the test instead of leaving the bytes undamaged.
  return text.replace(text.find(from), from.size(), to);
}

void LimitFileSize(rlim_t bytes) {
  // Only the soft limit is lowered. The hard limit stays infinite, so the process may raise the
  // soft one again.
  const rlimit limit{bytes, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

TEST(SaveFile, ListsEachOfItsFieldsOnce) {
  std::set<std::string_view> names;
  std::set<const void*> values;
  ForEachSavedField([&](std::string_view name, auto& field) {
    names.insert(name);
    values.insert(&field);
  });
  // A name used twice or a variable listed twice makes its set smaller than 167. A new field
  // changes both numbers.
  EXPECT_EQ(names.size(), 167u);
  EXPECT_EQ(values.size(), 167u);
}

TEST(SaveFile, EveryFieldSurvivesSaveAndLoad) {
  for (const int start : {0, 1}) {  // Each flag is tried both ways.
    FillProfile(start);
    // Without the finished tutorial the filled progress would not be saved at all.
    CPlayerData::m_HasFinishedTutorial = true;
    CGameData::instance->SaveGameData(false);
    const std::vector<std::string> saved = DescribeProfile();

    // The offset is odd, so flags get the opposite of their saved value, and one that is not
    // loaded stays wrong. The check below makes sure that the profile really changed.
    FillProfile(start + 10'001);
    ASSERT_NE(DescribeProfile(), saved);
    Reload();
    EXPECT_THAT(DescribeProfile(), testing::ContainerEq(saved));
    // The part on display must be the same object as the one in the robot, not a copy.
    EXPECT_EQ(CPlayerData::Core, CPlayerData::GetPlayerCurrentMachine(CPlayerData::m_CurrentGameMode).m_Core);
    EXPECT_FALSE(GameInstance::m_HasLoadingError);
  }
}

TEST(SaveFile, ValuesThatJsonCannotHoldDoNotSpoilTheFile) {
  LoadVeteran();
  // The name ends in the first half of a two-byte letter, which comes back as the replacement
  // character. NaN becomes 0, and the null part is left out of its list.
  CPlayerData::m_PlayerName = "Cut\xC3";
  CPlayerData::CrateTimePassed = std::numeric_limits<double>::quiet_NaN();
  CPlayerData::m_UGSpecialItemList = {nullptr, MakePart(EPartSlot::Head, 2)};
  CPlayerData::m_Machine1.m_Head = nullptr;
  CGameData::instance->SaveGameData(false);

  Reload();
  EXPECT_EQ(CPlayerData::m_PlayerName, "Cut\uFFFD");
  EXPECT_EQ(CPlayerData::CrateTimePassed, 0);
  EXPECT_EQ(CPlayerData::m_UGSpecialItemList.size(), 1u);
  EXPECT_EQ(CPlayerData::m_Machine1.m_Head, CPlayerData::Head);
}

TEST(SaveFile, AProfileOfAnEarlierVersionIsReadWithNothingHeldOrOwed) {
  // What each version added to the one before it.
  const std::vector<std::string_view> added[] = {
      {R"("m_HeldTransactions":["sim-1"],)", R"("m_GiftAccount":"someone",)", R"("m_GiftGemsPaid":0,)",
       R"("m_GiftCommandRun":0,)"},
      {R"("m_OwedCrates":[{"coins":25000,"crate":18,"gems":25,"reward":0}],)"}};
  for (const int version : {1, 2}) {
    SCOPED_TRACE(version);
    LoadVeteran();
    CPlayerData::m_HeldTransactions = {"sim-1"};
    CPlayerData::m_GiftAccount = "someone";
    CPlayerData::m_OwedCrates = {{ECrateReward::UGLeagueSeason, ECrateType::UGNormal, 25000, 25}};
    CGameData::instance->SaveGameData(false);
    std::string old = Replaced(*DataDirectory::Read(kMain), "\"version\":3", fmt::format("\"version\":{}", version));
    // Entry 0 holds what version 2 added and entry 1 what version 3 added. For version 1 both are
    // cut out, for version 2 only the owed crates, so the held transaction survives there.
    for (int later = version; later < 3; ++later) {
      for (const std::string_view field : added[later - 1]) {
        ASSERT_NE(old.find(field), std::string::npos) << field;
        old = Replaced(old, field, "");
      }
    }
    DataDirectory::Write(kMain, old);
    Reload();
    EXPECT_EQ(CPlayerData::m_HeldTransactions.empty(), version == 1);
    EXPECT_EQ(CPlayerData::m_GiftAccount, version == 1 ? "" : "someone");
    EXPECT_TRUE(CPlayerData::m_OwedCrates.empty());
    EXPECT_EQ(CPlayerData::m_GemAmount, 480);
  }
}

TEST(SaveFile, AnUnsoundFileIsRefusedWholeAndKeptAside) {
  InstallProfile("veteran");
  const std::string good = *DataDirectory::Read(kMain);
  // The thousands of brackets try whether deep nesting is refused without exhausting the stack.
  // 4800000000 is a valid number but larger than an int can hold, 2147483647. The file of the
  // inventory is sound in itself and refused for its kind.
  const std::pair<std::string, std::string> cases[] = {
      {"", "cut short"},
      {good.substr(0, good.size() - 1), "cut short"},
      {std::string(100'000, '['), "cut short"},
      {EncodeSave(*CInventorySaveData::instance), "another kind"},
      {Replaced(good, "\"version\":3", "\"version\":4"), "another version"},
      {Replaced(good, "\"m_Gem\"", "\"m_Gum\""), "m_Gem: it is missing"},
      {Replaced(good, "\"m_Gem\":480", "\"m_Gem\":\"480\""), "m_Gem: it is no number"},
      {Replaced(good, "\"m_Gem\":480", "\"m_Gem\":4800000000"), "m_Gem: it is out of range"},
      {Replaced(good, "\"m_PartFusedAmount\":0", "\"m_PartFusedAmount\":-1"), "out of range"},
      {Replaced(good, "\"m_ArmPartList\":[", "\"m_ArmPartList\":[null,"), "m_ArmPartList: it has a gap"}};

  for (const auto& [bytes, problem] : cases) {
    SCOPED_TRACE(problem);
    const ExpectedErrors log;
    DataDirectory::Write(kMain, bytes);
    EXPECT_FALSE(CSaveLoad::Load());
    // After a refusal the saved game must still be the live one and not a half-read object.
    EXPECT_EQ(CSaveLoad::m_SavedGame, CGameData::instance);
    EXPECT_THAT(log.warnings, Contains(HasSubstr(problem)));

    const std::string aside = std::string(kMain) + ".unreadable";
    EXPECT_FALSE(DataDirectory::Exists(kMain));
    EXPECT_EQ(DataDirectory::Read(aside), bytes);
    DataDirectory::Remove(aside);
  }
}

TEST(SaveFile, AValueOutOfItsRangeSetsTheFileAsideAndTheBackupIsPlayed) {
  // The search begins at the core list, so the first core loses its kind and the parts elsewhere
  // keep theirs.
  const auto noKind = [](std::string bytes) {
    constexpr std::string_view kCore = "\"m_PartType\":2";
    return bytes.replace(bytes.find(kCore, bytes.find("\"m_CorePartList\":[{")), kCore.size(), "\"m_PartType\":0");
  };
  const std::pair<std::function<std::string(std::string)>, std::string> cases[] = {
      {[](std::string bytes) { return Replaced(bytes, "\"m_Gem\":480", "\"m_Gem\":-100"); },
       "m_Gem: it is out of range"},
      {[](std::string bytes) { return Replaced(bytes, "\"m_Coin\":250000", "\"m_Coin\":-1"); },
       "m_Coin: it is out of range"},
      {noKind, "m_InventoryPartDataList: a part of kind None is among those of kind Core"}};
  InstallProfile("veteran");
  Launch();
  const std::vector<CEventPlayer_UpdateText>& texts = Heard<CEventPlayer_UpdateText>();
  for (const auto& [damage, problem] : cases) {
    SCOPED_TRACE(problem);
    InstallProfile("veteran");
    DataDirectory::Write(kMain, damage(*DataDirectory::Read(kMain)));
    // The defaults wipe what earlier loads left, so the 480 gems below can only come from the
    // backup.
    CPlayerData::CreateDefaultData();
    const ExpectedErrors log;
    // As at launch.
    EXPECT_FALSE(CSaveLoad::Load());
    ASSERT_TRUE(CSaveLoad::LoadBackup());
    CGameData::PropagateLoadData();
    RunFrames(1);

    EXPECT_THAT(log.warnings, Contains(HasSubstr(problem)));
    EXPECT_TRUE(DataDirectory::Exists(std::string(kMain) + ".unreadable"));
    EXPECT_EQ(CPlayerData::m_GemAmount, 480);
    EXPECT_EQ(CPlayerData::m_CoinAmount, 250'000);
    // The search runs backwards because earlier rounds have sent gem texts as well, and the last
    // one is what the player sees.
    const auto shown =
        std::ranges::find(texts | std::views::reverse, ETextType::Gem, &CEventPlayer_UpdateText::m_TextType);
    ASSERT_NE(shown, texts.rend());
    EXPECT_EQ(shown->m_Text, "480");
    for (const InventoryShelf& shelf : kInventoryShelves) {
      for (const PartPtr& part : InventoryBase::GetInventoryList(EGameMode::BASE).*shelf.parts) {
        EXPECT_EQ(part->m_PartType, shelf.kind);
      }
    }
    DataDirectory::Remove(std::string(kMain) + ".unreadable");
  }
}

TEST(SaveFile, AFullDiskLeavesTheOldProfile) {
  LoadVeteran();
  const rlim_t size = DataDirectory::Read(kMain)->size();
  // Going over the size limit sends this signal, which would end the process. When it is ignored,
  // the write fails with an error instead, much as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  for (const rlim_t room : {rlim_t{0}, rlim_t{1}, size / 2, size - 1}) {
    const ExpectedErrors log;
    CPlayerData::m_GemAmount = 999;
    LimitFileSize(room);
    CGameData::instance->SaveGameData(false);
    LimitFileSize(RLIM_INFINITY);
    EXPECT_THAT(log.warnings, Contains(HasSubstr(std::string(kMain))));
    Reload();
    EXPECT_EQ(CPlayerData::m_GemAmount, 480);
  }
}

TEST(SaveFile, DyingInMidWriteLeavesTheOldProfileAndTheNextSaveWorks) {
  LoadVeteran();
  CPlayerData::m_GemAmount = 999;
  // Runs in a child process, so the limits, the signal handling and the death do not reach the
  // test itself. The default handling must be restored, since the test before may have left the
  // signal ignored. The limit of 0 for core files keeps the planned crash from leaving one behind.
  const auto saveUntilKilled = [] {
    const rlimit noCore{};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    LimitFileSize(DataDirectory::Read(kMain)->size() / 2);
    CGameData::instance->SaveGameData(false);
  };
  EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
  Reload();
  EXPECT_EQ(CPlayerData::m_GemAmount, 480);

  CPlayerData::m_GemAmount = 7;
  // Whatever the killed process left behind must not get in the way of this save.
  CGameData::instance->SaveGameData(false);
  Reload();
  EXPECT_EQ(CPlayerData::m_GemAmount, 7);
}

TEST(SaveFile, AMutatedFileIsRefusedOrPlayable) {
  InstallProfile("veteran");
  const std::string good = *DataDirectory::Read(kMain);
  const std::string_view values[] = {"-1", "2147483647", "-2147483648", "99", "1e38", "null", "[]", "{}", "true"};
  std::mt19937 random(1);
  int accepted = 0;
  constexpr int kRounds = 400;
  for (int round = 0; round < kRounds; ++round) {
    std::string bytes = good;
    // Picks the first byte after a colon, that is, the start of a value. The random position lies
    // below the last colon, so a colon is found each time. The fixed seed repeats the same 400
    // files on each run.
    const std::size_t start = good.find(':', random() % good.rfind(':')) + 1;
    if (round % 4 == 0) {
      bytes[start] = static_cast<char>(random());
    } else {
      // The value is swapped up to the next comma or brace. If it is a list or an object, this
      // cuts it in the middle and the text may become invalid.
      bytes.replace(start, good.find_first_of(",}", start) - start, values[random() % std::size(values)]);
    }

    // A fresh object keeps values decoded in one round from hiding what is absent in the next.
    CSaveLoad::m_SavedGame = std::make_shared<CGameData>();
    try {
      DecodeSave(bytes, *CSaveLoad::m_SavedGame);
    } catch (const SaveFormatError&) {
      // This is the one exception a bad file may cause; another kind would leave the loop and fail
      // the test.
      continue;
    }
    ++accepted;
    CGameData::PropagateLoadData();
    ASSERT_FALSE(GameInstance::m_HasLoadingError);
    for (MachineStruct* robot : CPlayerData::kMachines) robot->GetMachineStat();
    for (const InventoryShelf& shelf : kInventoryShelves) {
      for (const PartPtr& part : InventoryBase::GetInventoryList(EGameMode::BASE).*shelf.parts) part->GetName();
    }
  }
  // More than 40 and fewer than 400 files must be accepted, which shows that both outcomes were
  // really tried.
  EXPECT_GT(accepted, kRounds / 10);
  EXPECT_LT(accepted, kRounds);
}

TEST(SaveFile, ProgressWithoutTheTutorialIsNotSaved) {
  CPlayerData::CreateDefaultData();
  // An unfinished tutorial goes with rank 2 and no reincarnation, so that state is saved. Rank 3
  // or a reincarnation without it is not, and the same rule holds for the inventory.
  const std::tuple<int, int, bool, bool> cases[] = {
      {3, 0, false, false}, {1, 1, false, false}, {2, 0, false, true}, {3, 1, true, true}};
  for (const auto& [rank, mastery, hasFinished, isSaved] : cases) {
    // Old files must go first, or they would pass for the result of this round.
    CSaveLoad::Delete();
    CSaveLoad::DeleteInventorySavedData();
    CPlayerData::m_PlayerRank = rank;
    CPlayerData::m_ReincarnationCount = mastery;
    CPlayerData::m_HasFinishedTutorial = hasFinished;
    CGameData::instance->SaveGameData(false);
    CInventorySaveData::SaveInventoryData();
    EXPECT_EQ(CSaveLoad::BetaSaveFileExists(), isSaved) << rank;
    EXPECT_EQ(CSaveLoad::LoadInventory(), isSaved) << rank;
  }
}

TEST(InventoryFile, RestoresPartsRobotsAndPaint) {
  LoadVeteran();
  CPlayerData::m_UGMachine2.m_LegColorTint = {0.25f, 0.5f, -1};
  PlayFabSaveData::SaveCloudData();
  // Memory is emptied in both places, so what is found below was read from the file.
  CPlayerData::CreateDefaultData();
  *CInventorySaveData::instance = {};

  ASSERT_TRUE(CSaveLoad::LoadInventory());
  CInventorySaveData::instance->LoadInventoryData();
  EXPECT_EQ(InventoryBase::m_InventoryPartDataList->m_WeaponPartList.size(), 5u);
  EXPECT_EQ(InventoryBase::m_UGInventoryPartDataList->m_HeadPartList.at(0)->m_HeadIndex, EHead::Ronin);
  EXPECT_EQ(CPlayerData::m_Machine3.m_Name, "Hornet");
  EXPECT_EQ(CPlayerData::m_UGMachine2.m_LWeapon->m_WeaponIndex, EWeapon::Flamethrower);
  EXPECT_EQ(CPlayerData::m_UGMachine2.m_LegColorTint, (ColorVector3{0.25f, 0.5f, -1}));
}

TEST(InventoryFile, MergesWithTheCloudTellingEmptyFromAbsent) {
  using Text = CInventorySaveData::Text;
  // An absent text differs from an empty one. Without force the local text wins even when empty,
  // and the cloud fills in only where it is absent. With force the cloud wins, but an empty cloud
  // text gives way to the local one if the local core list is present; the last two rows differ in
  // that.
  const struct {
    bool isForced;
    Text localCores, local, cloud, merged;
  } cases[] = {{false, "", "local", "cloud", "local"}, {false, "", "", "cloud", ""},
               {false, "", {}, "cloud", "cloud"},      {true, "", "local", "cloud", "cloud"},
               {true, "", "local", "", "local"},       {true, {}, "local", "", ""}};
  CPlayerData::CreateDefaultData();
  CInventorySaveData& record = *CInventorySaveData::instance;
  for (const auto& each : cases) {
    record = {};
    record.m_CorePartList = each.localCores;
    record.m_HeadPartList = record.m_WeaponPartList = "";
    record.m_MachineData1 = each.local;
    CSaveLoad::SaveInventory();
    ASSERT_TRUE(CSaveLoad::LoadInventory());

    record.m_IsForceLoadCloudData = each.isForced;
    // The local values are in the file by now. The record plays the cloud's part from here on, and
    // LoadInventoryData merges the two into it.
    record.m_MachineData1 = each.cloud;
    record.m_MachineColorData1 = "1_1_";
    record.LoadInventoryData();
    EXPECT_EQ(record.m_MachineData1, each.merged);
    // Texts that are empty or too short change nothing.
    EXPECT_EQ(CPlayerData::m_Machine1.m_Name, "Robo");
    EXPECT_EQ(CPlayerData::m_Machine1.Tints(), RobotTints{});
    EXPECT_EQ(InventoryBase::m_InventoryPartDataList->m_HeadPartList.size(), 1u);
  }
}

}  // namespace
}  // namespace clank::test
