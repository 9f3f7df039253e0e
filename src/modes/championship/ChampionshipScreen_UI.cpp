/*
 * Shows the championship bracket, runs the clock of the round and pays the prize when the round is
 * over. A round ends by the clock, by an event or by an instant win; once the data is loaded, each
 * of these sets m_HasReachedTime, and OpenScreen then leads to the prize screen. CollectPrizes
 * pays, and ResetChampionshipData clears the flags of the round and loads the next bracket after a
 * delay. The bracket lists and the timer flag in GameInstance are shared statics, so changes made
 * here are seen outside the screen.
 */
#include "modes/championship/ChampionshipScreen_UI.h"

#include <algorithm>
#include <cmath>

#include "backend/gateway/ServerTime.h"
#include "backend/gateway/Session.h"
#include "battle/match/CGameMode.h"
#include "core/app/CGameManager.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/crates/CrateBox.h"
#include "engine/base/Format.h"
#include "engine/scene/Input.h"
#include "engine/scene/Random.h"
#include "engine/scene/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UiElement.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/MainMenuScreen.h"
#include "garage/widgets/StarUI.h"
#include "modes/championship/Championship.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/championship/TierMapScreen_UI.h"
#include "modes/global/ChampionshipRanking_UI.h"
#include "modes/global/GlobalPoints.h"
#include "modes/opponents/OpponentChoice.h"

namespace clank {
namespace {

constexpr int kMasteryFromRank = 23;
constexpr int kLastBeginnerRank = 2;
/// Past the last boss of the story.
constexpr int kStoryIndexOfChampion = 11;
// These two limits repeat constants of the same names in ChampionshipRules.cpp, which are private
// to that file. A change to the prize bands has to be made in both places.
constexpr int kLastPaidPlace = 15;
constexpr int kLastPromotedPlace = 3;
constexpr float kLerpSpeed = 5;
constexpr float kScrollDelay = 0.5f;
constexpr float kNextRoundDelay = 2;
constexpr float kDragHeight = 650;
constexpr float kDragSpeed = 1.2f;
constexpr float kRaisedRobot = 0.4f;
constexpr int kInstantWinsPerTier = 10;
constexpr const char* kReincarnationTag = "RankMastery";

// A missing core object and a core of type None both count as having no core.
bool HasCore() {
  return CPlayerData::Core && CPlayerData::Core->m_CoreIndex != ECore::None;
}

bool IsOwnEntry(const ChampionshipPlayerData& entry) {
  // The check for an empty ID keeps a row without an ID from passing as the player's own while the
  // session has no ID either.
  return entry.isPlayer || (!entry.playfabID.empty() && entry.playfabID == Session::m_PlayerPlayFabID);
}

// The pointer is borrowed from the shared bracket and is null if the player has no row. Don't keep
// it: LoadNextRound clears the list.
ChampionshipPlayerData* OwnEntry() {
  for (const auto& entry : ChampionshipBracket::m_ChampionshipPlayerDataList) {
    if (IsOwnEntry(*entry)) return entry.get();
  }
  return nullptr;
}

}  // namespace

// Fetches the nodes by name and wires the buttons, the drag area and the event handlers. The names
// must match those in the scene, as the results are used without a null check, here and in later
// methods.
void ChampionshipScreen_UI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_ChampionshipMainScreen = Find("mainScreen");
  m_SliderGrp = Find("slider");
  m_Rows = Find<UiElement>("rows");
  m_FightButton = Find<Button>("seriesFight");
  m_TimerText = Find<Label>("roundTimer");
  m_ButtonTimerText = Find<Label>("buttonTimer");
  m_TimerReachedImage = Find("timerReached");
  m_BeginnerAnimatedArrow = Find("beginnerArrow");
  m_ReincarnationButton = Find("reincarnation");
  m_ReincarnationScreen = Find("reincarnationScreen");
  m_MasteryNextLevelText = Find<Label>("masteryNextLevel");
  m_SliderNextTierGroup = Find("nextTierGroup");
  m_SliderMasteryTierGroup = Find("masteryTierGroup");
  m_TierDisplayStarUI = Find("tierStars")->AddComponent<StarUI>();
  m_NextTierDisplayStarUI = Find("nextTierStars")->AddComponent<StarUI>();
  m_TierNumberText = Find<Label>("tierNumber");
  m_NextTierNumberText = Find<Label>("nextTierNumber");
  m_TierUpScreen = Find("tierUpScreen");

  Find<Button>("back")->OnClick(this, &ChampionshipScreen_UI::CloseScreen);
  m_FightButton->OnClick(this, &ChampionshipScreen_UI::OpenLevelName);
  Find<Button>("tierMap")->OnClick(this, &ChampionshipScreen_UI::OpenTierMapButton);
  Find<Button>("reincarnation")->OnClick(this, &ChampionshipScreen_UI::OnPressReincarnationScreenButton);
  Find<Button>("reincarnationScreen/cancel")
      ->OnClick(this, &ChampionshipScreen_UI::OnPressCloseReincarnationScreenButton);
  Find<Button>("reincarnationScreen/confirm")->OnClick(this, &ChampionshipScreen_UI::OnPressConfirmReincarnationButton);
  Find<Button>("tierUpScreen/roundNext")->OnClick(this, &ChampionshipScreen_UI::ChampionshipEndNextButton);
  TouchArea& list = *Find<TouchArea>("bracketList");
  list.OnBeginDrag(this, &ChampionshipScreen_UI::OnBeginDrag);
  list.OnDrag(this, &ChampionshipScreen_UI::OnDrag);

  ListenWhileEnabled(&ChampionshipScreen_UI::Init);
  ListenWhileEnabled(&ChampionshipScreen_UI::OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&ChampionshipScreen_UI::OnTimeReachedNextRound);
  ListenWhileEnabled(&ChampionshipScreen_UI::OnInstantWin);
  ListenWhileEnabled(&ChampionshipScreen_UI::OnTutorialFinished);
  ListenWhileEnabled(&ChampionshipScreen_UI::OnReconnectLogin);
  ListenWhileEnabled(&ChampionshipScreen_UI::OnGetPlayerTags);
  ListenWhileEnabled(&ChampionshipScreen_UI::OnFinishedGetCrateItem);
  ListenWhileEnabled(&ChampionshipScreen_UI::OnFinishHideLoadingScreen);
}

void ChampionshipScreen_UI::Start() {
  m_ScreenGroup->SetActive(false);
  m_TimerReachedImage->SetActive(false);
  m_TierUpScreen->SetActive(false);
  m_ReincarnationScreen->SetActive(false);
}

// Takes over what the shared flags already say, so a screen that begins to listen after the data
// was loaded or the time ran out still starts in the right state.
void ChampionshipScreen_UI::Init(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  if (Session::m_FinishedAllDataLoading) m_FinishLoading = true;
  if (GameInstance::m_IsChampionshipTimerReached) m_HasReachedTime = true;
}

void ChampionshipScreen_UI::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  m_FinishLoading = true;
  // While the end of a round is being settled, a fresh load must not replace m_PlayerRanking,
  // because the prize is worked out from it.
  if (m_HasEvaluateTimerReach) return;
  m_PlayerRanking = ChampionshipBracket::m_ChampPlayerRanking + 1;
  // The end of the round may have been announced before the data was there. OnTimeReachedNextRound
  // then only remembers it, and it takes effect here.
  if (m_ChampionshipTimerReached) m_HasReachedTime = GameInstance::m_IsChampionshipTimerReached = true;
}

void ChampionshipScreen_UI::OnTimeReachedNextRound(const CEventPlayer_ChampionshipTimeReachedNextRound& /*event*/) {
  m_ChampionshipTimerReached = true;
  if (!m_HasEvaluateTimerReach && m_FinishLoading) m_HasReachedTime = GameInstance::m_IsChampionshipTimerReached = true;
}

// Does nothing before the data is loaded. The clock is read only until the round is over, so the
// flag set by EvaluateTimer holds until it is cleared elsewhere.
void ChampionshipScreen_UI::Update() {
  if (!m_FinishLoading) return;
  m_List.Ease(kLerpSpeed);
  PlaceList();
  if (!m_HasReachedTime) EvaluateTimer();
  m_TimerReachedImage->SetActive(m_HasReachedTime);
}

void ChampionshipScreen_UI::EvaluateTimer() {
  // The fraction is cut off, so 1.9 seconds count as 1 and already end the round. The test below
  // is the same as in CountdownText, which makes the clock read zero at the moment the flag is
  // set.
  const int secondsLeft = static_cast<int>(GetChampionshipTimeLeft());
  if (secondsLeft - 1 <= 0) {
    m_HasReachedTime = true;
    GameInstance::m_IsChampionshipTimerReached = true;
  }
  m_TimerText->SetText(CountdownText(secondsLeft, true));
  m_ButtonTimerText->SetText(CountdownText(secondsLeft, false));
}

// Heights are measured from the resting height, which is stored on the first call. Repeated calls
// therefore don't add up, and a height of 0 puts the robot back. The first call has to find the
// robot at rest.
void ChampionshipScreen_UI::RaiseRobot(float height) {
  if (!m_RobotGrp) return;
  const Vec3 position = m_RobotGrp->LocalPosition();
  if (!m_RobotRestY) m_RobotRestY = position.y;
  m_RobotGrp->SetLocalPosition({position.x, *m_RobotRestY + height, position.z});
}

void ChampionshipScreen_UI::PlaceList() {
  m_SliderGrp->SetLocalPosition({m_PosX, m_List.m_Shown, 0});
}

// Opens the screen, or the prize screen if the round is over. It refuses during a boss fight,
// without a core and in UG mode; these checks stand before anything is shown or the main menu is
// closed.
void ChampionshipScreen_UI::OpenScreen(bool scrollToPlayerRank) {
  if (GameInstance::m_IsBossFight) return;
  Session::TestConnectionValid();
  if (!HasCore()) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    return;
  }
  if (CPlayerData::m_CurrentGameMode == EGameMode::UG) return;
  OpponentChoice::SetChampionshipFightOpponent(0);

  if (m_MainMenu) m_MainMenu->CloseScreen();
  CEventManager::QueueEvent(CEventPlayer_OpenedScreen{EScreen::Championship});
  m_IsScreenOpen = true;
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  m_ChampionshipMainScreen->SetActive(true);

  m_ReincarnationButton->SetActive(GameInstance::m_CanReincarnate);
  if (GameInstance::m_CanReincarnate && CPlayerData::m_CurrentStoryIndex > kStoryIndexOfChampion) {
    AchievementManager::UpdateAchievement(EAchievementID::achievementDefeatTheChampion, 1);
  }
  const int tier = CPlayerData::m_PlayerRank;
  m_BeginnerAnimatedArrow->SetActive(CPlayerData::m_HasFinishedTutorial && tier <= kLastBeginnerRank);
  m_SliderNextTierGroup->SetActive(tier < kMasteryFromRank);
  m_SliderMasteryTierGroup->SetActive(tier >= kMasteryFromRank);

  // One reincarnation is enough to switch both star displays to the mastery style, whatever the
  // tier.
  const EGameMode style = CPlayerData::m_ReincarnationCount > 0 ? EGameMode::MASTERY : EGameMode::BASE;
  m_TierDisplayStarUI->SetStarUIAmount(style, tier, tier / kStarsPerGrade, false);
  m_NextTierDisplayStarUI->SetStarUIAmount(style, tier + 1, (tier + 1) / kStarsPerGrade, false);
  m_TierNumberText->SetText(std::to_string(tier));
  m_NextTierNumberText->SetText(std::to_string(tier + 1));

  m_List.Jump(0);
  m_List.m_LastPointer = 0;
  PlaceList();
  // Has to run before the branches below: it sorts the bracket and updates m_PlayerRanking, from
  // which OpenCollectPrizeScreen takes the prize. The scroll step also needs the ranking and the
  // list range set here.
  DisplayChampionshipDataUI();
  if (scrollToPlayerRank) StartStep(ScrollToPlayerRank());

  if (!m_HasReachedTime) {
    CGameMode::SetMainMenuDisplayRobotVisibility(false);
  } else if (GameInstance::m_CanReincarnate) {
    // Past the top tier there is nothing to collect: the way on is to reincarnate.
    m_HasReachedTime = false;
    Championship::m_ChampionshipInstantWin = false;
  } else {
    // Set before the prize screen opens, so that load and timer events arriving meanwhile leave
    // the ranking and the timer flags alone. ResetChampionshipData lifts it again.
    m_HasEvaluateTimerReach = true;
    OpenCollectPrizeScreen();
  }
}

TimedStep ChampionshipScreen_UI::ScrollToPlayerRank() {
  co_await Wait(kScrollDelay);
  // Place 5 in a bracket of 10 gives 0.5, which with a range of 1050 aims at 525, or at ListEnd if
  // that is less. The lower bound of 1 prevents a division by zero for an empty size.
  const float place = static_cast<float>(m_PlayerRanking) / static_cast<float>(std::max(m_MaxPlayerCount, 1));
  m_List.m_Target = m_List.m_LastPointer = Clamp(m_List.m_Highest * place, m_List.m_Lowest, ListEnd());
}

void ChampionshipScreen_UI::CloseScreen() {
  m_IsScreenOpen = false;
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
  m_ReincarnationScreen->SetActive(false);
  CGameMode::SetMainMenuDisplayRobotVisibility(true);
  if (m_MainMenu) m_MainMenu->OpenScreen();
}

// Stores the prize tier that OpenCollectPrizeScreen and CollectPrizes use later, and fills in the
// prize table.
void ChampionshipScreen_UI::EvaluatePrizeUI() {
  m_PrizeTier = PrizeTier(CPlayerData::m_PlayerRank, CPlayerData::m_ReincarnationCount);
  // The first place of each band in ChampionshipRules.cpp stands for the whole band. If the bands
  // there change, these numbers must follow, or the table shows amounts that are not paid.
  constexpr int kFirstPlaceOfBand[] = {1, 2, 4, 11};
  for (int band = 0; band < 4; ++band) {
    const RoundPrize prize = PrizeForPlace(kFirstPlaceOfBand[band], m_PrizeTier);
    Find<Label>(fmt::format("prizeCoin{}", band + 1))->SetText(FormatThousands(prize.coins));
    Find<Label>(fmt::format("prizeGem{}", band + 1))->SetText(std::to_string(prize.gems));
  }
  Find<Label>("prizeHonor")->SetText(FormatThousands(PrizeForPlace(1, m_PrizeTier).honor));
  Find<Label>("prizeHonor2")->SetText(FormatThousands(PrizeForPlace(2, m_PrizeTier).honor));
}

// Draws the bracket from the shared list, and sorts that list itself. Members that compare equal
// keep their order, so drawing again does not shuffle them.
void ChampionshipScreen_UI::DisplayChampionshipDataUI() {
  EvaluatePrizeUI();
  m_MaxPlayerCount = ChampionshipBracket::m_ChampMaxPlayerCountPublic;
  m_List.m_Highest = BracketListRange(m_MaxPlayerCount);
  m_SliderGrp->GetComponent<UiElement>()->Set("bracketSize", m_MaxPlayerCount);
  m_FightButton->SetInteractable(false);

  auto& members = ChampionshipBracket::m_ChampionshipPlayerDataList;
  // The player's own row is not an opponent, hence the minus one. An empty list gives -1 and a
  // list of one gives 0, and in both cases the fight button stays off.
  GameInstance::m_ChampionshipOpponentCount = static_cast<int>(std::ssize(members)) - 1;
  m_FightButton->SetInteractable(GameInstance::m_ChampionshipOpponentCount > 0);
  // The bracket itself is sorted, as the battle reads places from it.
  std::ranges::stable_sort(members,
                           [](const auto& first, const auto& second) { return first->CompareTo(*second) < 0; });
  // All rows are hidden first, since the bracket may have become smaller. The loop then shows as
  // many as there are both members and rows.
  for (const Ref<ChampionshipRanking_UI>& row : m_RankUIList) row->Node().SetActive(false);
  for (int index = 0; index < std::ssize(members) && index < std::ssize(m_RankUIList); ++index) {
    ChampionshipPlayerData& entry = *members[index];
    if (IsOwnEntry(entry)) {
      m_PlayerRanking = index + 1;
      // Writes the profile's current name into the shared entry, so the bracket itself carries it
      // and not just this row.
      entry.name = CPlayerData::PlayerName();
    }
    m_RankUIList[index]->Node().SetActive(true);
    m_RankUIList[index]->UpdateChampionshipDataUI(entry, index);
  }
}

void ChampionshipScreen_UI::OpenLevelName() {
  if (!HasCore()) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    return;
  }
  // OpenScreen also picks opponent 0 but ignores the result. Here a failure stops the start, so no
  // scene change is asked for without an opponent.
  if (!OpponentChoice::SetChampionshipFightOpponent(0)) return;
  SoundManager::PlayAudio("SFX_UIChime");
  GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Robot});
  GameInstance::m_ChampionshipMatchCount = 0;
}

void ChampionshipScreen_UI::OpenCollectPrizeScreen() {
  GameInstance::m_IsChampionshipTimerReached = false;
  // An instant win counts as first place whatever the bracket says, and the player is credited
  // with a random number of wins. The bounds grow with the tier: 10 and 40 at tier 4.
  if (m_InstantWin) {
    m_PlayerRanking = 1;
    Championship::AddChampionshipWinCountCache(
        Session::m_PlayerPlayFabID,
        Random::IntBelow(kInstantWinsPerTier, CPlayerData::m_PlayerRank * kInstantWinsPerTier));
  }
  const ChampionshipPlayerData* own = OwnEntry();
  // Without a row, without a single win or below place 15 there is no prize. The round is then
  // reset at once and the prize screen never appears.
  if (!own || own->winCount < 1 || m_PlayerRanking > kLastPaidPlace) {
    ResetChampionshipData();
    return;
  }

  EvaluatePrizeUI();
  const RoundPrize prize = PrizeForPlace(m_PlayerRanking, m_PrizeTier);
  m_TierUpScreen->SetActive(true);
  m_ScreenGroup->SetActive(false);
  if (m_MainMenu) m_MainMenu->CloseScreen();
  RaiseRobot(kRaisedRobot);
  Find<Label>("tierUpScreen/endRank")->SetText(Localization::Ordinal(m_PlayerRanking));
  Find("tierUpScreen/roundPlace")->SetActive(!m_InstantWin);
  Find("tierUpScreen/instantPromote")->SetActive(m_InstantWin);
  Find<Label>("tierUpScreen/endInfo")
      ->SetText(prize.isPromoted ? Localization::Format("You are promoted to Tier %1",
                                                        {std::to_string(CPlayerData::m_PlayerRank + 1)})
                                 : Localization::Translate("You didn't get promoted this time"));
  Find("tierUpScreen/superCrate")->SetActive(prize.isPromoted);
  Find("tierUpScreen/normalCrate")->SetActive(!prize.isPromoted);
  Find<Label>("tierUpScreen/coinGet")->SetText(FormatThousands(prize.coins));
  Find<Label>("tierUpScreen/gemGet")->SetText(std::to_string(prize.gems));
  Find<Label>("tierUpScreen/honorGet")->SetText(FormatThousands(prize.honor));
  // Only a place on the podium earns global points; the other places show no empty row for them.
  Find("tierUpScreen/honorGet")->SetActive(prize.honor > 0);
  CGameMode::SetMainMenuDisplayRobotVisibility(true);
}

// Places from 4 on collect right away. Places 1 to 3 first see the tier-up sequence on the tier
// map, and on that path this method does not call CollectPrizes itself.
void ChampionshipScreen_UI::ChampionshipEndNextButton() {
  SoundManager::PlayAudio("SFX_UIChime");
  if (m_PlayerRanking > kLastPromotedPlace) return CollectPrizes();
  m_TierUpScreen->SetActive(false);
  m_ChampionshipMainScreen->SetActive(false);
  m_TierMapGrp->OpenScreen();
  m_TierMapGrp->PlayTierUpSequence();
}

void ChampionshipScreen_UI::CollectPrizes() {
  // Guards against paying twice. The flag stays set until LoadNextRound has asked for the new
  // bracket.
  if (m_HasRankedUp) return;
  m_TierUpScreen->SetActive(false);
  RaiseRobot(0);
  CloseScreen();
  // Kept in a field of its own, because ResetChampionshipData clears m_InstantWin before the
  // method ends.
  m_EndChampionshipRank = m_InstantWin ? 1 : m_PlayerRanking;
  m_IsShowingReward = true;
  // Worked out before AddPlayerRank and from the stored prize tier, so the player is paid for the
  // tier in which the round was played.
  const RoundPrize prize = PrizeForPlace(m_EndChampionshipRank, m_PrizeTier);

  if (m_EndChampionshipRank >= 1 && m_EndChampionshipRank <= kLastPromotedPlace) {
    CPlayerData::AddPlayerRank(m_InstantWin);
    GlobalPoints::AddGlobalPointStatistics(prize.honor, true);
    GlobalPoints::ServerGlobalPointStatisticsUpdate();
    CEventManager::QueueEvent(CEventUI_OnAddGlobalPoint{prize.honor});
    CrateBox::EvaluateChampionshipBoxContent(prize.coins, prize.gems);
  } else if (m_EndChampionshipRank >= 1 && m_EndChampionshipRank <= kLastPaidPlace) {
    CrateBox::EvaluateNormalBoxContent(prize.coins, prize.gems);
  } else {
    m_IsShowingReward = false;
    m_HasRankedUp = true;
    ResetChampionshipData();
    return;
  }
  // Owed by the profile from the step that closes the round, so that a save cannot hold the one without the other.
  if (CPlayerData::m_HasUnlockedUGMode) {
    // Both paid branches get here, so places 4 to 15 earn this extra crate as well.
    // OnFinishedGetCrateItem asks for it once the items of the first crate have been collected.
    CPlayerData::m_OwedCrates.push_back({.reward = ECrateReward::ChampionshipRound, .crate = ECrateType::UGMini});
  }
  m_HasRankedUp = true;
  ResetChampionshipData();
}

// Closes the round and starts the next one. It is also called when nothing was won, so it must not
// rely on a prize having been paid.
void ChampionshipScreen_UI::ResetChampionshipData() {
  m_TimerReachedImage->SetActive(false);
  ChampionshipBracket::m_FinishChampWinCountLoading = false;
  CEventManager::QueueEvent(CEventPlayer_ResetChampiopnshipData{});
  m_HasEvaluateTimerReach = false;
  ServerTime::SetServerTimestamp();
  CPlayerData::ChampionshipTimePassed = 0;
  m_InstantWin = false;
  m_HasReachedTime = false;
  // If this stayed set, the next OnFinishPlayfabDataLoading would take the new round for finished
  // as soon as its data arrived.
  m_ChampionshipTimerReached = false;
  StartStep(LoadNextRound());
}

TimedStep ChampionshipScreen_UI::LoadNextRound() {
  co_await Wait(kNextRoundDelay);
  // The cache and the live bracket are the same lists.
  ChampionshipBracket::m_ChampionshipPlayerDataList.clear();
  // Both lists are emptied together before the load, so that no robots of the old round remain
  // beside the members of the new one.
  ChampionshipBracket::m_ChampPlayfabDataList.clear();
  ChampionshipBracket::GetChampionshipEloLeaderboardAroundPlayer();
  // Only now may CollectPrizes pay again; until this point a late call returns at once.
  m_HasRankedUp = false;
}

void ChampionshipScreen_UI::OnFinishedGetCrateItem(const CEventPlayer_FinishedGetCrateItem& /*event*/) {
  if (!m_IsShowingReward) return;
  // Opens the owed crate of the round if there is one. If none was opened, the rewards are through
  // and the screen closes, should it still be open.
  if (!CrateBox::OpenOwedCrate(ECrateReward::ChampionshipRound) && m_IsScreenOpen) CloseScreen();
}

// A round's crates that the game did not live to open.
void ChampionshipScreen_UI::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& /*event*/) {
  if (!CrateBox::IsCrateOwed(ECrateReward::ChampionshipRound)) return;
  m_IsShowingReward = true;
  // If another crate is being opened, this one waits: with m_IsShowingReward set above,
  // OnFinishedGetCrateItem opens it when the other is done.
  if (!GameInstance::m_IsOpeningCrate) CrateBox::OpenOwedCrate(ECrateReward::ChampionshipRound);
}

void ChampionshipScreen_UI::OnInstantWin(const CEventPlayer_ChampionshipInstantWin& /*event*/) {
  if (!CPlayerData::m_HasFinishedTutorial) {
    // An instant win during the tutorial is put aside, and OnTutorialFinished makes up for it.
    m_TutorialInstantPromo = true;
    return;
  }
  EvaluateInstantWin();
}

void ChampionshipScreen_UI::OnTutorialFinished(const CEventPlayer_TutorialFinished& /*event*/) {
  // Reads and clears the flag in one step, so a second event does not promote the player again.
  if (std::exchange(m_TutorialInstantPromo, false)) EvaluateInstantWin();
}

void ChampionshipScreen_UI::EvaluateInstantWin() {
  if (CPlayerData::m_CurrentGameMode == EGameMode::UG) return;
  // A player who can reincarnate is not promoted by an instant win; the request is dropped.
  if (GameInstance::m_CanReincarnate) {
    Championship::m_ChampionshipInstantWin = false;
    return;
  }
  ChampionshipInstantPromo();
}

// Ends the round early by setting the same flags as the clock, then opens the screen, which goes
// on to the prize. m_InstantWin must be set before that, as the prize screen reads it. If the data
// is not loaded yet, the end is held back until OnFinishPlayfabDataLoading.
void ChampionshipScreen_UI::ChampionshipInstantPromo() {
  m_ChampionshipTimerReached = true;
  m_InstantWin = true;
  if (!m_HasEvaluateTimerReach && m_FinishLoading) m_HasReachedTime = GameInstance::m_IsChampionshipTimerReached = true;
  OpenScreen(true);
}

void ChampionshipScreen_UI::OnReconnectLogin(const CFabEvent_ReconnectLogin& /*event*/) {
  if (m_IsScreenOpen) CloseScreen();
}

void ChampionshipScreen_UI::OnGetPlayerTags(const CFabEvent_GetPlayerTagsSuccess& event) {
  // Answers about other players are ignored, and so are tags held below tier 23.
  if (event.m_PlayfabID != Session::m_PlayerPlayFabID || CPlayerData::m_PlayerRank <= kMasteryFromRank - 1) return;
  for (const std::string& tag : event.m_Result.Tags) {
    const std::size_t dot = tag.rfind('.');
    // Only the part after the last dot counts, so "a.b.RankMastery" matches, and so does a plain
    // "RankMastery". The flag is only ever set here; a missing tag does not clear it.
    if ((dot == std::string::npos ? tag : tag.substr(dot + 1)) == kReincarnationTag)
      GameInstance::m_CanReincarnate = true;
  }
}

void ChampionshipScreen_UI::OnPressReincarnationScreenButton() {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_MasteryNextLevelText->SetText(std::to_string(CPlayerData::m_ReincarnationCount + 1));
  m_ReincarnationScreen->SetActive(true);
}

void ChampionshipScreen_UI::OnPressCloseReincarnationScreenButton() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ReincarnationScreen->SetActive(false);
}

void ChampionshipScreen_UI::OnPressConfirmReincarnationButton() {
  SoundManager::PlayAudio("SFX_UIChime");
  // Hidden before the server is asked, so the dialog is gone even if the level can't be added.
  m_ReincarnationScreen->SetActive(false);
  // Signed out, the server keeps the old mastery level, and the career must stay as it is.
  if (!Championship::AddUserReadOnlyMasteryLevel()) return;
  CPlayerData::ResetDataMastery();
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Start});
}

void ChampionshipScreen_UI::OnBeginDrag() {
  m_List.BeginDrag(Input::PointerPosition().y);
}

void ChampionshipScreen_UI::OnDrag() {
  // The factor scales with the height of the screen: at 1300 it is 1300 / 650 * 1.2 = 2.4.
  const float factor = Screen::Height() / kDragHeight * kDragSpeed;
  m_List.Jump(m_List.DragWithin(Input::PointerPosition().y, factor, m_List.m_Lowest, ListEnd()));
  // Moves the list at once, without waiting for the next Update.
  PlaceList();
}

float ChampionshipScreen_UI::ListEnd() const {
  // The rows' column starts at the top of the list, which is as tall as the view, and holds the room around the rows.
  const float rows = m_Rows->Size().y;
  const float view = m_SliderGrp->GetComponent<UiElement>()->Size().y;
  // Until the layout has given both sizes, the range for the bracket size serves as the end.
  if (rows <= 0 || view <= 0) return m_List.m_Highest;
  // Rows of 1900 in a view of 1000 end at 900. Rows shorter than the view give a negative number,
  // which is raised to m_Lowest.
  return Clamp(rows - view, m_List.m_Lowest, m_List.m_Highest);
}

// Only the main part is hidden; m_ScreenGroup stays active, so CloseTierMapButton just has to show
// that part again.
void ChampionshipScreen_UI::OpenTierMapButton() {
  m_TierMapGrp->OpenScreen();
  m_ChampionshipMainScreen->SetActive(false);
}

void ChampionshipScreen_UI::CloseTierMapButton() {
  m_TierMapGrp->CloseScreen();
  m_ChampionshipMainScreen->SetActive(true);
}

}  // namespace clank
