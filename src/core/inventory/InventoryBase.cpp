/*
 * Holds the player's unequipped parts, one inventory for UG and one for the other modes, and
 * applies changes to them. Adding or removing a part finds its list by the part's own kind, edits
 * it, then has GameInstance evaluate that shelf's mark from the new size. Loading installs an
 * inventory and adds starter parts when neither a robot nor the core list has a core. The
 * profile's robots must therefore be in place before LoadPartData runs, or a player whose only
 * cores are mounted gets a second starter set.
 */
#include "core/inventory/InventoryBase.h"

#include <algorithm>

#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "core/services/AchievementReports.h"
#include "core/services/EffectSounds.h"

namespace clank {
namespace {

struct Starter {
  EPartSlot kind;
  int model;
};

constexpr Starter kStarters[] = {
    {EPartSlot::Weapon, static_cast<int>(EWeapon::Ball)}, {EPartSlot::Core, static_cast<int>(ECore::Medium)},
    {EPartSlot::Head, static_cast<int>(EHead::Medium)},   {EPartSlot::Arm, static_cast<int>(EArm::Medium)},
    {EPartSlot::Leg, static_cast<int>(ELeg::Medium)},     {EPartSlot::Chip, static_cast<int>(EChip::LeftPunch)},
};

struct FuseGoal {
  int fuses;
  EAchievementID achievement;
};

constexpr FuseGoal kFuseGoals[] = {
    {50, EAchievementID::achievementFusionApprentice},
    {300, EAchievementID::achievementFusionPro},
    {1000, EAchievementID::achievementFusionMaster},
};

constexpr std::string_view kWorkshopSound = "SFX_EquipPart2";

bool HasRobotWithCore(EGameMode gameMode) {
  if (gameMode == EGameMode::UG)
    return CPlayerData::m_UGMachine1.HasCore() || CPlayerData::m_UGMachine2.HasCore() ||
           CPlayerData::m_UGMachine3.HasCore();
  return gameMode == EGameMode::BASE &&
         (CPlayerData::m_Machine1.HasCore() || CPlayerData::m_Machine2.HasCore() || CPlayerData::m_Machine3.HasCore());
}

// Callers get here only after ListFor has found a list for the kind, so ShelfIndex does not give
// -1.
void MarkChanged(const PartList& parts, EPartSlot kind, EGameMode gameMode) {
  GameInstance::EvaluateInventoryEmptyMark(static_cast<int>(parts.size()), ShelfIndex(kind), gameMode);
}

}  // namespace

void InventoryBase::Awake() {
  LoadPartTables();
  LoadPresetRobots();
}

InventoryBase::InventoryPtr& InventoryBase::GetInventoryListRef(EGameMode gameMode) {
  return gameMode == EGameMode::UG ? m_UGInventoryPartDataList : m_InventoryPartDataList;
}

void InventoryBase::LoadPartData(EGameMode gameMode, InventoryPtr partList) {
  // GetInventoryList dereferences this pointer, so a null argument has to become an empty
  // inventory.
  GetInventoryListRef(gameMode) = partList ? std::move(partList) : std::make_shared<InventoryPartData>();
  CreateDefaultInventoryPartIfEmpty(gameMode);
}

void InventoryBase::CreateDefaultInventoryPartIfEmpty(EGameMode gameMode) {
  InventoryPartData& inventory = GetInventoryList(gameMode);
  // Only cores count: with spare arms but no core at all, the player still receives the whole
  // starter set.
  if (HasRobotWithCore(gameMode) || !inventory.m_CorePartList.empty()) return;
  for (const Starter& starter : kStarters) {
    const PartPtr part = MakePart(starter.kind, starter.model);
    // MakePart leaves zero stars and the BASE mode, so both are set here. The part goes straight
    // into its list, without a mark or a card.
    part->m_StarsAmount = 1;
    part->m_GameMode = gameMode;
    inventory.ListFor(starter.kind)->push_back(part);
  }
}

void InventoryBase::ConvertAllBasePartToMasteryPart() {
  for (const InventoryShelf& shelf : kInventoryShelves) {
    for (const PartPtr& part : GetInventoryList(EGameMode::BASE).*shelf.parts) part->m_GameMode = EGameMode::MASTERY;
  }
}

void InventoryBase::AddPart(EGameMode gameMode, PartPtr part) {
  if (PartList* parts = GetInventoryList(gameMode).ListFor(part->m_PartType)) {
    parts->push_back(part);
    MarkChanged(*parts, part->m_PartType, gameMode);
  }
  AddToInventoryUI(gameMode, part);
}

void InventoryBase::RemovePart(EGameMode gameMode, PartPtr part) {
  PartList* parts = GetInventoryList(gameMode).ListFor(part->m_PartType);
  if (!parts) return;
  // Compares pointers, not contents, so of two parts with equal stats only the one passed in goes.
  if (const auto found = std::ranges::find(*parts, part); found != parts->end()) parts->erase(found);
  MarkChanged(*parts, part->m_PartType, gameMode);
}

void InventoryBase::SalvagePart(EGameMode gameMode, PartPtr destroyedPart, bool playSound) {
  if (playSound) Service<EffectSounds>::Get().PlayAudio(kWorkshopSound);
  RemovePart(gameMode, std::move(destroyedPart));
}

void InventoryBase::UpgradePart(EGameMode gameMode, PartPtr upgradePart, PartPtr destroyedPart) {
  const int fuses = ++CPlayerData::m_PartFusedAmount;
  for (const FuseGoal& goal : kFuseGoals) {
    // At 320 fuses the first two goals are reported, each with 320, and they are reported again on
    // every later fuse.
    if (fuses >= goal.fuses) Service<AchievementReports>::Get().UpdateAchievement(goal.achievement, fuses);
  }
  Service<EffectSounds>::Get().PlayAudio(kWorkshopSound);
  // The first 0 makes AddEXP work the gain out from the consumed part's values. They are read
  // before the pointer is moved into RemovePart, which leaves it empty.
  upgradePart->AddEXP(0, destroyedPart->m_PartGrade, destroyedPart->m_Level, destroyedPart->m_GameMode,
                      destroyedPart->m_Exp);
  RemovePart(gameMode, std::move(destroyedPart));
  // The upgraded part may be mounted on the current robot, whose totals would otherwise stay at
  // the old level.
  CalculateAllRobotStat(gameMode);
}

void InventoryBase::SortAllPart(EGameMode mode) {
  for (const InventoryShelf& shelf : kInventoryShelves) SortParts(GetInventoryList(mode).*shelf.parts);
}

void InventoryBase::InitMainUI(EGameMode gameMode, Ref<InventoryScreen> mainUI) {
  if (gameMode == EGameMode::BASE) m_BaseMainUI = mainUI;
  if (gameMode == EGameMode::UG) m_UGMainUI = mainUI;
}

void InventoryBase::AddToInventoryUI(EGameMode gameMode, const PartPtr& part) {
  // Mastery falls to the base screen, matching the choice in GetInventoryListRef.
  const Ref<InventoryScreen>& screen = gameMode == EGameMode::UG ? m_UGMainUI : m_BaseMainUI;
  if (screen) screen->AddToPartInventoryUI(part);
}

}  // namespace clank
