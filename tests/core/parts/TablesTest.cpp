/*
 * Checks the shipped tables for parts and preset robots, both how they are read and whether their
 * contents hold together. Damaged copies laid over the real files must raise errors that name file
 * and row. The rest works on the intact tables: builds and presets must have enough energy, and
 * the unlock text of each part must agree with what the game hands out. For that the last test
 * moves one kind of progress at a time and asks IsAvailable.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include "core/app/GameInstance.h"
#include "core/generation/CPartGenerator.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/PartFixture.h"
#include "core/parts/UnlockPools.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"
#include "modes/championship/Championship.h"
#include "modes/titles/TitleMatches.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank::test {
namespace {

using testing::HasSubstr;

TEST(Tables, AMistakeNamesItsFileAndRow) {
  // In the order of loading, because a table that has been read once is kept.
  const struct {
    std::string file, pattern, replacement, error;
  } cases[] = {
      {"parts/Weapons", R"("weight": \d+)", R"("weight": 26)", "None.weight"},
      {"parts/Weapons", R"("Katana": \{)", R"("Sabre": {)", R"(Sabre: row 4 must be "Katana")"},
      {"parts/Weapons", R"("shot")", R"("shoot")", "Laser"},
      {"parts/Cores", R"("hp": 0)", R"("hp": 5)", "None: every number must be 0"},
      {"parts/Chips", R"(,\s*"Drumming": \{[^}]*\})", "", R"(top level: the row "Drumming" is missing)"},
      {"robots/Tournament", R"("tier": \d+)", R"("tier": 24)", "[0].tier"},
      {"robots/Bosses", R"(\{[^}]*\},)", "", "top level"},
  };
  const TemporaryDirectory overlay;
  Content::Overlay(overlay.Path());
  for (const auto& c : cases) {
    const std::string file = "tables/" + c.file + ".json";
    const std::filesystem::path copy = overlay.Path() + "/" + file;
    std::filesystem::create_directories(copy.parent_path());
    // Only the first match is altered, so the mistake sits in a known row: the first weight
    // belongs to None, the first tier to entry 0. The text is read while no copy lies in the
    // overlay, so the mistakes of earlier cases do not pile up.
    ASSERT_TRUE(ReplaceFile(copy, std::regex_replace(Content::ReadText(file), std::regex(c.pattern), c.replacement,
                                                     std::regex_constants::format_first_only)));
    const auto load = [] {
      PartTables::LoadPartTables();
      PresetRobots::LoadPresetRobots();
    };
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(file + ": " + c.error)));
    // Without its damaged copy the table loads in the next case, which lets loading get as far as
    // the table that comes after it.
    std::filesystem::remove(copy);
  }
}

TEST(Tables, TheTutorialsBuildsWork) {
  MachineStruct robot;
  robot.m_Core = Part(ECore::Medium);
  robot.m_Head = Part(EHead::Medium);
  robot.m_Arm = Part(EArm::Medium);
  robot.m_Leg = Part(ELeg::Medium);
  robot.m_LWeapon = Part(EWeapon::Ball);
  robot.m_Chip = Part(EChip::LeftPunch);
  robot.m_LShoulderWeapon = robot.m_RShoulderWeapon = Part(EWeapon::Laser);
  EXPECT_GE(robot.GetEnergyTotal(), 0);
  EXPECT_GE(robot.m_Head->GetChipSlotAmount(), 1);
  robot.m_Core = Part(ECore::Light);
  EXPECT_GE(robot.GetEnergyTotal(), 0);
  EXPECT_EQ(robot.m_LShoulderWeapon->GetDamageType(), EDamageType::EnergyWeapon);
}

TEST(Tables, PresetsAreRobotsThatAPlayerCouldPower) {
  for (auto* presets : {&PresetRobots::m_CustomMachineData, &PresetRobots::m_BossCustomMachineData,
                        &PresetRobots::m_BossMasteryCustomMachineData}) {
    for (const CustomMachineData& preset : presets->Rows()) {
      MachineStruct robot;
      // The preset's name is printed on failure, because the loop alone would not tell which robot
      // lacks energy.
      EXPECT_GE(CPartGenerator::CreateCustomMachine(robot, preset).GetEnergyTotal(), 0) << preset.m_Name;
    }
  }
}

/// Whether the model can be had: from a crate, or announced as earned.
bool IsAvailable(EPartSlot kind, int model) {
  // Parts announced in an earlier call would otherwise still be listed and count as earned now.
  GameInstance::m_PartsToBeUnlocked.clear();
  GameInstance::EvaluatePartsToBeUnlocked();
  const auto isEarned = [&](const PartPtr& part) { return part->m_PartType == kind && part->ModelIndex() == model; };
  const auto holds = [model]<class Model>(const std::vector<Model>& pool) {
    return std::ranges::count(pool, static_cast<Model>(model)) > 0;
  };
  if (std::ranges::any_of(GameInstance::m_PartsToBeUnlocked, isEarned)) return true;
  if (kind == EPartSlot::Weapon) return holds(UnlockPools::EvaluateUnlockedWeapon(EGameMode::BASE));
  if (kind == EPartSlot::Chip) return holds(UnlockPools::EvaluateUnlockedChip(EGameMode::BASE));
  // Kinds other than weapons and chips are looked up in the head pool by model number, so this
  // relies on their models being unlocked alike.
  return holds(UnlockPools::EvaluateUnlockedHead(EGameMode::BASE));
}

TEST(Tables, UnlockTextsTellTheTruth) {
  GameInstance::Instance();
  CPlayerData::m_HasFinishedTutorial = CPlayerData::m_HasUnlockedUGMode = true;
  // Maps the wording of an unlock text to the progress it speaks of, with 555 standing where the
  // goal is shown. The setters turn a goal into the game's own count: boss 3 means story index 6,
  // and the legend rank is 51, one above 50.
  const std::map<std::string_view, void (*)(int)> progress{
      {"Reach championship tier 555", [](int tier) { Championship::m_ChampionshipTier = tier; }},
      {"Beat story boss 555", [](int boss) { CPlayerData::m_CurrentStoryIndex = 2 * boss; }},
      {"Reincarnate 555 times", [](int times) { CPlayerData::m_ReincarnationCount = times; }},
      {"Reincarnate once", [](int times) { CPlayerData::m_ReincarnationCount = times; }},
      {"Reach underground league rank 555", [](int rank) { CPlayerData::m_HighestUGLeagueRankReached = rank; }},
      {"Reach the legend rank of the underground league",
       [](int is) { CPlayerData::m_HighestUGLeagueRankReached = 50 + is; }},
      {"Defend an underground title 555 times",
       [](int times) { TitleMatches::m_UGTitleMatchLocalDefAmountList = {times}; }},
      {"Buy 555 or more special parts from the underground vendor",
       [](int parts) { CPlayerData::m_CollectedSpectrePartsAmount = parts; }},
      {"Comes with the Sky Warden pack", [](int has) { CPlayerData::m_Warhulk1Purchased = has != 0; }},
      {"Comes with the Bronze Oath pack", [](int has) { CPlayerData::m_Warhulk2Purchased = has != 0; }},
  };
  for (const InventoryShelf& shelf : kInventoryShelves) {
    for (int model = 1; !MakePart(shelf.kind, model)->IsEmptyPart(); ++model) {
      const PartRow& row = *PartTables::RowOf(*MakePart(shelf.kind, model));
      // A description is the wording and, after an underscore, its goal: "Reach championship tier
      // 555_4" would give the goal 4. Without a second piece the goal is 1.
      const std::vector<std::string_view> text = Split(row.m_UnlockDescription, '_');
      const auto rule = progress.find(text[0]);
      if (rule == progress.end()) {
        // Text without a rule must tell the plain truth: the part is available exactly if it says
        // that crates hold it from the start.
        EXPECT_EQ(IsAvailable(shelf.kind, model), text[0] == "Found in crates from the start") << row.m_Name;
        continue;
      }
      const int goal = text.size() > 1 ? ParseInt(text[1]).value() : 1;
      // The goal itself must unlock the part, while one less and nothing at all must not. The 0
      // comes last because the progress is static: it takes back what this row unlocked before the
      // next row is tried.
      for (const int reached : {goal, goal - 1, 0}) {
        rule->second(reached);
        EXPECT_EQ(IsAvailable(shelf.kind, model), reached == goal) << row.m_Name;
      }
    }
  }
}

}  // namespace
}  // namespace clank::test
