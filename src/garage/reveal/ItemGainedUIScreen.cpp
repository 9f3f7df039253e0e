/*
 * Takes crates in as events and reveals them one after another. CUI_OpenWeaponGainedUI counts the
 * parts, queues the payout and puts the crate in m_Crates; ShowCrate presents the front one. A tap
 * opens it, ScreenClosed steps m_NextItem through its items, and OnPressCollectAll leads to the
 * summary, from its button or after the last item. CloseTotalPartGroup removes the crate and
 * starts the next. The front crate must stay in the queue until then, since the steps between read
 * their items from it.
 */
#include "garage/reveal/ItemGainedUIScreen.h"

#include <algorithm>

#include "core/app/GameInstance.h"
#include "core/assets/CrateImage_ScriptableObject.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/achievements/AchievementManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Random.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"

namespace clank {
namespace {

constexpr float kGiant = 1.25f;

// How a crate type is named and how wide its picture is drawn. Rows that give no width keep 1, and
// the giant ones are stretched to 1.25.
struct CrateLook {
  ECrateType type;
  const char* term;
  float width = 1;
};

constexpr CrateLook kCrateLooks[] = {
    {ECrateType::Normal, Term("Normal Crate")},
    {ECrateType::Super, Term("Super Crate")},
    {ECrateType::Core, Term("Core Crate")},
    {ECrateType::Weapon, Term("Weapon Crate")},
    {ECrateType::Chip, Term("Chip Crate")},
    {ECrateType::Tournament, Term("Tournament Crate")},
    {ECrateType::Legendary, Term("Legendary Crate")},
    {ECrateType::MegaJumbo, Term("Super Giant Crate"), kGiant},
    {ECrateType::NormalJumbo, Term("Giant Crate"), kGiant},
    {ECrateType::UGNormal, Term("Underground Crate")},
    {ECrateType::UGSuper, Term("Super Underground Crate")},
    {ECrateType::UGLegendary, Term("Underground Legendary Crate")},
    {ECrateType::UGMini, Term("Underground Mini Crate")},
    {ECrateType::UGMegaJumbo, Term("Underground Super Giant Crate"), kGiant},
    {ECrateType::UGNormalJumbo, Term("Underground Giant Crate"), kGiant},
    {ECrateType::SkyWardenIAP, Term("Sky Warden")},
    {ECrateType::BronzeOathIAP, Term("Bronze Oath")},
};

constexpr std::pair<EAchievementID, int> kCollectorGoals[] = {{EAchievementID::achievementStarterCollector, 50},
                                                              {EAchievementID::achievementVeteranCollector, 300},
                                                              {EAchievementID::achievementMasterCollector, 1000}};

constexpr std::array kItemSounds{"SFX_GetPart1", "SFX_GetPart2", "SFX_GetPart3"};

void CountParts(std::size_t count) {
  std::uint16_t& collected = CPlayerData::m_PartCollectedAmount;
  collected = static_cast<std::uint16_t>(collected + count);
  // A goal already reached is reported anew with the running total. Going from 290 to 302 parts
  // reports 302 for the goals of 50 and 300, but not for 1000.
  for (const auto& [achievement, goal] : kCollectorGoals) {
    if (collected >= goal) AchievementManager::UpdateAchievement(achievement, collected);
  }
}

// Marks a reveal as running or over; the main menu flag is the inverse of the other two.
void SetOpeningCrate(bool isOpening) {
  GameInstance::m_IsOpeningCrate = isOpening;
  GameInstance::m_StopCoinGemTextLerp = isOpening;
  GameInstance::m_MainMenuIsActive = !isOpening;
}

}  // namespace

void ItemGainedUIScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_CrateGrp = Find("openCrate");
  m_UIGroup = Find("nextItem");
  m_CollectAllButton = Find("collectAll");
  m_TotalPartGroup = Find("summary");
  m_CloseControls = Find("closeArea");
  // The big card uses the long tuning form, the tiles of the summary the short one.
  m_Card = DisplayTotalPartUI::AddTo(*m_UIGroup, true);
  m_DisplayTotalPartGroup = Find("tiles")->AddComponent<DisplayTotalPartGroup>();

  Find<TouchArea>("openCrate")->OnClick(this, &ItemGainedUIScreen::OnOpenCrateButtonPress);
  Find<TouchArea>("nextItem")->OnClick(this, &ItemGainedUIScreen::ScreenClosed);
  Find<Button>("collectAll")->OnClick(this, &ItemGainedUIScreen::OnPressCollectAll);
  Find<TouchArea>("closeArea")->OnClick(this, &ItemGainedUIScreen::CloseTotalPartGroup);
  Find<Button>("collect")->OnClick(this, &ItemGainedUIScreen::CloseTotalPartGroup);
  ListenWhileEnabled(&ItemGainedUIScreen::CUI_OpenWeaponGainedUI);
}

// A level change in the middle of a reveal must not leave later crates waiting for its end.
void ItemGainedUIScreen::OnDestroy() {
  if (!m_Crates.empty()) GameInstance::m_IsOpeningCrate = GameInstance::m_StopCoinGemTextLerp = false;
}

void ItemGainedUIScreen::CUI_OpenWeaponGainedUI(const CEventUI_OpenWeaponGainedUI& event) {
  Crate crate{event.m_CrateType, {}};
  for (const PartPtr& part : event.m_PartGainList) crate.items.push_back({.part = part});
  // Parts count as collected on arrival, even if the crate still has to wait its turn.
  CountParts(event.m_PartGainList.size());
  // An amount of zero gets neither a payout event nor an item.
  if (event.m_CoinAmountGained > 0) {
    CEventManager::QueueEvent(CEventPlayer_AddCoin{event.m_CoinAmountGained});
    crate.items.push_back({.amount = event.m_CoinAmountGained});
  }
  if (event.m_GemAmountGained > 0) {
    CEventManager::QueueEvent(CEventPlayer_AddGem{event.m_GemAmountGained});
    crate.items.push_back({.amount = event.m_GemAmountGained, .isGem = true});
  }
  m_Crates.push_back(std::move(crate));
  // A size of 1 means that no other crate is on the screen. Otherwise CloseTotalPartGroup shows
  // this one when its turn comes.
  if (m_Crates.size() == 1) ShowCrate();
}

void ItemGainedUIScreen::ShowCrate() {
  SoundManager::PlayAudio("SFX_DamageHit");
  SetOpeningCrate(true);
  m_NextItem = 0;
  m_TotalPartGroup->SetActive(false);
  m_CrateGrp->SetActive(true);
  m_ScreenGroup->SetActive(true);

  // Finds the row by its type. A type without a row is simply called "Crate".
  const auto* const look = std::ranges::find(kCrateLooks, m_Crates.front().type, &CrateLook::type);
  if (look == std::end(kCrateLooks)) {
    Find<Label>("crateName")->SetText("Crate");
    return;
  }
  Find<Label>("crateName")->SetTerm(look->term);
  Image& picture = *Find<Image>("crateImage");
  picture.SetPicture(CrateImage_ScriptableObject::GetCrateSprite(look->type));
  // Set for normal widths too, so that a giant crate's stretch does not carry over to the next
  // listed one.
  picture.Node().SetLocalScale({look->width, 1, 1});
}

void ItemGainedUIScreen::OnOpenCrateButtonPress() {
  m_CrateGrp->SetActive(false);
  m_CollectAllButton->SetActive(true);
  // The tap that opens the crate also shows its first item.
  ScreenClosed();
}

void ItemGainedUIScreen::ScreenClosed() {
  const std::vector<GainedItem>& items = m_Crates.front().items;
  // With 3 items, the first three calls show items 0, 1 and 2, and the fourth opens the summary.
  // An empty crate goes there straight away.
  m_NextItem < items.size() ? DisplayItemGained(items[m_NextItem++]) : OnPressCollectAll();
}

void ItemGainedUIScreen::DisplayItemGained(const GainedItem& item) const {
  SoundManager::PlayAudio(kItemSounds[Random::IntBelow(0, kItemSounds.size())]);
  m_UIGroup->SetActive(false);  // So that the card pops in anew.
  m_UIGroup->SetActive(true);
  m_Card->Display(item);
  Find("stats")->SetActive(item.part != nullptr);
  if (item.part) {
    Find<Label>("itemName")->SetText(item.part->GetName());
    DisplayStats(*item.part);
  } else {
    Find<Label>("itemName")->SetTerm(item.isGem ? Term("Gem") : Term("Gold"));
  }
}

void ItemGainedUIScreen::DisplayStats(const BasePartDataStruct& part) const {
  // Sets both text and visibility of a row for each part, since the card is reused and a row
  // hidden for one part may be needed for the next.
  const auto show = [this](const char* name, bool isShown, std::string text) {
    Label& label = *Find("stats")->Find<Label>(name);
    label.Node().SetActive(isShown);
    label.SetText(std::move(text));
  };
  const EPartSlot kind = part.m_PartType;
  const bool isWeapon = kind == EPartSlot::Weapon;
  const bool isShield =
      isWeapon && (part.GetWeaponType() == EWeaponType::Shield || part.GetWeaponType() == EWeaponType::ENShield);
  // A head shows health and chip slots, a chip just energy, a shield its shield power and energy,
  // another weapon attack and energy, and the remaining kinds health and energy.
  show("health", !isWeapon && kind != EPartSlot::Chip, FormatThousands(part.GetHPTotal()));
  show("attack", isWeapon && !isShield, FormatThousands(part.GetAtkPowerTotalBasedOnWeight(0)));
  show("shield", isShield, FormatThousands(part.GetShieldPowerTotalBasedOnWeight()));
  show("energy", kind != EPartSlot::Head, std::to_string(part.GetEnergyTotal(true)));
  show("chipSlots", kind == EPartSlot::Head, std::to_string(part.GetChipSlotAmount()));
}

void ItemGainedUIScreen::OnPressCollectAll() {
  const std::vector<GainedItem>& items = m_Crates.front().items;
  m_UIGroup->SetActive(false);
  m_CollectAllButton->SetActive(false);
  m_TotalPartGroup->SetActive(true);
  // The summary lists all items of the crate, also those already seen one by one.
  m_DisplayTotalPartGroup->Display(items);
  // 12 items give a wait of 1.2 seconds, while the last tile's delay is 1.1, so the close controls
  // appear after that tile has begun to pop in.
  StartStep(DelayShowCloseButtons(static_cast<float>(items.size()) * DisplayTotalPartGroup::kSecondsPerTile));
}

TimedStep ItemGainedUIScreen::DelayShowCloseButtons(float seconds) {
  m_CloseControls->SetActive(false);
  co_await Wait(seconds);
  m_CloseControls->SetActive(true);
}

void ItemGainedUIScreen::CloseTotalPartGroup() {
  // Cleared after each crate; ShowCrate sets the flags again if another is waiting.
  SetOpeningCrate(false);
  ClosePopup(m_ScreenGroup);
  // Queued once per crate, not once for the whole queue.
  CEventManager::QueueEvent(CEventPlayer_FinishedGetCrateItem{});
  m_DisplayTotalPartGroup->Reset();
  // ShowCrate reads the front of the queue, so the finished crate has to be gone before it runs.
  m_Crates.pop_front();
  if (!m_Crates.empty()) ShowCrate();
}

}  // namespace clank
