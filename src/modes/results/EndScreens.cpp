/*
 * Shows how a fight ended, hands out coins and leads the player onwards. The banner and the two
 * championship screens serve title fights, while WinScreenUI serves quick fights and the defeat of
 * a boss. Rewards are queued when the result comes in, and the screens follow after a pause, so
 * the numbers that count up or down later are for show. Leaving goes mostly through CGameMode,
 * which knows how to restart a level or return to the menu.
 */
#include "modes/results/EndScreens.h"

#include <algorithm>

#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/fights/FightTypes.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/ads/InterstitialAdListener.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/quickfight/FightClub.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank {

void ResultBanner::Awake() {
  Find("screenGroup")->SetActive(false);
  Find<Button>("continue")->OnClick(this, &ResultBanner::Leave);
}

// Prepares the look and the button before the group becomes visible.
void ResultBanner::Show(bool isWin, bool hasWayOut) {
  Node().GetComponent<UiElement>()->Set("won", isWin);
  Find("continue")->SetActive(hasWayOut);
  Find("screenGroup")->SetActive(true);
}

void ResultBanner::Leave() {
  // Disabled first, so that a second press cannot ask for the menu again.
  Find<Button>("continue")->SetInteractable(false);
  CGameMode::Instance()->BackToMainMenu();
}

void ChampionshipWinScreenUI::OnWin() {
  StartStep(ShowAfterWin());
}

// Runs a second after the win and ends silently if the fight is not part of a series. The banner
// comes without its button, as the streak screen leads on from there.
TimedStep ChampionshipWinScreenUI::ShowAfterWin() {
  co_await Wait(1);
  if (!FightTypes::Current().series) co_return;
  Show(true, false);
  InterstitialAdListener::ForceShowAd();
}

namespace {

constexpr int kCoinsPerWin = 500;
constexpr int kMostPoints = 1000;
constexpr int kPointsPerTier = 50;
constexpr int kTiersOfAFullCount = 9;
constexpr float kCountStep = 0.03f;
constexpr float kInstantWinDelay = 3;
constexpr float kSkippedDelay = 0.5f;
constexpr float kSeriesDelay = 3;

}  // namespace

void ChampionshipWinStreakScreenUI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_InstantWinScreenGroup = Find("instantWinGroup");
  m_WinStreakBonusText = Find<Label>("bonus");
  m_WinStreakText = Find<Label>("wins");
  m_WinCountText = Find<Label>("total");
  m_GoldAmountText = Find<Label>("seriesCoins");
  m_ScreenGroup->SetActive(false);
  m_InstantWinScreenGroup->SetActive(false);
  // Through the battle, which then readies the next series. With nothing to count, the instant promotion's group
  // only goes back.
  for (const char* button : {"collectSeries", "instantWinGroup/continue"}) {
    // Both buttons go to the battle and not to CloseScreen directly, so the countdown does not
    // begin until CloseScreen is called.
    Find<Button>(button)->OnClick(this,
                                  [] { CGameMode::Instance()->OnPressChampionshipEndWinStreakScreenCloseButton(); });
  }
  ListenWhileEnabled(&ChampionshipWinStreakScreenUI::OnGameDataFinishLoaded);
}

void ChampionshipWinStreakScreenUI::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {}

// An instant win shows only its own group and pays nothing here, because it returns before the
// counts and the coins are set.
void ChampionshipWinStreakScreenUI::OpenScreen(int winStreakBonus, int championshipWinStreak, int currentTotalwinCount,
                                               bool skipInstantly, bool isInstantWin) {
  if (isInstantWin) {
    StartStep(ShowInstantWin());
    return;
  }
  m_WinStreakBonus = winStreakBonus;
  m_ChampionshipWinStreak = championshipWinStreak;
  m_CurrentTotalwinCount = currentTotalwinCount;
  // Worked out from the full streak before Update counts it down: 7 wins pay 3,500. The bonus adds
  // points to the count but no coins.
  m_GoldRewardAmount = championshipWinStreak * kCoinsPerWin;
  m_GoldAmountText->SetText("+" + FormatThousands(m_GoldRewardAmount));
  CEventManager::QueueEvent(CEventPlayer_AddCoin{m_GoldRewardAmount});
  const bool countsInFull = CPlayerData::m_PlayerRank > kTiersOfAFullCount || CPlayerData::m_ReincarnationCount > 0;
  // The ceiling for the running total: rank 5 gives 250 and rank 9 gives 450. From rank 10, or
  // after any reincarnation, it is 1,000.
  m_MaxPoint = countsInFull ? kMostPoints : CPlayerData::m_PlayerRank * kPointsPerTier;
  StartStep(ShowSeries(skipInstantly ? kSkippedDelay : kSeriesDelay));
}

TimedStep ChampionshipWinStreakScreenUI::ShowInstantWin() {
  co_await Wait(kInstantWinDelay);
  SoundManager::PlayAudio("SFX_UIChime4");
  m_InstantWinScreenGroup->SetActive(true);
  m_IsClosingScreen = false;
}

TimedStep ChampionshipWinStreakScreenUI::ShowSeries(float delay) {
  co_await Wait(delay);
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  m_IsClosingScreen = false;
  ShowNumbers();
}

// Does not hide the screen. It locks both buttons and sets the flag that lets Update count the
// points and then leave. Once leaving has begun, another call does nothing.
void ChampionshipWinStreakScreenUI::CloseScreen() {
  if (m_IsLeaving) return;
  SoundManager::PlayAudio("SFX_UIChime3");
  for (const char* button : {"collectSeries", "instantWinGroup/continue"}) Find<Button>(button)->SetInteractable(false);
  m_IsClosingScreen = true;
}

// Counts in two phases, first the streak and then the bonus, one point each 0.03 seconds or at the
// first frame after that. With a streak of 3, a bonus of 2 and a total of 10, five steps bring the
// total to 15, ceiling permitting.
void ChampionshipWinStreakScreenUI::Update() {
  if (!m_IsClosingScreen || m_FinishAddBonus) return;
  // Tested ahead of the timer, so with both counts at zero the first frame already goes on to
  // leave.
  if (m_ChampionshipWinStreak <= 0) {
    m_ChampionshipWinStreak = 0;
    m_FinishAddWinStreak = true;
  }
  if (m_FinishAddWinStreak && m_WinStreakBonus <= 0) {
    m_WinStreakBonus = 0;
    m_FinishAddBonus = true;
    ShowNumbers();
    m_IsClosingScreen = false;
    // Blocks CloseScreen during the last second, which would otherwise set the closing flag again.
    m_IsLeaving = true;
    StartStep(BackToMainMenuAfter(1));
    return;
  }
  m_Timer += Time::kDeltaTime;
  if (m_Timer < kCountStep) return;
  // The condition picks which of the two counters is lowered, the bonus only after the streak is
  // used up.
  --(m_FinishAddWinStreak ? m_WinStreakBonus : m_ChampionshipWinStreak);
  // At the ceiling the total stands still while the counters go on falling to zero.
  m_CurrentTotalwinCount = std::clamp(m_CurrentTotalwinCount + 1, 0, m_MaxPoint);
  m_Timer = 0;
  ShowNumbers();
}

void ChampionshipWinStreakScreenUI::ShowNumbers() const {
  m_WinStreakBonusText->SetText(std::to_string(m_WinStreakBonus));
  m_WinStreakText->SetText(std::to_string(m_ChampionshipWinStreak));
  m_WinCountText->SetText(std::to_string(m_CurrentTotalwinCount));
}

TimedStep ChampionshipWinStreakScreenUI::BackToMainMenuAfter(float delay) {
  co_await Wait(delay);
  BackToMainMenu();
}

void ChampionshipWinStreakScreenUI::BackToMainMenu() {
  // Belongs to the fight that has just ended, so it is read before the index below moves on to the
  // main menu.
  const ELevelName level = FightTypes::Current().returnLevel;
  GameInstance::m_CurrentSceneIndex = FightType::kMainMenu;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{level});
}

namespace {

/// Long enough for the loser's last explosion.
constexpr float kWinScreenDelay = 4;
constexpr int kWinsPerCrate = 3;
constexpr int kFightClubPrice = FightClub::kCoinPrice;
constexpr Color kLitMark{1, 1, 1, 1};
constexpr Color kUnlitMark{0.35f, 0.38f, 0.42f, 1};

// A 0 in the rack stands for an empty slot.
int EmptyCrateSlots(EGameMode mode) {
  const std::vector<int>& rack =
      mode == EGameMode::UG ? CPlayerData::m_UGCrateIndexList : CPlayerData::m_CrateIndexList;
  return static_cast<int>(std::ranges::count(rack, 0));
}

/// The crates won since the menu was last seen take their slots when it opens again; with none left after them, the
/// next third win would bring a crate with nowhere to go.
bool IsRackFullAfterWonCrates(EGameMode mode) {
  // Whole crates only: 3 wins with one free slot count as full, since the crate already won will
  // fill it, while 2 wins with one free slot do not.
  const int wins = mode == EGameMode::UG ? CPlayerData::UGQuickFightWinAmount() : CPlayerData::QuickFightWinAmount();
  return EmptyCrateSlots(mode) <= wins / kWinsPerCrate;
}

}  // namespace

// Every continue button, and the confirmation on the full-rack panel, leads to OnPressContinue.
// The two fight-again buttons differ, because the underground one must also set up the next
// opponent.
void WinScreenUI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_WinCounter = Find("winCounter");
  for (std::size_t i = 0; i < m_WinCounterImage.size(); ++i) {
    m_WinCounterImage[i] = Find<Image>("winCounter/mark" + std::to_string(i + 1));
  }
  m_Text = Find<Label>("caption");
  m_WinText = Find("winText");
  m_LoseText = Find("loseText");
  m_GetCrateAnim = Find("getCrate");
  m_BottomTextGroup = Find("bottomText");
  m_FightAgainButtonGroup = Find("againButtons");
  m_ContinueButtonGroup = Find("continueButtons");
  m_RackFullScreen = Find("rackFull");
  m_UGRewardGroup = Find("ugReward");
  m_UGStreakEndedText = Find("streakEnded");
  m_UGWinGoldAmountText = Find<Label>("ugReward/winGold");
  m_WinStreakText = Find<Label>("ugReward/winStreak");
  m_UGEnoughCoinButtonGroup = Find("ugEnoughButtons");
  m_UGNotEnoughCoinButtonGroup = Find("ugNotEnoughButtons");
  Find<Button>("ugEnoughButtons/againUG")->OnClick(this, &WinScreenUI::OnPressUGFightAgain);
  Find<Label>("ugEnoughButtons/againUG/againPrice")->SetText(FormatThousands(kFightClubPrice));
  for (const char* button : {"ugEnoughButtons/continueUG", "ugNotEnoughButtons/continueShort"}) {
    Find<Button>(button)->OnClick(this, &WinScreenUI::OnPressContinue);
  }
  Find<Button>("again")->OnClick(this, &WinScreenUI::OnPressFightAgain);
  Find<Button>("continue")->OnClick(this, &WinScreenUI::OnPressContinue);
  Find<Button>("continueOnly")->OnClick(this, &WinScreenUI::OnPressContinue);
  Find<Button>("rackFull/confirm")->OnClick(this, &WinScreenUI::OnPressContinue);
  m_ScreenGroup->SetActive(false);
  ListenWhileEnabled(&WinScreenUI::CPlayer_OnGameDataFinishLoaded);
}

void WinScreenUI::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  EvaluateCrateBoxWinCounterDisplay();
}

// Turns off every group of buttons and rewards, so that the caller only has to turn on what fits
// the result. It must run before those choices, or it would undo them.
void WinScreenUI::ShowLook() {
  const bool isUnderground = m_GameMode == EGameMode::UG;
  m_BottomTextGroup->SetActive(!isUnderground);
  m_UGRewardGroup->SetActive(false);
  m_UGStreakEndedText->SetActive(false);
  m_FightAgainButtonGroup->SetActive(false);
  m_ContinueButtonGroup->SetActive(false);
  m_UGEnoughCoinButtonGroup->SetActive(false);
  m_UGNotEnoughCoinButtonGroup->SetActive(false);
}

void WinScreenUI::OnWin() {
  m_IsWin = true;
  m_WinText->SetActive(true);
  m_LoseText->SetActive(false);
  // Remembered now because the battle may change the current fight type before the pause is over.
  // ShowAfterPause and the underground's rematch both need the type of this fight.
  m_CurrentScreenIndex = GameInstance::m_CurrentSceneIndex;
  ShowLook();
  // An online fight returns before the pause is started, so this screen does not open for it.
  if (GameInstance::m_IsOnlinePlay) return m_BottomTextGroup->SetActive(false);
  // The pause begins first, but the buttons chosen below are in place long before the screen is
  // shown.
  StartStep(ShowAfterPause());
  if (m_GameMode == EGameMode::UG) return EndUGFight(true);
  // Until the tutorial's quick fights are done, the third win goes back to the menu for its crate.
  const bool isTutorialCrate = !CPlayerData::m_HasFinishedTutorial && CPlayerData::WinStreak() >= kWinsPerCrate;
  // One of the two groups is shown, never both: while the tutorial lasts, a streak of 3 leaves
  // only the way to the menu.
  m_FightAgainButtonGroup->SetActive(!isTutorialCrate);
  m_ContinueButtonGroup->SetActive(isTutorialCrate);
}

void WinScreenUI::OnLose() {
  m_IsWin = false;
  m_WinText->SetActive(false);
  m_LoseText->SetActive(true);
  m_CurrentScreenIndex = GameInstance::m_CurrentSceneIndex;
  ShowLook();
  if (GameInstance::m_IsOnlinePlay) return m_BottomTextGroup->SetActive(false);
  StartStep(ShowAfterPause());
  if (m_GameMode == EGameMode::UG) return EndUGFight(false);
  // A loss has no tutorial exception, so a rematch is offered each time.
  m_FightAgainButtonGroup->SetActive(true);
}

// Every offline win that this screen hears of in the underground is the fight club's, as title matches have an end
// screen of their own; it pays by the streak, into which the battle has counted the win already. It pays at once
// rather than when the screen shows, so that nothing is lost to a player who quits meanwhile.
void WinScreenUI::EndUGFight(bool isWin) {
  // Asks for the next opponent already now, so that the download can run while the result is on
  // show. The fight-again button relies on this draw.
  RobotDownload::GetUGPlayerRobotData();
  int winGold = 0;
  if (isWin) {
    // A streak of 4, this win included, pays 28,000. winGold stays 0 after a loss, so the check of
    // the price below works for both results.
    m_WinGoldAmount = winGold = FightClub::WinGold(CPlayerData::m_UGWinStreak);
    m_UGRewardGroup->SetActive(true);
    m_WinStreakText->SetText(std::to_string(CPlayerData::m_UGWinStreak));
    m_UGWinGoldAmountText->SetText("+" + FormatThousands(m_WinGoldAmount));
    CEventManager::QueueEvent(CEventPlayer_AddCoin{m_WinGoldAmount});
  } else {
    // Has to read the streak before the next line clears it. Without a streak there is nothing to
    // announce.
    m_UGStreakEndedText->SetActive(CPlayerData::m_UGWinStreak > 0);
    CPlayerData::m_UGWinStreak = 0;
  }
  // The gold just won counts towards the next fight, though it is paid in only after this.
  const bool canPay = CPlayerData::m_CoinAmount + winGold >= kFightClubPrice;
  // A win pays at least 15,000 and a fight costs 10,000, so as long as the balance is not
  // negative, only a loss can lead to the buttons for a player short of gold.
  m_UGEnoughCoinButtonGroup->SetActive(canPay);
  m_UGNotEnoughCoinButtonGroup->SetActive(!canPay);
}

TimedStep WinScreenUI::ShowAfterPause() {
  co_await Wait(kWinScreenDelay);
  // Fight types with neither of these two end screens show nothing here.
  if (FightTypes::Current().endScreen == EEndScreen::WinCounter) {
    InterstitialAdListener::ForceShowAd();
    // Hides the whole node of the caption, which only the boss's branch uses and turns on again.
    m_Text->Node().SetActive(false);
    OpenScreen();
    EvaluateCrateBoxWinCounterDisplay();
  } else if (FightTypes::Of(m_CurrentScreenIndex).endScreen == EEndScreen::BossDefeated) {
    // The battle takes the player back to the story by itself, and has set the menu's fight type by now.
    m_Text->Node().SetActive(true);
    m_Text->SetText(Localization::Format("%1 Defeated", {GameInstance::m_EnemyRobotName}));
    m_WinCounter->SetActive(false);
    m_BottomTextGroup->SetActive(false);
    // The base mode's OnWin and OnLose have turned on a group of buttons by now. They are hidden
    // because the player makes no choice here.
    m_FightAgainButtonGroup->SetActive(false);
    m_ContinueButtonGroup->SetActive(false);
    OpenScreen();
  }
}

void WinScreenUI::OpenScreen() {
  m_ScreenGroup->SetActive(true);
}

void WinScreenUI::CloseScreen() {
  m_ScreenGroup->SetActive(false);
}

// Shows the wins towards the next crate, starting from unlit marks so that nothing is left from an
// earlier call. It also runs when the profile has loaded, ahead of any result.
void WinScreenUI::EvaluateCrateBoxWinCounterDisplay() {
  for (const Ref<Image>& mark : m_WinCounterImage) mark->SetTint(kUnlitMark);
  m_GetCrateAnim->SetActive(false);
  const int wins =
      m_GameMode == EGameMode::UG ? CPlayerData::UGQuickFightWinAmount() : CPlayerData::QuickFightWinAmount();
  if (wins <= 0) return;
  const int lit = wins % kWinsPerCrate;
  // At 3 or 6 wins the remainder is 0, which means a full row right after a win but an empty one
  // after a loss, when that crate was already won earlier.
  if (lit == 0 && !m_IsWin) return;
  // 4 wins light one mark, and the winning third fight lights all three.
  const int shown = lit == 0 ? kWinsPerCrate : lit;
  for (int i = 0; i < shown; ++i) m_WinCounterImage[static_cast<std::size_t>(i)]->SetTint(kLitMark);
  if (lit != 0) return;
  m_HasWinCrate = true;
  // The crate is shown only if every crate won so far finds a slot: 6 wins need two free ones.
  // Exactly two is enough here, though OnPressFightAgain would then refuse another fight.
  m_GetCrateAnim->SetActive(EmptyCrateSlots(m_GameMode) >= wins / kWinsPerCrate);
}

// With the rack full it opens a panel whose one button goes back to the menu, where the crates can
// take their slots.
void WinScreenUI::OnPressFightAgain() {
  if (IsRackFullAfterWonCrates(m_GameMode)) {
    SoundManager::PlayAudio("SFX_UIChime4");
    m_RackFullScreen->SetActive(true);
    return;
  }
  CGameMode::Instance()->RestartQuickFightLevel();
}

void WinScreenUI::OnPressUGFightAgain() {
  if (IsRackFullAfterWonCrates(m_GameMode)) {
    SoundManager::PlayAudio("SFX_UIChime4");
    m_RackFullScreen->SetActive(true);
    return;
  }
  // The opponent drawn when the fight ended is the next one, and the fight is of the same kind.
  GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
  UndergroundLeague::UGQuickFight_RemoveUGDataFromList();
  CGameMode::Instance()->RestartUGFightClubLevel();
}

void WinScreenUI::OnPressContinue() {
  CGameMode::Instance()->BackToMainMenu();
}

}  // namespace clank
