/*
 * Shows the result of an underground fight in one of two groups, one for a league fight and one
 * for a title match. Each outcome call records what is needed and starts a timed step, which opens
 * the group after the wait; OpenScreen then starts a second step that brings the menu buttons
 * back. m_IsWin and m_IsTitleMatch carry the outcome across those waits, and nothing here sets
 * m_IsTitleMatch back. League gold is paid when the screen opens, a title reward already at the
 * call.
 */
#include "modes/results/UGEndScreenUI.h"

#include "battle/camera/CameraMovement.h"
#include "battle/match/CGameMode.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "modes/titles/UGTitleMatchScreen.h"
#include "modes/underground/UGRankingUI.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank {
namespace {

constexpr float kResultDelay = 4;
constexpr float kReturnButtonDelay = 1.5f;
constexpr int kRanksPerGoldStep = 10;
constexpr int kGoldStep = 3000;

}  // namespace

// Integer division puts ranks in blocks of ten: 1 to 10 pay 3000, 11 gives 10 / 10 * 3000 + 3000 =
// 6000, and 25 gives 9000.
int UGEndScreenUI::WinGoldFor(int rank) {
  return ((rank - 1) / kRanksPerGoldStep) * kGoldStep + kGoldStep;
}

void UGEndScreenUI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_TitleMatchScreenGroup = Find("titleMatchScreenGroup");
  m_WinText = Find("screenGroup/winText");
  m_LoseText = Find("screenGroup/loseText");
  m_TitleMatchWinText = Find("titleMatchScreenGroup/winText");
  m_TitleMatchLoseText = Find("titleMatchScreenGroup/loseText");
  m_BackToMainMenuButton = Find("screenGroup/mainMenu");
  m_TitleMatchBackToMainMenuButton = Find("titleMatchScreenGroup/mainMenu");
  m_BackButtonGrp = Find("titleMatchScreenGroup/backGroup");
  m_WinGoldAmountText = Find<Label>("winGold");
  m_TitleBeltGrp = Find("titleMatchScreenGroup/beltGroup");
  m_TitleBeltImage = Find<Image>("titleMatchScreenGroup/belt");
  m_BtmRewardGrp = Find("titleMatchScreenGroup/rewardGroup");
  m_RewardGoldAmount = Find<Label>("titleMatchScreenGroup/rewardGold");
  m_RewardGemAmount = Find<Label>("titleMatchScreenGroup/rewardGems");
  // Both groups have a menu button of their own, and both lead to the same handler.
  for (const Ref<GameObject>& button : {m_BackToMainMenuButton, m_TitleMatchBackToMainMenuButton}) {
    button->GetComponent<Button>()->OnClick(this, &UGEndScreenUI::BackToMainMenu);
  }
}

void UGEndScreenUI::Start() {
  m_ScreenGroup->SetActive(false);
  m_TitleMatchScreenGroup->SetActive(false);
  if (m_FireworkVFXGrp) m_FireworkVFXGrp->SetActive(false);
}

void UGEndScreenUI::OnWin() {
  m_IsWin = true;
  StartLeagueResult();
}

void UGEndScreenUI::OnLose() {
  m_IsWin = false;
  StartLeagueResult();
}

void UGEndScreenUI::StartLeagueResult() {
  // The battle changes the points right after this call, so the stars before the fight are taken now.
  m_RankingUI->UpdateRankText(UndergroundLeague::GetLeagueRanking(), -1);
  // Kept in members because ShowLeagueResult reads them only after its wait, when the battle has
  // moved on.
  m_CurrentStarAmount = UndergroundLeague::GetUGCurrentStarAmount(0);
  m_MaxStarAmount = UndergroundLeague::GetUGMaxStarAmount(0);
  m_UGRanking = UndergroundLeague::m_UGLeagueRank;
  StartStep(ShowLeagueResult());
}

TimedStep UGEndScreenUI::ShowLeagueResult() {
  co_await Wait(kResultDelay);
  OpenScreen();
  m_RankingUI->m_LerpLeaderboardText = true;
  if (m_IsWin) {
    m_RankingUI->m_IsWin = true;
    m_RankingUI->AddUGRankingStarUI(m_CurrentStarAmount, m_MaxStarAmount, 1, m_UGRanking);
    ShowFireworks();
    m_WinText->SetActive(true);
    m_LoseText->SetActive(false);
    // The win button decides the payment: without it neither the label nor the coin event is
    // reached.
    if (m_WinButton) {
      m_WinButton->SetActive(true);
      if (m_LoseButton) m_LoseButton->SetActive(false);
      // The rank is read again after the wait, so the gold follows the rank as it is now, while
      // the star widget got the one recorded before.
      m_WinGoldAmount = WinGoldFor(UndergroundLeague::m_UGLeagueRank);
      m_WinGoldAmountText->SetText("+" + FormatThousands(m_WinGoldAmount));
      CEventManager::QueueEvent(CEventPlayer_AddCoin{m_WinGoldAmount});
    }
    co_return;
  }
  m_RankingUI->m_IsWin = false;
  m_RankingUI->RemoveUGRankingStarUI(m_CurrentStarAmount, m_MaxStarAmount, 1, m_UGRanking);
  m_WinText->SetActive(false);
  m_LoseText->SetActive(true);
  if (m_WinButton) m_WinButton->SetActive(false);
  if (m_LoseButton) m_LoseButton->SetActive(true);
}

void UGEndScreenUI::OnTitleMatchWin(int matchIndex) {
  m_IsTitleMatch = true;
  m_IsWin = true;
  // Paid whatever the server makes of the fight.
  const int level = CPlayerData::m_TitleMatchRankingIndex + 1;
  const int gold = m_DefCoinRewardPerLevel * level;
  const int gems = m_DefGemRewardPerLevel * level;
  m_RewardGoldAmount->SetText(std::to_string(gold));
  m_RewardGemAmount->SetText(std::to_string(gems));
  CEventManager::QueueEvent(CEventPlayer_AddCoin{gold});
  CEventManager::QueueEvent(CEventPlayer_AddGem{gems});
  // An index outside the title names leaves the belt picture as it was; the reward is already
  // queued by then.
  if (matchIndex >= 0 && matchIndex < static_cast<int>(kTitleNameTerms.size())) {
    m_TitleBeltImage->SetPicture(BeltPicture(matchIndex));
  }
  m_TitleBeltGrp->SetActive(true);
  m_BtmRewardGrp->SetActive(true);
  StartStep(ShowTitleResult());
}

void UGEndScreenUI::OnTitleMatchLose(int /*matchIndex*/) {
  m_IsTitleMatch = true;
  m_IsWin = false;
  m_TitleBeltGrp->SetActive(false);
  m_BtmRewardGrp->SetActive(false);
  StartStep(ShowTitleResult());
}

TimedStep UGEndScreenUI::ShowTitleResult() {
  co_await Wait(kResultDelay);
  OpenScreen();
  if (m_IsWin) ShowFireworks();
  m_TitleMatchWinText->SetActive(m_IsWin);
  m_TitleMatchLoseText->SetActive(!m_IsWin);
  m_TitleBeltImage->Node().SetActive(m_IsWin);
}

void UGEndScreenUI::OpenScreen() {
  // The menu buttons are hidden before a group appears, so a player tapping at the end of the
  // fight does not skip the result. ShowReturnButtons shows them 1.5 seconds later.
  m_BackToMainMenuButton->SetActive(false);
  m_TitleMatchBackToMainMenuButton->SetActive(false);
  m_BackButtonGrp->SetActive(false);
  if (m_IsTitleMatch) {
    m_TitleMatchScreenGroup->SetActive(true);
    // A lost title match gets this group at once, without the delay of the menu buttons.
    if (!m_IsWin) m_BackButtonGrp->SetActive(true);
  } else {
    m_ScreenGroup->SetActive(true);
  }
  StartStep(ShowReturnButtons());
}

TimedStep UGEndScreenUI::ShowReturnButtons() {
  co_await Wait(kReturnButtonDelay);
  m_BackToMainMenuButton->SetActive(true);
  m_TitleMatchBackToMainMenuButton->SetActive(true);
}

void UGEndScreenUI::ShowFireworks() {
  if (!m_FireworkVFXGrp) return;
  Vec3 place = m_FireworkVFXGrp->Position();
  // Only x follows the camera; height and depth stay as the level placed them.
  if (const auto& camera = CGameMode::Instance()->m_Camera) place.x = camera->Node().Position().x;
  m_FireworkVFXGrp->SetPosition(place);
  m_FireworkVFXGrp->SetActive(true);
}

void UGEndScreenUI::BackToMainMenu() {
  // The exchange lets the first press through and drops later ones, so the scene change is asked
  // for once.
  if (std::exchange(m_IsLeaving, true)) return;
  if (!m_IsTitleMatch) UndergroundLeague::GetRandomUGLeaguePlayerRobotData(true);
  SoundManager::PlayAudio("SFX_UIChime");
  CGameMode::Instance()->BackToMainMenu();
}

void UGEndScreenUI::CloseScreen() {
  m_ScreenGroup->SetActive(false);
}

}  // namespace clank
