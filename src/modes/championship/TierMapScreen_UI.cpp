/*
 * Draws the map of tiers as a strip of cards, bosses and weapon pictures, and plays the promotion
 * sequence on it. OpenScreen reads the player's rank, story progress and reincarnation count
 * afresh, while Update eases the strip towards the slider's target. A promotion runs from
 * PlayTierUpSequence through the timed TierUp to EvaluatePartsUnlocked, which finishes at once or
 * waits for the pop-up of new weapons to report back. Until then the player's rank still holds the
 * tier being left, so the code counts the new tier as rank + 1. Tiers count from 1 and card lists
 * from 0.
 */
#include "modes/championship/TierMapScreen_UI.h"

#include <utility>

#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/parts/UnlockPools.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Math.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiElement.h"
#include "frontend/sound/SoundManager.h"
#include "garage/widgets/StarUI.h"
#include "modes/championship/ChampionshipRules.h"
#include "modes/championship/ChampionshipScreen_UI.h"

namespace clank {
namespace {

constexpr int kBossCount = 6;
constexpr int kFinalBoss = 5;
constexpr int kStoryStepsPerBoss = 2;
constexpr float kLerpSpeed = 5;
constexpr float kDragWidth = 1100;
constexpr float kCloseButtonDelay = 0.5f;
constexpr float kArrowMoveTime = 1.5f;

bool IsReincarnated() {
  return CPlayerData::m_ReincarnationCount > 0;
}

// Each boss before the final one takes two story steps: boss 0 is beaten from story index 2, boss
// 4 from index 10. The final boss goes by the reincarnation flag instead.
bool IsBossBeaten(int boss) {
  if (boss == kFinalBoss) return GameInstance::m_CanReincarnate;
  return CPlayerData::m_CurrentStoryIndex >= kStoryStepsPerBoss * (boss + 1);
}

}  // namespace

PartList WeaponsUnlockedLeaving(int tier) {
  PartList parts;
  // The weapons of tier 1 are there from the start, not the prize of a promotion.
  if (tier < 1) return parts;
  // Leaving tier 3 gives what opens at tier 4. The pool's order is kept, since callers treat the
  // first part as the leading one.
  for (const EWeapon weapon : UnlockPools::WeaponsOpeningAt(tier + 1)) {
    parts.push_back(MakePart(EPartSlot::Weapon, static_cast<int>(weapon)));
  }
  return parts;
}

void TierMap_UI::Awake() {
  m_RankText = Find<Label>("rank");
  m_AnimatedArrow = Find("arrow");
  m_LockImage = Find("lock");
  m_UnockedImage = Find("unlocked");
  m_StarUI = Find("stars")->AddComponent<StarUI>();
  m_TierLockedAnimation = Find<UiClip>("opening");
}

// With the player at tier 4, cards 1 to 4 show as unlocked, card 4 also carries the arrow, and
// card 5 onwards stay locked.
void TierMap_UI::UpdateTierMapUI(int tier) {
  m_RankText->SetText(std::to_string(tier));
  m_StarUI->SetStarUIAmount(IsReincarnated() ? EGameMode::MASTERY : EGameMode::BASE, tier, 1, false);
  const int playerTier = CPlayerData::m_PlayerRank;
  ShowArrow(tier == playerTier);
  m_LockImage->SetActive(tier > playerTier);
  m_UnockedImage->SetActive(tier <= playerTier);
}

void TierMap_UI::PlayUnlock() {
  m_TierLockedAnimation->Play();
  m_LockImage->SetActive(false);
  m_UnockedImage->SetActive(true);
  ShowArrow(true);
}

void TierMap_UI::ShowArrow(bool isShown) {
  m_AnimatedArrow->SetActive(isShown);
}

void TierMapScreen_UI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_SliderGrp = Find("strip");
  m_CloseScreenButton = Find<Button>("back");
  m_CloseScreenButton->OnClick(this, &TierMapScreen_UI::CloseScreen);
  for (int boss = 0; boss < kBossCount; ++boss) {
    m_BossImageList.push_back(Find(fmt::format("boss{}", boss)));
    m_BossCrossList.push_back(Find(fmt::format("boss{}/cross", boss)));
  }
  // One place for each tier's card, empty where leaving the tier unlocks nothing.
  for (int tier = 1; tier <= CPlayerData::kTopRank; ++tier) {
    const bool hasWeapons = !WeaponsUnlockedLeaving(tier).empty();
    m_PartUnlockImageList.push_back(hasWeapons ? Find(fmt::format("weapon{}", tier)) : Ref<GameObject>{});
  }
  TouchArea& area = *Find<TouchArea>("map");
  area.OnBeginDrag(this, &TierMapScreen_UI::OnBeginDrag);
  area.OnDrag(this, &TierMapScreen_UI::OnDrag);
  ListenWhileEnabled(&TierMapScreen_UI::OnShowUnlockedPartScreenFinish);
  m_ScreenGroup->SetActive(false);
}

// The strip is moved here only while the screen is showing, so a new target set on a hidden screen
// has no visible effect until it opens.
void TierMapScreen_UI::Update() {
  if (!m_ScreenGroup->IsActive()) return;
  m_Slider.Ease(kLerpSpeed);
  PlaceStrip(m_Slider.m_Shown);
}

void TierMapScreen_UI::OpenScreen() {
  CEventManager::QueueEvent(CEventPlayer_OpenedScreen{EScreen::ChampTierMap});
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);

  m_Slider.m_Target = TierMapStartPosition(CPlayerData::m_PlayerRank);
  // The shown position starts 10 units off the target, which leaves Update a short glide to finish
  // after opening.
  m_Slider.m_Shown = m_Slider.m_Target + 10;
  PlaceStrip(m_Slider.m_Target);
  for (int index = 0; index < std::ssize(m_TierMapUIList); ++index) m_TierMapUIList[index]->UpdateTierMapUI(index + 1);
  // This has to follow the card updates, because they switch the arrow on at the player's tier and
  // MarkBosses may switch it off again.
  MarkBosses();
  for (int index = 0; index < std::ssize(m_PartUnlockImageList); ++index) {
    if (!m_PartUnlockImageList[index]) continue;
    // The index is the tier minus 1, so at rank 3 the pictures of tiers 1 and 2 are unlocked:
    // those the player has already left. After a reincarnation the weapons are owned whatever the
    // rank.
    const bool isUnlocked = index < CPlayerData::m_PlayerRank - 1 || IsReincarnated();
    m_PartUnlockImageList[index]->GetComponent<UiElement>()->Set("unlocked", isUnlocked);
  }
}

// Clears the marks first, so that a map opened again after progress was reset does not keep old
// crosses.
void TierMapScreen_UI::MarkBosses() {
  for (int boss = 0; boss < kBossCount; ++boss) {
    m_BossCrossList[boss]->SetActive(false);
    m_BossImageList[boss]->GetComponent<UiElement>()->Set("beaten", false);
  }
  const auto mark = [this](int boss) {
    m_BossCrossList[boss]->SetActive(true);
    m_BossImageList[boss]->GetComponent<UiElement>()->Set("beaten", true);
  };
  // The loop stops at the first boss not yet beaten. At story index 5 it marks bosses 0 and 1, and
  // stops at boss 2, which needs 6.
  for (int boss = 0; boss < kFinalBoss && IsBossBeaten(boss); ++boss) mark(boss);
  if (!IsBossBeaten(kFinalBoss)) return;
  mark(kFinalBoss);
  // With the final boss beaten, the arrow on the player's own card goes out. The range check
  // covers a rank that has no card in the list.
  const int card = CPlayerData::m_PlayerRank - 1;
  if (card >= 0 && card < std::ssize(m_TierMapUIList)) m_TierMapUIList[card]->ShowArrow(false);
}

// Brings the championship back, scrolled to the player's place, before this screen hides. The
// promotion sequence ends here too, after its prizes are collected.
void TierMapScreen_UI::CloseScreen() {
  if (m_MainUI) m_MainUI->OpenScreen(true);
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
}

// The back button is hidden for the whole sequence, so the player cannot leave through it before
// CollectPrizes has run. OnPressTierUpCloseScreenButton shows it again.
void TierMapScreen_UI::PlayTierUpSequence() {
  m_IsTierUp = true;
  m_CloseScreenButton->Node().SetActive(false);
  StartStep(TierUp());
}

TimedStep TierMapScreen_UI::TierUp() {
  co_await Wait(kCloseButtonDelay);
  // At rank 4 the arrow leaves card index 3 and card index 4, tier 5, plays its unlock. Each index
  // is checked on its own, so past the last card the arrow still goes out but nothing opens.
  const int card = CPlayerData::m_PlayerRank - 1;
  if (card >= 0 && card < std::ssize(m_TierMapUIList)) m_TierMapUIList[card]->ShowArrow(false);
  if (card + 1 >= 0 && card + 1 < std::ssize(m_TierMapUIList)) m_TierMapUIList[card + 1]->PlayUnlock();
  m_Slider.m_Target = TierMapStartPosition(CPlayerData::m_PlayerRank + 1);
  co_await Wait(kArrowMoveTime);
  EvaluatePartsUnlocked();
}

void TierMapScreen_UI::EvaluatePartsUnlocked() {
  // Reincarnated players get no weapon pop-up. With an empty list no finish event would be coming,
  // so the sequence is closed directly.
  PartList weapons = IsReincarnated() ? PartList{} : WeaponsUnlockedLeaving(CPlayerData::m_PlayerRank);
  if (weapons.empty()) return OnPressTierUpCloseScreenButton();
  // The leading weapon's index must be read before the list is moved into the event.
  GameInstance::m_CurrentWeaponUnlockedIndex = weapons.front()->ModelIndex();
  CEventManager::QueueEvent(CEventPlayer_ShowUnlockedPartScreen{std::move(weapons)});
}

void TierMapScreen_UI::OnShowUnlockedPartScreenFinish(const CEventPlayer_ShowUnlockedPartScreenFinish& /*event*/) {
  // The flag limits this to a promotion in progress. Without it, a pop-up finishing at another
  // time would collect prizes and close the map.
  if (m_IsTierUp) OnPressTierUpCloseScreenButton();
}

// The flag is cleared first, so a further finish event cannot collect twice. Prizes come before
// CloseScreen because that reopens the championship, which should already be on its next round.
void TierMapScreen_UI::OnPressTierUpCloseScreenButton() {
  m_IsTierUp = false;
  if (m_MainUI) m_MainUI->CollectPrizes();
  CloseScreen();
  m_CloseScreenButton->Node().SetActive(true);
}

void TierMapScreen_UI::OnBeginDrag() {
  m_Slider.BeginDrag(Input::PointerPosition().x);
}

void TierMapScreen_UI::OnDrag() {
  // Pointer movement is scaled by the screen's width against 1100 units: a screen 2200 wide gives
  // a factor of 2.
  m_Slider.Jump(m_Slider.DragBy(Input::PointerPosition().x, Screen::Width() / kDragWidth));
  PlaceStrip(m_Slider.m_Target);
}

void TierMapScreen_UI::PlaceStrip(float x) {
  m_SliderGrp->SetLocalPosition({x, m_SliderGrp->LocalPosition().y, 0});
}

}  // namespace clank
