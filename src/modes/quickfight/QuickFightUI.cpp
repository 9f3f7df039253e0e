/*
 * Runs the quick-fight button and its panels for both modes. A base fight picks its opponent and
 * changes the scene at once. An underground fight goes in two stages: the press settles how to pay
 * and starts a download, and the download's event takes the payment and opens the level.
 * m_GemRequired carries the means of payment from one stage to the other, m_PendingOpponentID ties
 * the answer to the request, and m_IsOpeningLevel stops a second start.
 */
#include "modes/quickfight/QuickFightUI.h"

#include <algorithm>
#include <utility>

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "modes/opponents/OpponentChoice.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/quickfight/FightClub.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank {

// With the base layout this returns early, which leaves the underground references null and their
// events unheard. The code that uses them is reached only in the underground mode.
void QuickFightUI::Awake() {
  m_NoCrateSlotScreen = Find("screenGroup");
  Find<Button>("screenGroup/confirm")->OnClick(this, &QuickFightUI::CloseIsCrateSlotFullScreen);
  m_NoCrateSlotScreen->SetActive(false);
  ListenWhileEnabled(&QuickFightUI::OnFinishHideLoadingScreen);
  // Only the fight club's layout has the panels of the underground.
  if (!Node().TryFind("gemPrompt")) return;
  m_JoinWithGemScreen = Find("gemPrompt");
  m_CoinRequiredText = Find<Label>("gemPrompt/coinRequired");
  m_GemRequiredText = Find<Label>("gemPrompt/gemRequired");
  Find<Button>("gemPrompt/confirm")->OnClick(this, [this] { JoinUGFightClubWithGem(false); });
  Find<Button>("gemPrompt/cancel")->OnClick(this, [this] { JoinUGFightClubWithGem(true); });
  m_UGLoadingScreen = Find("loading");
  m_UGOpponentNameText = Find<Label>("loading/opponentName");
  m_ErrorScreen = Find("error");
  Find<Button>("error/confirm")->OnClick(this, &QuickFightUI::CloseErrorScreen);
  for (const Ref<GameObject>& panel : {m_JoinWithGemScreen, m_UGLoadingScreen, m_ErrorScreen}) panel->SetActive(false);
  ListenWhileEnabled(&QuickFightUI::OnGetUGLeagueUserRobotData);
  ListenWhileEnabled(&QuickFightUI::OnGetAccountInfoSuccess);
  ListenWhileEnabled(&QuickFightUI::OnSwitchGameMode);
}

void QuickFightUI::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& /*event*/) {
  Init(true);
}

// Not forced, so this fills in the login date if Init had to use the device's clock, and changes
// nothing if Init already had the date.
void QuickFightUI::OnGetAccountInfoSuccess(const CFabEvent_GetAccountInfoSuccess& /*event*/) {
  Init(false);
}

void QuickFightUI::OnSwitchGameMode(const CEventPlayer_OnSwitchGameMode& /*event*/) {
  Init(true);
}

void QuickFightUI::Init(bool forceInit) {
  if (m_GameMode != EGameMode::UG || (m_HasInit && !forceInit)) return;
  // Without the login date the device's clock stands in, until the account's information comes.
  m_HasInit = GameInstance::m_LoginDateTime > 0;
  const double now = m_HasInit ? GameInstance::m_LoginDateTime : WallClock::UtcNow();
  UpdateMatchIndex(FightClub::WeekdayOf(now));

  const FightClub::Counter counter =
      FightClub::Decayed({CPlayerData::m_UGQuickFightAmount, CPlayerData::UGQuickFightCostResetTimePassed});
  // The method takes a difference, not a new value: a counter that falls from 5 to 3 is passed on
  // as -2.
  UpdateUGQuickFightAmount(counter.amount - CPlayerData::m_UGQuickFightAmount);
  // The remainder is written back so that a second Init does not count the same steps again. After
  // 4,000 seconds it is 400, less than one step.
  CPlayerData::UGQuickFightCostResetTimePassed = counter.timer;

  CalculateCoinRequired();
  // The level may leave these labels unset, hence the null checks.
  if (m_UGFightCost) m_UGFightCost->SetText(FormatThousands(m_CoinRequired));
  if (m_QuickFightWinStreakText) m_QuickFightWinStreakText->SetText(std::to_string(CPlayerData::m_UGWinStreak));
}

// Turns on the one text whose place equals the match index and turns the others off. Unset entries
// are skipped.
void QuickFightUI::UpdateMatchIndex(int day) {
  m_MatchIndex = FightClub::MatchIndexOfDay(day);
  for (std::size_t i = 0; i < m_SubmatchText.size(); ++i) {
    if (m_SubmatchText[i]) m_SubmatchText[i]->SetActive(static_cast<int>(i) == m_MatchIndex);
  }
}

void QuickFightUI::UpdateUGQuickFightAmount(int amount) {
  CPlayerData::m_UGQuickFightAmount =
      std::clamp(CPlayerData::m_UGQuickFightAmount + amount, 0, FightClub::kMostQuickFights);
}

// The price is flat and does not depend on the quick-fight counter.
void QuickFightUI::CalculateCoinRequired() {
  m_CoinRequired = FightClub::kCoinPrice;
}

// The checks run in a fixed order: a core must be equipped, then the crate rack must have room,
// and only then does the price matter. A press that fails one of the first two never gets as far
// as the gem prompt.
void QuickFightUI::OnPressQuickFightButton() {
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    return;
  }
  if (m_GameMode == EGameMode::UG ? CPlayerData::m_IsUGCrateSlotFull : CPlayerData::m_IsCrateSlotFull) {
    SoundManager::PlayAudio("SFX_UIChime4");
    GameInstance::m_MainMenuIsActive = false;
    m_NoCrateSlotScreen->SetActive(true);
    return;
  }
  if (m_GameMode == EGameMode::UG) {
    CalculateCoinRequired();
    // Marks the fight as paid with gold until the gem branch below sets a price.
    // OnGetUGLeagueUserRobotData reads it to decide what to charge.
    m_GemRequired = -1;
    // Only checks the balance. The gold is taken when the opponent's robots have arrived, so a
    // failed download costs nothing.
    if (CPlayerData::m_CoinAmount >= m_CoinRequired) {
      DrawUGOpponent();
      return;
    }
    SoundManager::PlayAudio("SFX_UIChime4");
    // The gems pay for the whole fight, whatever gold the player still has: 3 gems for 10,000
    // gold.
    m_GemRequired = FightClub::GemPrice();
    m_CoinRequiredText->SetText(FormatThousands(m_CoinRequired));
    m_GemRequiredText->SetText(FormatThousands(m_GemRequired));
    m_JoinWithGemScreen->SetActive(true);
    return;
  }
  // The level goes away with this screen, so one press is all it takes.
  if (std::exchange(m_IsOpeningLevel, true)) return;
  OpponentChoice::RandomizeQuickFightOpponent();
  SoundManager::PlayAudio("SFX_UIChime");
  GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{m_LevelName});
}

void QuickFightUI::JoinUGFightClubWithGem(bool isClose) {
  if (isClose) {
    SoundManager::PlayAudio("SFX_Collect");
    m_JoinWithGemScreen->SetActive(false);
    return;
  }
  // Compares with the price set when the prompt was opened. The prompt stays open behind the
  // shop's message.
  if (CPlayerData::m_GemAmount < m_GemRequired) {
    CEventManager::QueueEvent(CEventPlayer_OpenNotEnoughGemScreen{});
    return;
  }
  DrawUGOpponent();
}

void QuickFightUI::DrawUGOpponent() {
  // One download at a time, and none once the level is opening. Otherwise quick presses could lead
  // to two opponents and two payments.
  if (!m_PendingOpponentID.empty() || m_IsOpeningLevel) return;
  // Signed out, no download would ever answer.
  if (!Session::PlayerLoginIsValid()) {
    m_ErrorScreen->SetActive(true);
    return;
  }
  const int index = RobotDownload::GetUGPlayerRobotData();
  if (index < 0) return;  // The pool is being filled again.
  const ChampionshipPlayerData& opponent = *UndergroundLeague::m_UGLeaguePlayerDataList[index];
  // Kept until the matching event arrives. While it is set, further draws are refused.
  m_PendingOpponentID = opponent.playfabID;
  SoundManager::PlayAudio("SFX_UIChime");
  m_UGOpponentNameText->SetText(opponent.name);
  m_UGLoadingScreen->SetActive(true);
}

// Accepts only the quick-fight download of the opponent this panel waits for. Other requests raise
// the same event, and to charge for one of those would take money for a fight nobody asked for.
void QuickFightUI::OnGetUGLeagueUserRobotData(const CFabEvent_GetUGLeagueUserRobotDataSuccess& event) {
  if (event.m_FighterDataType != EUGFighterDataType::QUICKFIGHT || m_PendingOpponentID.empty() ||
      event.m_PlayfabID != m_PendingOpponentID) {
    return;
  }
  // Cleared before the result is looked at, so that after a failure the player can press again.
  m_PendingOpponentID.clear();
  m_UGLoadingScreen->SetActive(false);
  // A download that succeeds without any robots counts as a failure too, as there would be nobody
  // to fight.
  if (!event.m_IsSuccess || OpponentRecords::m_UGQuickFightPlayerData.machineList.empty()) {
    m_ErrorScreen->SetActive(true);
    return;
  }
  // From here on the fight is paid for, and this flag keeps DrawUGOpponent from starting another.
  m_IsOpeningLevel = true;
  // Uses the match chosen by the last Init: index 3, for example, starts kUGGiant.
  GameInstance::m_CurrentSceneIndex = FightClub::FightTypeOfMatch(m_MatchIndex);
  if (m_GemRequired == -1) {
    CEventManager::QueueEvent(CEventPlayer_AddCoin{-FightClub::kCoinPrice});
    NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::GoldAStartUGQuickFight);
  } else {
    CEventManager::QueueEvent(CEventPlayer_AddGem{-m_GemRequired});
    NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::GemAStartUGQuickFight);
  }
  UndergroundLeague::UGQuickFight_RemoveUGDataFromList();
  GameInstance::m_IsTitleMatchFight = false;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::RobotUG});
}

void QuickFightUI::CloseErrorScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ErrorScreen->SetActive(false);
}

// Gives the menu back its active state, which OnPressQuickFightButton took away when it showed
// this screen.
void QuickFightUI::CloseIsCrateSlotFullScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  GameInstance::m_MainMenuIsActive = true;
  m_NoCrateSlotScreen->SetActive(false);
}

}  // namespace clank
