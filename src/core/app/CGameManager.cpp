/*
 * Loads the profile, keeps its clocks, decides when it is saved and carries out level changes.
 * Awake starts LoadDelay, which reads the files on the first run and announces the profile again
 * after later level loads. Update advances the clocks and the locks that the save methods consult.
 * A level change passes through the curtain wait and a held load, and ends in OnLevelLoaded, which
 * allows the next one. The stored total time and the server's start timestamp are set together,
 * because time away is added to that total.
 */
#include "core/app/CGameManager.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/save/CSaveLoad.h"
#include "core/save/ResetGame.h"
#include "core/services/AnalyticsReports.h"
#include "core/services/CloudSave.h"
#include "core/services/OnlineStanding.h"
#include "core/services/Reminders.h"
#include "core/services/ServerAccount.h"
#include "engine/storage/Preferences.h"
#include "platform/settings/Device.h"

namespace clank {
namespace {

// Players' stored preferences use this name, so a renamed key would no longer find their total.
constexpr std::string_view kTotalTimeKey = "TotalTimePassed";

// All in seconds.
constexpr float kSettleTime = 0.5f;
constexpr float kAnnounceDelay = 0.1f;
constexpr float kSaveLockTime = 5;
constexpr float kSceneSaveInterval = 300;
constexpr float kSceneSaveDelay = 0.02f;
constexpr float kCurtainTime = 0.6f;
constexpr float kLoadHoldTime = 2;
constexpr int kLongAbsence = 4 * WallClock::kSecondsPerDay;

void LoadData() {
  CSaveLoad::LoadInventory();
  const bool hasMain = CSaveLoad::Load();
  // Both files are read before the test, and either one is enough to go on with the stored
  // profile.
  const bool hasBackup = CSaveLoad::LoadBackup();
  if (hasMain || hasBackup) {
    CGameData::PropagateLoadData();
    return;
  }
  CInventorySaveData::instance->m_IsForceLoadCloudData = true;
  GameInstance::m_SaveFileNotFound = true;
  CSaveLoad::Save();
  CPlayerData::CreateDefaultData();
}

// The waits give the level's components time to start listening.
TimedStep LoadDelay() {
  co_await NextFrame();
  // Later levels skip the files, since the profile is already in memory, but their components
  // still get the announcements below.
  if (!CGameManager::m_InitLoaded) LoadData();
  co_await Wait(kAnnounceDelay);
  CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded{});
  CGameManager::m_InitLoaded = true;
  CPlayerData::SetWinStreak(CPlayerData::WinStreak());
  CPlayerData::AnnounceBalances();
}

// Serves single frames as well as a whole absence. A timer whose condition is false stands still
// in both cases, and the conditions are evaluated afresh on each call.
void AdvanceProfileTimers(double seconds) {
  const std::pair<double*, bool> timers[] = {
      {&CPlayerData::CrateTimePassed, CPlayerData::m_HasActivatedCrateTimer},
      {&CPlayerData::UGCrateTimePassed, CPlayerData::m_HasActivatedUGCrateTimer},
      {&CPlayerData::TagTeamTimePassed, true},
      {&CPlayerData::ChampionshipTimePassed, true},
      {&CPlayerData::FreeCrateTimePassed, true},
      {&CPlayerData::VendorItemResetTimePassed, true},
      {&CPlayerData::ShowIntAdTimePassed, true},
      {&CPlayerData::UGQuickFightCostResetTimePassed, CPlayerData::m_UGQuickFightAmount >= 1},
      {&CPlayerData::m_InstantCrateFreeTimePassed, CPlayerData::m_InstantCrateFreeActivated},
      {&CPlayerData::SpecialOfferTimePassed, CPlayerData::m_IsEnableSpecialOffer}};
  for (const auto& [timer, isRunning] : timers) {
    if (isRunning) *timer += seconds;
  }
}

bool MaySave() {
  return CGameManager::CanChangeScene() && GameInstance::m_CanStartLoadingScreen;
}

/// A player who has made progress and has nothing has probably lost the profile, which must not replace a good file.
/// Reports such a profile, and says whether this is one.
bool ReportLostProfile() {
  // A beginner may well own nothing, so rank 1 without a reincarnation is not suspicious.
  if (CPlayerData::m_PlayerRank <= 1 && CPlayerData::m_ReincarnationCount <= 0) return false;
  const bool hasNoMoney = CPlayerData::m_CoinAmount == 0 && CPlayerData::m_GemAmount == 0;
  const bool hasNoParts = !CPlayerData::Core && !CPlayerData::Head && InventoryBase::m_CoreData.Count() == 0;
  // Either lack is enough. A player of rank 5 with no coins and no gems is reported even with
  // parts in the inventory, while a single gem passes the money test.
  if (!hasNoMoney && !hasNoParts) return false;

  Service<AnalyticsReports>::Get().AddCustomEvent("Save skip");
  Log::Warning("{}", hasNoMoney ? "Save skip" : "Save skip2");
  return true;
}

void SendPendingStatistics() {
  OnlineStanding& standing = Service<OnlineStanding>::Get();
  standing.SendChampionshipElo();
  standing.SendGlobalPoints();
}

void StartPushNotification() {
  Reminders& reminders = Service<Reminders>::Get();
  reminders.RemindOfChampionshipReset(GetChampionshipTimeLeft());
  if (CPlayerData::m_ReincarnationCount <= 1) reminders.RemindOfLongAbsence(kLongAbsence);
}

void UpdateIAPData() {
  CPlayerData::UpdateIAPData(EIAPDataType::GoldCount, CPlayerData::m_CoinAmount, true, false);
  CPlayerData::UpdateIAPData(EIAPDataType::GemCount, CPlayerData::m_GemAmount, true, true);
}

}  // namespace

float GetChampionshipTimeLeft() {
  // Rounding down to whole seconds keeps the result between 1 and a full day: half a second before
  // midnight gives 1, and midnight itself gives 86400, not 0.
  const double secondOfDay = std::floor(std::fmod(WallClock::UtcNow(), WallClock::kSecondsPerDay));
  return static_cast<float>(WallClock::kSecondsPerDay - secondOfDay);
}

void CGameManager::SetTotalTimePassed(double seconds) {
  m_TotalTimePassed = seconds;
  Preferences::SetDouble(kTotalTimeKey, seconds);
}

bool CGameManager::CanChangeScene() {
  return m_TotalGameSceneTime > kSettleTime;
}

void CGameManager::Awake() {
  if (!KeepFirstInstance()) {
    SetEnabled(false);  // Or it would move the clocks for the rest of this frame.
    return;
  }
  ListenWhileEnabled(&CGameManager::CPlayer_OnChangeScene);
  ListenWhileEnabled(&CGameManager::CPlayer_OnEvaluateTimePassed);
  // Every main save writes this back, whether or not the server is ever reached.
  m_TotalTimePassed = Preferences::GetDouble(kTotalTimeKey);
  // This has to come before LoadDelay, which would otherwise read the file that is to be deleted.
  ResetGame::DeleteMainFileIfAsked();
  StartStep(LoadDelay());
}

void CGameManager::Start() {
  m_IsMobile = IsMobileDevice();
}

void CGameManager::Update() {
  // Counted in frames: a float that grows by one frame at a time drifts, and in the end stops.
  m_TotalGameSceneTime = static_cast<float>(static_cast<double>(++m_FrameCount) / Time::kFramesPerSecond);
  m_TotalTimePassed += Time::kDeltaTime;
  CPlayerData::m_TotalGameOpenTime += Time::kDeltaTime;
  AdvanceProfileTimers(Time::kDeltaTime);

  // The locks advance ahead of the early return below. Otherwise they would stay shut for as long
  // as a level-change save is available.
  m_HasSavedGame.Advance();
  m_HasSavedBackupGame.Advance();
  if (m_CanSaveGame) return;
  m_CanSaveGameTimer += Time::kDeltaTime;
  // The flag starts out false, so the first level-change save is possible only after 300 s of
  // running.
  if (m_CanSaveGameTimer >= kSceneSaveInterval) {
    m_CanSaveGameTimer = 0;
    m_CanSaveGame = true;
  }
}

void CGameManager::SaveLock::Advance() {
  if (isSet) age += Time::kDeltaTime;
  // The reset clears the flag and the age together, so the next lock lasts its full time.
  if (age > kSaveLockTime) *this = {};
}

void CGameManager::SaveGameData() {
  if (m_HasSavedGame.isSet || !MaySave()) return;
  // The lock closes before the profile is checked, so a profile that looks lost is also reported
  // at most once per lock period.
  m_HasSavedGame.isSet = true;

  SendPendingStatistics();
  if (CPlayerData::m_SubscribedEmail && !CPlayerData::m_ClaimedNewsletterGemReward) {
    Service<ServerAccount>::Get().SetCustomCall("NewsletterReward");
  }
  if (ReportLostProfile()) {
    CEventManager::QueueEvent(CEventPlayer_OpenCloudSyncResetScreen{});
    return;
  }
  CGameData::instance->SaveGameData(false);
  // The total and the timestamp mark the same moment. Moving only one of them would make later
  // time away count play twice or lose some of it.
  Preferences::SetDouble(kTotalTimeKey, m_TotalTimePassed);
  Service<ServerAccount>::Get().SetGameStartTimestamp();
  Service<CloudSave>::Get().SaveCloudData();
}

void CGameManager::SaveBackupData() {
  if (m_HasSavedBackupGame.isSet || !MaySave()) return;
  m_HasSavedBackupGame.isSet = true;
  // Unlike the main save, a refused backup does not open the reset screen.
  if (!ReportLostProfile()) CGameData::instance->SaveGameData(true);
}

void CGameManager::SaveGame() {
  if (m_CanSaveGame) StartStep(DelaySaveGame());
}

TimedStep CGameManager::DelaySaveGame() {
  co_await Wait(kSceneSaveDelay);
  // Update counts towards the next 300 s only while this is false.
  m_CanSaveGame = false;
  SaveGameData();
}

void CGameManager::OpenCloseGameScreen() {
  CGameManager& manager = *Instance();
  // Each opening needs its exit before the next one. A second opening in between would remember 0
  // as the index to restore.
  manager.m_LastScreenIndex = std::exchange(GameInstance::m_CurrentSceneIndex, 0);
  manager.m_IsOpenCloseGameScreen = true;
  manager.SaveGameData();
}

void CGameManager::ExitCloseGameScreen() {
  CGameManager& manager = *Instance();
  GameInstance::m_CurrentSceneIndex = manager.m_LastScreenIndex;
  manager.m_IsOpenCloseGameScreen = false;
}

void CGameManager::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event) {
  // Requests made during a change are dropped, not queued. The flag covers the curtain wait,
  // before asyncLoad is filled, and asyncLoad covers the rest until the level has loaded.
  if (!CanChangeScene() || m_IsWaitingForCurtain || asyncLoad) return;
  // The save waits 0.02 s and the curtain 0.6 s, so the save runs before the new level starts to
  // load.
  SaveGame();
  StartStep(DelayLoadScene(event.m_SceneName));
}

TimedStep CGameManager::DelayLoadScene(ELevelName level) {
  m_IsWaitingForCurtain = true;
  co_await Wait(kCurtainTime);
  m_IsWaitingForCurtain = false;
  // The step holds its own copy of the load, so activating it does not depend on the member after
  // the wait.
  const LevelLoad load = asyncLoad.emplace(Scene::PrepareLevel(std::string(EnumName(level))));
  co_await Wait(kLoadHoldTime);
  load.Activate();
}

void CGameManager::OnLevelLoaded(std::string_view /*level*/) {
  asyncLoad.reset();
  // During the first load, the step started by Awake is still on its way and makes the
  // announcements itself.
  if (!m_InitLoaded) return;
  ResetGame::DeleteMainFileIfAsked();
  StartStep(LoadDelay());
}

void CGameManager::CPlayer_OnEvaluateTimePassed(const CFabEvent_EvaluateTimePassed& event) {
  // A negative absence counts as none, so the clocks do not run backwards.
  m_LastTimePassed = std::max(event.m_TimePassed, 0);
  // The server counts from the last save, so the total does too.
  m_TotalTimePassed = Preferences::GetDouble(kTotalTimeKey, m_TotalTimePassed) + m_LastTimePassed;
  if (!CPlayerData::m_HasFinishedTutorial) {
    Preferences::SetString(kTotalTimeKey, "0");
    m_TotalTimePassed = 0;
  }
  // One large step makes up for the frames missed while away.
  AdvanceProfileTimers(m_LastTimePassed);
  Service<CloudSave>::Get().Init();
}

void CGameManager::OnApplicationPause(bool paused) {
  if (paused) {
    StartPushNotification();
    UpdateIAPData();
    // Read before the call below, which closes the lock itself and would make every save look held
    // back.
    const bool isMainSaveHeld = m_HasSavedGame.isSet;
    SaveGameData();
    SaveBackupData();
    // The time away counts from the last main save. One held back by its lock would leave the play since then to be
    // counted again at the resume, so the count starts here all the same. The backup save keeps that play, unless
    // its own lock held it back too.
    if (isMainSaveHeld) {
      Preferences::SetDouble(kTotalTimeKey, m_TotalTimePassed);
      Service<ServerAccount>::Get().SetGameStartTimestamp();
    }
  } else {
    Service<Reminders>::Get().CancelReminders();
    Service<ServerAccount>::Get().GetGameStartTimestamp();
  }
}

void CGameManager::OnApplicationQuit() {
  CPlayerData::m_EnablePushNotification ? StartPushNotification() : Service<Reminders>::Get().CancelAllReminders();
  // SaveGameData sends these too, but not while its lock is shut, so they go out here regardless.
  SendPendingStatistics();
  UpdateIAPData();
  // The indexes are cleared before the saves below, not after them.
  GameInstance::m_CurrentSceneIndex = 0;
  CPlayerData::m_CurrentScreenIndex = 0;
  SaveGameData();
  SaveBackupData();
}

}  // namespace clank
