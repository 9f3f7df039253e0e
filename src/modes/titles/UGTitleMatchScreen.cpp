/*
 * Runs the title screen: the three title cards, the rank bar, the daily shots, payment for
 * defends, the rise in rank and the start of a title fight. OpenScreen is the centre. It pays
 * waiting defends, asks for stale data, and either fills the cards or starts a step that calls it
 * again later while a load is running. A challenge goes from a card's button to a fetch of the
 * holder's robots, then through the reply event to StartTitleMatch, which spends the shot and
 * changes the scene. Loaded data is shared through the static fields of TitleMatches and the
 * player's profile.
 */
#include "modes/titles/UGTitleMatchScreen.h"

#include <algorithm>
#include <numeric>

#include "backend/gateway/Session.h"
#include "battle/match/CGameMode.h"
#include "core/app/CGameManager.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"
#include "modes/championship/ChampionshipRules.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/titles/TitleMatches.h"

namespace clank {
namespace {

// The threshold is the total of wins and defends at which the player leaves this rank.
struct TitleRank {
  const char* name;
  int threshold;
};
// The row number is the rank index, and the thresholds must keep rising. They are measured against
// the whole total, which a rise does not reset: a player who leaves the first rank at 10 needs 40
// more to reach the 50 of the second.
constexpr std::array<TitleRank, TitleRanks::kCount> kTitleRanks = {{{"Alpha Rank", 10},
                                                                    {"Beta Rank", 50},
                                                                    {"Gamma Rank", 200},
                                                                    {"Delta Rank", 500},
                                                                    {"Epsilon Rank", 1200},
                                                                    {"Sigma Rank", 3000},
                                                                    {"Omega Rank", 12000},
                                                                    {"Omicron Rank", 50000},
                                                                    {"Zeta Rank", 90000}}};

/// Reopenings that wait for a load before the screen gives up.
constexpr int kMostLoadWaits = 8;
/// The league screen's own reloads wait this much longer than an opening's.
constexpr double kExtraReloadWait = 90;
// How long the view with the opponent's name stays up after the robots have arrived, before the
// scene changes.
constexpr float kChallengeDelay = 1.2f;
// How long the flash is up before the old and new rewards join it.
constexpr float kRankUpDetailDelay = 2;
constexpr int kSecondsADay = 86400;
/// Detail lines, in the languages whose lines are short enough for more.
constexpr int kLongDetailLines = 15;
constexpr int kShortDetailLines = 10;
/// Where a line's term takes the name.
constexpr std::string_view kNamePlace = "1234567890555555";

bool IsTitle(int index) {
  return index >= 0 && index < TitleMatches::kTitles;
}

// Does not check the title, so callers test it with IsTitle first; the same goes for the two
// lookups below.
std::vector<std::string>& DefendedNames(int title) {
  static const std::array lists = {&CPlayerData::m_TitleMatchDefendedNameList_Single,
                                   &CPlayerData::m_TitleMatchDefendedNameList_TagTeam,
                                   &CPlayerData::m_TitleMatchDefendedNameList_3v3};
  return *lists[static_cast<std::size_t>(title)];
}

const std::string& LostName(int title) {
  static const std::array names = {&CPlayerData::m_TitleMatchLostName_Single,
                                   &CPlayerData::m_TitleMatchLostName_TagTeam, &CPlayerData::m_TitleMatchLostName_3v3};
  return *names[static_cast<std::size_t>(title)];
}

int DefendStreak(int title) {
  static const std::array streaks = {&CPlayerData::m_TitleMatchDefStreak_Single,
                                     &CPlayerData::m_TitleMatchDefStreak_TagTeam,
                                     &CPlayerData::m_TitleMatchDefStreak_3v3};
  return *streaks[static_cast<std::size_t>(title)];
}

// Uses the signed size, so the index is never turned into an unsigned number for the comparison.
template <typename List>
bool Holds(const List& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

}  // namespace

// Title 1 gives "pictures/titles/BeltTagTeam.svg". The title must be 0 to 2.
std::string BeltPicture(int title) {
  static const std::array<std::string, TitleMatches::kTitles> kBelts = {"BeltSingle", "BeltTagTeam", "BeltTrio"};
  return "pictures/titles/" + kBelts[static_cast<std::size_t>(title)] + ".svg";
}

// In title order, because the cards, the defend view and the detail view all index it by title
// number.
const std::array<std::string, 3> kTitleNameTerms = {Term("Duel Master"), Term("Tag Team Champion"),
                                                    Term("Ultimate Warhulks")};

std::string TitleRanks::Name(int index) {
  if (index < 0 || index >= kCount) return Localization::Translate(kTitleRanks[0].name);
  return kTitleRanks[static_cast<std::size_t>(index)].name;
}

// A rank outside the table keeps the goal the caller already had: index 2 gives 200, index -1
// gives back previous.
int TitleRanks::Threshold(int index, int previous) {
  return index >= 0 && index < kCount ? kTitleRanks[static_cast<std::size_t>(index)].threshold : previous;
}

// A title's card

void UGTitleMatchGroup::Awake() {
  // The names have to match the children of the card's layout. The card's two buttons only pass
  // its title number on to the screen, which does the work.
  m_TopTitle = Find<Label>("title");
  m_TitleHolderName = Find<Label>("holder");
  m_WinCount = Find<Label>("wins");
  m_DefCount = Find<Label>("defends");
  m_CurrentDefStreak = Find<Label>("streak");
  m_ChallengeButton = Find<Button>("challenge");
  m_TitleHolderBonusInfoGroup = Find("holderBonus");
  m_BeltImageGroup = Find("belts");
  m_ChallengeButton->OnClick(this, &UGTitleMatchGroup::OnPressChallengeButton);
  Find<Button>("detail")->OnClick(this, &UGTitleMatchGroup::OnPressDetailButton);
}

void UGTitleMatchGroup::OnPressChallengeButton() {
  m_TitleMatchScreen->OnPressChallengeButton(m_MatchGroupIndex);
}

void UGTitleMatchGroup::OnPressDetailButton() {
  m_TitleMatchScreen->OpenDetailScreen(m_MatchGroupIndex);
}

void UGTitleMatchGroup::UpdateTitleHolderName(const std::string& name) {
  m_TitleHolderName->SetText(name);
}

// The belt's holder sees the bonus in place of the belt picture and cannot press the challenge
// button, since the opponent would be the player.
void UGTitleMatchGroup::EvaluateMatchGroupInfo(int winCount, int defCount, bool isBeltHolder) {
  if (IsTitle(m_MatchGroupIndex)) m_TopTitle->SetTerm(kTitleNameTerms[static_cast<std::size_t>(m_MatchGroupIndex)]);
  m_WinCount->SetText(FormatThousands(winCount));
  m_DefCount->SetText(FormatThousands(defCount));
  m_TitleHolderBonusInfoGroup->SetActive(isBeltHolder);
  m_BeltImageGroup->SetActive(!isBeltHolder);
  m_ChallengeButton->SetInteractable(!isBeltHolder);
}

void UGTitleMatchGroup::UpdateDefendStreak(int streak) {
  m_CurrentDefStreak->SetText(FormatThousands(streak));
}

// The screen

void UGTitleMatchScreen::Awake() {
  // Finds each view before Start hides it. Paths such as "shotsLeft/count" name a child inside a
  // view, so moving a child in the layout means changing its path here.
  m_ScreenGroup = Find("screenGroup");
  m_TitleShotLeftGroup = Find("shotsLeft");
  m_TitleShotLeftText = Find<Label>("shotsLeft/count");
  m_ResetTimerGroup = Find("shotsReset");
  m_TimeLeftText = Find<Label>("shotsReset/timer");
  m_LoadingScreen = Find("titlesLoading");
  m_RankText = Find<Label>("rankName");
  m_EXPText = Find<Label>("rankProgress");
  m_EXPBar = Find<Image>("rankBar");
  m_DefCoinRewardText = Find<Label>("defendGold");
  m_DefGemRewardText = Find<Label>("defendGems");

  m_DetailScreen = Find("titleDetail");
  m_DetailTitle = Find<Label>("titleDetail/titleName");
  m_DetailText = Find<Label>("titleDetail/defends");
  m_DetailLostText = Find<Label>("titleDetail/lost");
  m_DetailEmpty = Find("titleDetail/empty");
  m_ChallengeLoadingScreen = Find("challengeLoading");
  m_ChallengeOpponentName = Find<Label>("challengeLoading/opponent");
  m_ChallengeErrorScreen = Find("challengeError");
  m_BuyTitleShotScreen = Find("buyShots");
  m_DefendRewardScreen = Find("defendReward");
  m_DefendTitleName = Find<Label>("defendReward/titleName");
  m_DefendCountText = Find<Label>("defendReward/count");
  m_DefendCoinText = Find<Label>("defendReward/gold");
  m_DefendGemText = Find<Label>("defendReward/gems");
  m_DefendBelt = Find<Image>("defendReward/belt");
  m_RankUpScreen = Find("rankUp");
  m_RankUpFlash = Find("rankUp/flash");
  m_RankUpDetail = Find("rankUp/rankUpDetail");
  m_OldGemText = Find<Label>("rankUpDetail/oldGems");
  m_NewGemText = Find<Label>("rankUpDetail/newGems");
  m_OldCoinText = Find<Label>("rankUpDetail/oldGold");
  m_NewCoinText = Find<Label>("rankUpDetail/newGold");
  m_OldRankText = Find<Label>("rankUpDetail/oldRank");
  m_NewRankText = Find<Label>("rankUpDetail/newRank");

  Find<Button>("screenGroup/back")->OnClick(this, &UGTitleMatchScreen::CloseScreen);
  Find<Button>("titleDetail/close")->OnClick(this, &UGTitleMatchScreen::CloseDetailScreen);
  Find<Button>("buyShots/cancel")->OnClick(this, &UGTitleMatchScreen::CloseBuyTitleShotWithGemScreen);
  Find<Button>("buyShots/confirm")->OnClick(this, &UGTitleMatchScreen::OnPressBuyTitleShotWithGem);
  Find<Button>("defendReward/collectDefends")->OnClick(this, &UGTitleMatchScreen::CloseDefendTitleScreen);
  Find<Button>("rankUp/rankUpDone")->OnClick(this, &UGTitleMatchScreen::CloseRankUpScreen);
  Find<Button>("challengeError/confirm")->OnClick(this, &UGTitleMatchScreen::CloseChallengeErrorScreen);

  // Robot replies arrive as an event and not as a return value; without this, a challenge would
  // stay on its loading view.
  ListenWhileEnabled(&UGTitleMatchScreen::OnUGLeagueUserRobotData);
}

void UGTitleMatchScreen::Start() {
  // The screen starts with its views hidden; OpenScreen and the button handlers show them as
  // needed.
  for (const Ref<GameObject>& view :
       {m_ScreenGroup, m_LoadingScreen, m_DetailScreen, m_ChallengeLoadingScreen, m_ChallengeErrorScreen,
        m_BuyTitleShotScreen, m_DefendRewardScreen, m_RankUpScreen}) {
    view->SetActive(false);
  }
}

// The history flag stays up until counted defends have been removed on the server, so the screen
// waits for that as well as for the two loads.
bool UGTitleMatchScreen::IsLoading() const {
  return TitleMatches::m_IsLoadingTitleMatchWinLostData || TitleMatches::m_IsLoadingCurrentTitleMatchHolderData;
}

// The history request does nothing while earlier history work is unfinished, but the holder
// request is still sent. The size check gives the cards a name for each title even before a reply.
void UGTitleMatchScreen::RequestTitleData() {
  TitleMatches::GetTitleMatchWinLostReadOnlyData(Session::m_PlayerPlayFabID);
  TitleMatches::GetCurrentTitleMatchHolder();
  if (TitleMatches::m_UGTitleMatchCurrentName.size() < TitleMatches::kTitles) {
    TitleMatches::ResetUGTitleMatchCurrentNameList();
  }
}

// Opening and closing

void UGTitleMatchScreen::OpenScreen(bool skipSound) {
  // A locked mode ends the call silently, while a player without a core is told through an event.
  // Both checks come before any payment or request.
  if (!CPlayerData::m_HasUnlockedUGMode) return;
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    return;
  }
  // The rank first, so that the defends are paid at the rank's rate.
  EvaluateRankAndEXP();
  // This may run again while a defend view is still up, because waiting for a load reopens the
  // screen. The flag keeps the next title from replacing a view the player has not closed.
  if (!m_IsDefendRewardScreenEnabled) EvaluateNextDefendShowReward();
  if (!skipSound) SoundManager::PlayAudio("SFX_UIChime4");
  EvaluateTitleShotLeftText();

  m_TimePassed = CGameManager::m_TotalTimePassed - GameInstance::m_LastTitleMatchLoadingTimeStamp;
  // Has to come before the loading check below: a request raises its loading flag as it is sent,
  // so the same call already sees it and waits.
  if (m_TimePassed > m_TimeToReloadServerData) RequestTitleData();

  // Gives up by hiding the whole screen, not just the loading view, and clears the count so that a
  // later opening can wait again.
  if (m_LoadCount >= kMostLoadWaits) {
    m_LoadingScreen->SetActive(false);
    m_ScreenGroup->SetActive(false);
    m_LoadCount = 0;
    return;
  }
  if (IsLoading()) {
    m_LoadingScreen->SetActive(true);
    m_ScreenGroup->SetActive(true);
    // The step calls OpenScreen again after a pause, so this call can end here with the cards
    // still unfilled.
    StartStep(CheckIfLoadReady());
    return;
  }
  m_LoadCount = 0;
  m_LoadingScreen->SetActive(false);
  m_ScreenGroup->SetActive(true);
  EvaluateRankAndEXP();
  PropogateUIData();
  // The badge has done its work once the cards are on view.
  if (const auto menu = CGameMode::Instance()) menu->EnableTitleMatchButtonNotification(false);

  // One rise a showing of the view, and none from the last rank, whose threshold would stay reached for ever.
  const int rank = CPlayerData::m_TitleMatchRankingIndex;
  if (m_TitleMatchWinDefCount >= m_WinAmountToNextLevel && rank < TitleRanks::kLast && !m_RankUpScreen->IsActive()) {
    ShowRankUpScreen(rank);
  }
}

void UGTitleMatchScreen::CloseScreen() {
  // A robot reply that arrives after the screen is closed is then ignored, so it cannot pull the
  // player into a fight.
  m_HasPressedStartMatch = false;
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
  m_LoadingScreen->SetActive(false);
  m_ChallengeLoadingScreen->SetActive(false);
}

TimedStep UGTitleMatchScreen::CheckIfLoadReady() {
  // Each further try waits longer: 1 with a count of 0, 4 with a count of 3.
  co_await Wait(static_cast<float>(1 + m_LoadCount));
  // Passes true so that the opening chime does not repeat with each try.
  OpenScreen(true);
  ++m_LoadCount;
}

void UGTitleMatchScreen::OnFinishPlayfabDataLoading() {
  // Fills in both numbers compared below, which would otherwise be left from an earlier call. Here
  // a reached threshold only lights the badge; the rise itself waits until the screen is opened.
  EvaluateRankAndEXP();
  if (m_TitleMatchWinDefCount >= m_WinAmountToNextLevel && CPlayerData::m_TitleMatchRankingIndex < TitleRanks::kLast) {
    if (const auto menu = CGameMode::Instance()) menu->EnableTitleMatchButtonNotification(true);
  }
}

// The rank

void UGTitleMatchScreen::EvaluateRankAndEXP() {
  // With rank index 2, 30 wins and 20 defends, the goal is 200, the bar fills to 0.25 and the text
  // reads 50/200. Payment and the rank-up test use the fields set here, so this has to run before
  // either.
  const int rank = CPlayerData::m_TitleMatchRankingIndex;
  m_WinAmountToNextLevel = TitleRanks::Threshold(rank, m_WinAmountToNextLevel);
  const auto& wins = TitleMatches::m_UGTitleMatchLocalWinAmountList;
  const auto& defends = TitleMatches::m_UGTitleMatchLocalDefAmountList;
  m_TitleMatchWinDefCount =
      std::accumulate(wins.begin(), wins.end(), 0) + std::accumulate(defends.begin(), defends.end(), 0);
  // Both numbers become floats first; a division of whole numbers would leave the bar empty until
  // the goal was reached.
  m_EXPBar->SetFill(static_cast<float>(m_TitleMatchWinDefCount) / static_cast<float>(m_WinAmountToNextLevel));
  m_EXPText->SetText(FormatThousands(m_TitleMatchWinDefCount) + "/" + FormatThousands(m_WinAmountToNextLevel));
  m_RankText->SetText(TitleRanks::Name(rank));
  // Rank indexes start at 0, so one is added to make the first rank pay too. Index 2 pays three
  // times the amount per level.
  m_DefCoinReward = m_DefCoinRewardPerLevel * (rank + 1);
  m_DefGemReward = m_DefGemRewardPerLevel * (rank + 1);
  m_DefCoinRewardText->SetText(FormatThousands(m_DefCoinReward));
  m_DefGemRewardText->SetText(std::to_string(m_DefGemReward));
}

// The cards

void UGTitleMatchScreen::PropogateUIData() {
  const auto& names = TitleMatches::m_UGTitleMatchCurrentName;
  // With fewer than three names a card would read past the list, so the loading view stays up
  // instead.
  if (names.size() < TitleMatches::kTitles) {
    m_LoadingScreen->SetActive(true);
    return;
  }
  for (const Ref<UGTitleMatchGroup>& card : m_TitleMatchGroup) {
    const int title = card->m_MatchGroupIndex;
    // A card set up with some other number is left untouched, because the number indexes the lists
    // below.
    if (!IsTitle(title)) continue;
    const auto at = static_cast<std::size_t>(title);
    card->UpdateTitleHolderName(names[at]);
    // The size test stands first, so the belt flag is read only when the list has an entry for
    // this title.
    card->EvaluateMatchGroupInfo(
        TitleMatches::m_UGTitleMatchLocalWinAmountList[at], TitleMatches::m_UGTitleMatchLocalDefAmountList[at],
        Holds(TitleMatches::m_UGTitleMatchBeltHolder, title) && TitleMatches::m_UGTitleMatchBeltHolder[at]);
    card->UpdateDefendStreak(DefendStreak(title));
  }
}

// A challenge

void UGTitleMatchScreen::OnPressChallengeButton(int index) {
  Session::TestConnectionValid();
  // With no shots left the press opens the offer to buy more and starts no fetch.
  if (CPlayerData::m_UGTitleShotUsed >= kShotsADay) {
    OpenPopup(m_BuyTitleShotScreen);
    NimbusAnalytic::DebugPrint("Not enough title shot");
    return;
  }
  SoundManager::PlayAudio("SFX_UIChime");
  m_ChallengeLoadingScreen->SetActive(true);
  // Kept until the robots arrive, when StartTitleMatch picks the type of fight from it.
  m_CurrentChallengeMatchIndex = index;
  const auto& names = TitleMatches::m_UGTitleMatchCurrentName;
  if (Holds(names, index)) m_ChallengeOpponentName->SetText(names[static_cast<std::size_t>(index)]);

  // A belt without a holder has nobody's robots to fetch.
  const auto& ids = TitleMatches::m_UGTitleMatchCurrentID;
  if (Holds(ids, index) && !ids[static_cast<std::size_t>(index)].empty()) {
    // Set before the request goes out, because the reply handler drops any reply that finds it
    // false.
    m_HasPressedStartMatch = true;
    RobotDownload::GetUGLeagueUserReadOnlyRobotData(ids[static_cast<std::size_t>(index)], index,
                                                    EUGFighterDataType::TITLEMATCH);
    return;
  }
  // With no holder to fight, the loading view opened above gives way to the error view and no shot
  // is spent.
  m_HasPressedStartMatch = false;
  m_ChallengeLoadingScreen->SetActive(false);
  m_ChallengeErrorScreen->SetActive(true);
}

void UGTitleMatchScreen::OnUGLeagueUserRobotData(const CFabEvent_GetUGLeagueUserRobotDataSuccess& event) {
  // Other screens fetch robots too; only the holder's may start the title fight.
  if (event.m_FighterDataType != EUGFighterDataType::TITLEMATCH) return;
  if (!CPlayerData::m_HasUnlockedUGMode || !m_HasPressedStartMatch) return;
  // Cleared before anything else happens, so a second reply to the same press cannot start a
  // second fight.
  m_HasPressedStartMatch = false;
  // On success the loading view stays up, and StartTitleMatch takes it down after its delay.
  if (event.m_IsSuccess) {
    NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::StartTitleMatch);
    StartStep(StartTitleMatch());
    return;
  }
  m_ChallengeLoadingScreen->SetActive(false);
  m_ChallengeErrorScreen->SetActive(true);
}

void UGTitleMatchScreen::CloseChallengeErrorScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ChallengeErrorScreen->SetActive(false);
}

// The shot is spent here and not at the press, so a challenge whose robots could not be fetched
// costs nothing.
TimedStep UGTitleMatchScreen::StartTitleMatch() {
  co_await Wait(kChallengeDelay);
  m_ChallengeLoadingScreen->SetActive(false);
  // A negative count is taken as 0, so -1 becomes 1 and does not grant an extra shot.
  CPlayerData::m_UGTitleShotUsed = std::max(CPlayerData::m_UGTitleShotUsed, 0) + 1;
  TitleMatches::SetUGTitleShotUsed(Session::m_PlayerPlayFabID, CPlayerData::m_UGTitleShotUsed);
  EvaluateTitleShotLeftText();
  // The fight type and the title flag are set before the scene change is queued, so both are in
  // place when it is handled.
  GameInstance::m_CurrentSceneIndex = TitleMatches::TitleFightType(m_CurrentChallengeMatchIndex);
  GameInstance::m_IsTitleMatchFight = true;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::RobotUG});
}

// The shots

void UGTitleMatchScreen::EvaluateTitleShotLeftText() {
  // The count and the countdown take turns: one is hidden whenever the other is shown. A shown
  // count is at least 1.
  const bool isSpent = CPlayerData::m_UGTitleShotUsed >= kShotsADay;
  m_ResetTimerGroup->SetActive(isSpent);
  m_TitleShotLeftGroup->SetActive(!isSpent);
  if (!isSpent) m_TitleShotLeftText->SetText(std::to_string(kShotsADay - CPlayerData::m_UGTitleShotUsed));
}

void UGTitleMatchScreen::EvaluateTimeLeft() {
  m_TimePassed = CGameManager::m_TotalTimePassed - GameInstance::m_LastTitleMatchLoadingTimeStamp;
  if (m_TimePassed > m_TimeToReloadServerData + kExtraReloadWait) {
    // Stamped before any reply, or each later call would send the requests again while the first
    // ones were still out.
    GameInstance::m_LastTitleMatchLoadingTimeStamp = CGameManager::m_TotalTimePassed;
    RequestTitleData();
  }

  const auto now = static_cast<long long>(WallClock::UtcNow());
  // Runs from 86400 at midnight UTC down to 1 in the day's last second. At 86390 seconds into the
  // day it is 10 and the countdown shows; at 86399 it is 1 and the refill below is reached.
  const auto left = static_cast<int>(kSecondsADay - now % kSecondsADay);
  if (left - 1 > 0) {
    m_TimeLeftText->SetText(CountdownText(left, false));
    return;
  }
  m_TimeLeftText->SetText(CountdownText(0, true));
  // The day's last second lasts sixty frames; its end refills the shots once.
  const long long day = now / kSecondsADay;
  // The first call in that second stores the day and goes on; the following ones find the same day
  // and stop, so the server gets one reset.
  if (std::exchange(m_LastRefilledDay, day) == day) return;
  TitleMatches::ResetUGTitleShotUsed();
  EvaluateTitleShotLeftText();
}

void UGTitleMatchScreen::OnPressBuyTitleShotWithGem() {
  // Gems equal to the price are enough. The test has to come before the negative amount is queued,
  // as nothing after it stops the purchase.
  if (CPlayerData::GemAmount() < kShotRefillGems) {
    CEventManager::QueueEvent(CEventPlayer_OpenNotEnoughGemScreen{});
    return;
  }
  SoundManager::PlayAudio("SFX_UIChime3");
  CEventManager::QueueEvent(CEventPlayer_AddGem{-kShotRefillGems});
  TitleMatches::ResetUGTitleShotUsed();
  m_BuyTitleShotScreen->SetActive(false);
  EvaluateTitleShotLeftText();
  NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::GemARefreshTitleMatch);
}

void UGTitleMatchScreen::CloseBuyTitleShotWithGemScreen() {
  ClosePopup(m_BuyTitleShotScreen);
}

// The defends

bool UGTitleMatchScreen::EvaluateNextDefendShowReward() {
  // Shows and pays one title per call and tells whether it found one. With a queue of 0, 2, 1 the
  // first call pays two defends of title 1, the next pays one of title 2, and a third returns
  // false.
  auto& queue = CPlayerData::m_DefendCountList;
  if (queue.size() <= 2) queue.insert(queue.end(), 3, 0);
  for (int title = 0; title < TitleMatches::kTitles; ++title) {
    int& count = queue[static_cast<std::size_t>(title)];
    if (count == 0) continue;
    // Switched off and then on again by the next call, so each title's reward activates the view
    // anew.
    m_DefendRewardScreen->SetActive(false);
    OpenDefendTitleScreen(title, count);
    // The amount has already been passed on by value. Left in the queue, it would be paid again at
    // the next call.
    count = 0;
    return true;
  }
  return false;
}

// Pays as the view opens, not when it is closed, so leaving the view early loses nothing.
void UGTitleMatchScreen::OpenDefendTitleScreen(int matchType, int defAmount) {
  m_IsDefendRewardScreenEnabled = true;
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  m_DefendRewardScreen->SetActive(true);
  GameInstance::m_StopCoinGemTextLerp = true;
  // The rates come from the last EvaluateRankAndEXP. Four defends at rank index 2 pay four times
  // three times the amount per level.
  const int coins = defAmount * m_DefCoinReward;
  const int gems = defAmount * m_DefGemReward;
  CEventManager::QueueEvent(CEventPlayer_AddCoin{coins});
  CEventManager::QueueEvent(CEventPlayer_AddGem{gems});
  if (IsTitle(matchType)) {
    m_DefendTitleName->SetTerm(kTitleNameTerms[static_cast<std::size_t>(matchType)]);
    m_DefendBelt->SetPicture(BeltPicture(matchType));
  }
  m_DefendCountText->SetText(Localization::Format("%1 DEFEND", {std::to_string(defAmount)}));
  m_DefendCoinText->SetText("+" + FormatThousands(coins));
  m_DefendGemText->SetText("+" + FormatThousands(gems));
}

void UGTitleMatchScreen::CloseDefendTitleScreen() {
  m_IsDefendRewardScreenEnabled = false;
  GameInstance::m_StopCoinGemTextLerp = false;
  // When another title is waiting, its reward is already in the same view, so the view must stay
  // up.
  if (EvaluateNextDefendShowReward()) return;
  // Parts are checked for unlocking only after the last reward, so their popup does not come
  // between two defend views.
  GameInstance::EvaluatePartsToBeUnlocked();
  CGameMode::CheckUnlockedPartUIPopup();
  SoundManager::PlayAudio("SFX_Collect");
  m_DefendRewardScreen->SetActive(false);
}

// The rise to the next rank

void UGTitleMatchScreen::ShowRankUpScreen(int currentRank) {
  SoundManager::PlayAudio("SFX_UIChime4");
  // This raises the rank in the profile at once, so the texts below work from currentRank and not
  // from the profile, which would put them one rank too far.
  TitleMatches::UGTitleRankUp(currentRank);
  m_RankUpScreen->SetActive(true);
  m_RankUpFlash->SetActive(true);
  m_RankUpDetail->SetActive(false);
  // The same sum as in EvaluateRankAndEXP, for a rank passed in: going from index 1 to 2 shows
  // twice and then three times the amount per level. The two must stay alike, or the view would
  // promise a different rate from the one paid.
  const auto reward = [](int rank, int perLevel) { return perLevel * (rank + 1); };
  m_OldGemText->SetText(std::to_string(reward(currentRank, m_DefGemRewardPerLevel)));
  m_NewGemText->SetText(std::to_string(reward(currentRank + 1, m_DefGemRewardPerLevel)));
  m_OldCoinText->SetText(FormatThousands(reward(currentRank, m_DefCoinRewardPerLevel)));
  m_NewCoinText->SetText(FormatThousands(reward(currentRank + 1, m_DefCoinRewardPerLevel)));
  m_OldRankText->SetText(TitleRanks::Name(currentRank));
  m_NewRankText->SetText(TitleRanks::Name(currentRank + 1));
  StartStep(RevealRankUpDetail());
}

TimedStep UGTitleMatchScreen::RevealRankUpDetail() {
  co_await Wait(kRankUpDetailDelay);
  m_RankUpDetail->SetActive(true);
}

void UGTitleMatchScreen::CloseRankUpScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_RankUpScreen->SetActive(false);
  m_RankUpDetail->SetActive(false);
  // The time passed now counts from 0, so the reopening below asks for the new rank's holders if
  // the total time is over the reload limit.
  GameInstance::m_LastTitleMatchLoadingTimeStamp = 0;
  // Opening again also handles a total that covers several ranks: with 60 at rank index 0, the
  // first view leads to index 1, the next to index 2, and there 60 is short of 200.
  OpenScreen(true);
}

// A title's detail: the defends, oldest first, and who took the belt

std::string& UGTitleMatchScreen::DetailText(int index) {
  // The array lasts only for this statement, but the pointer leads to a member of the screen, so
  // the reference stays good. The index must be 0 to 2.
  return *std::array{&m_DetailText_Single, &m_DetailText_TagTeam, &m_DetailText_3v3}[static_cast<std::size_t>(index)];
}

std::string& UGTitleMatchScreen::LostText(int index) {
  return *std::array{&m_LostText_Single, &m_LostText_TagTeam, &m_LostText_3v3}[static_cast<std::size_t>(index)];
}

void UGTitleMatchScreen::OpenDetailScreen(int index) {
  if (!IsTitle(index)) return;
  OpenPopup(m_DetailScreen);
  const std::string_view language = Localization::CurrentLanguageName();
  const int limit = language == "English" || language == "German" ? kLongDetailLines : kShortDetailLines;

  // AddToText appends, so without clearing, a second opening would list the same lines twice.
  DetailText(index).clear();
  LostText(index).clear();
  const std::vector<std::string>& names = DefendedNames(index);
  // Starts so that the newest names remain: of 20 names with a limit of 15, the first five are
  // left out. Taking the smaller number keeps a short list from starting before its beginning.
  const auto first = names.end() - std::min<std::ptrdiff_t>(std::ssize(names), limit);
  for (auto name = first; name != names.end(); ++name) AddToText(index, *name, false);
  if (!LostName(index).empty()) AddToText(index, LostName(index), true);

  m_DetailTitle->SetTerm(kTitleNameTerms[static_cast<std::size_t>(index)]);
  m_DetailText->SetText(std::string(Trim(DetailText(index))));
  m_DetailLostText->SetText(std::string(Trim(LostText(index))));
  // The empty notice shows only when there is neither a defend nor a loss to list.
  m_DetailEmpty->SetActive(DetailText(index).empty() && LostText(index).empty());
}

// Builds one line and appends it to the title's defend text or its loss text. A translation
// without the marker keeps its wording and shows no name. The closing line break separates
// entries, and the caller trims the last one.
void UGTitleMatchScreen::AddToText(int index, const std::string& playerName, bool isLost) {
  std::string line = Localization::Translate(isLost ? "You lost the match title to 1234567890555555"
                                                    : "Defended the match title against 1234567890555555");
  // The name goes in as it is: the labels show plain text, so no name can pass for markup.
  if (const auto at = line.find(kNamePlace); at != std::string::npos) line.replace(at, kNamePlace.size(), playerName);
  (isLost ? LostText(index) : DetailText(index)) += line + "\n";
}

void UGTitleMatchScreen::CloseDetailScreen() {
  ClosePopup(m_DetailScreen);
}

}  // namespace clank
