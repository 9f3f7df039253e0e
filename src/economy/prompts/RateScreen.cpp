/*
 * Runs the rating prompt: a question page that leads to either a rating page or a feedback page.
 * When the loading screen has gone in the main menu and the conditions hold, the class queues an
 * open event and shows itself on receiving it, so other code can open it by the same event. The
 * event's number says which prompt this is, and closing uses it to record how many have been
 * shown.
 */
#include "economy/prompts/RateScreen.h"

#include <array>

#include "backend/gateway/TitleSwitches.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/events/ShopEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "frontend/sound/SoundManager.h"
#include "platform/settings/Device.h"

namespace clank {
namespace {

constexpr std::array<const char*, 4> kShownKeys = {"ShowRateScreen", "ShowRateScreen2", "ShowRateScreen3",
                                                   "ShowRateScreen4"};
constexpr float kRewardDelay = 1;
constexpr int kRankToAsk = 10;
constexpr int kAdsToAsk = 5;

// Marks the first prompts up to the given number: 2 sets "ShowRateScreen" and "ShowRateScreen2".
// Larger numbers stop at the last key.
void MarkShown(std::size_t prompts) {
  for (std::size_t i = 0; i < prompts && i < kShownKeys.size(); ++i) Preferences::SetInt(kShownKeys[i], 1);
}

/// An empty address is a switched-off one.
void OpenIfSet(const std::string& address) {
  if (!address.empty()) Application::OpenUrl(address);
}

}  // namespace

bool RateScreen::CanPromptRating() {
  // One of the three is enough. Rank 10 itself counts, while ads count from the sixth on.
  const bool hasPlayedAWhile = CPlayerData::m_PlayerRank >= kRankToAsk ||
                               CPlayerData::m_TotalWatchAdCount > kAdsToAsk || CPlayerData::m_TotalIAPPurchaseCount > 0;
  // A negative player age holds the prompt back. Only the first key is read here, so once any
  // prompt has been marked, this check stays false.
  return TitleSwitches::m_CanPromptRatingScreen == 1 && !CPlayerData::m_HasRatedGame &&
         GameInstance::m_PlayerAge >= 0 && hasPlayedAWhile && Preferences::GetInt(kShownKeys[0]) == 0;
}

void RateScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_QuestionGrp = Find("questionPage");
  m_YesGrp = Find("ratePage");
  m_NoGrp = Find("feedbackPage");
  Find<Button>("questionPage/like")->OnClick(this, &RateScreen::GoToYesGroup);
  Find<Button>("questionPage/dislike")->OnClick(this, &RateScreen::GoToNoGroup);
  Find<Button>("ratePage/rate")->OnClick(this, &RateScreen::OnPressRate);
  Find<Button>("feedbackPage/feedback")->OnClick(this, &RateScreen::OnPressFeedback);
  Find<Button>("screenGroup/close")->OnClick(this, &RateScreen::CloseScreen);
  m_ScreenGroup->SetActive(false);
  ListenWhileEnabled(&RateScreen::CPlayer_OnOpenRateScreen);
  ListenWhileEnabled(&RateScreen::CPlayer_OnFinishHideLoadingScreen);
}

void RateScreen::CPlayer_OnOpenRateScreen(const CEventUI_OpenRateScreen& event) {
  m_EventCount = event.m_EventCount;
  ShowOnly(m_QuestionGrp);
  m_ScreenGroup->SetActive(true);
}

void RateScreen::CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& /*event*/) {
  // Number 1 makes closing mark just the first key.
  if (GameInstance::m_CurrentSceneIndex == FightType::kMainMenu && CanPromptRating())
    CEventManager::QueueEvent(CEventUI_OpenRateScreen{1});
}

void RateScreen::ShowOnly(const Ref<GameObject>& page) {
  // Showing one page hides the other two, so no page is left over from an earlier visit.
  for (const Ref<GameObject>& each : {m_QuestionGrp, m_YesGrp, m_NoGrp}) each->SetActive(each == page);
}

void RateScreen::GoToYesGroup() {
  SoundManager::PlayAudio("SFX_UIChime3");
  ShowOnly(m_YesGrp);
}

void RateScreen::GoToNoGroup() {
  SoundManager::PlayAudio("SFX_UIChime3");
  ShowOnly(m_NoGrp);
}

void RateScreen::OnPressRate() {
  // Rating or sending feedback uses up all four prompts, whichever one was open. The marking by
  // number in CloseScreen then adds nothing.
  MarkShown(kShownKeys.size());
  OpenIfSet(Settings::Get(IsIOS() ? "storePageIOS" : "storePageAndroid"));
  StartStep(PayRateReward());  // The component stays when the prompt closes, and so does the step.
  CloseScreen();
}

TimedStep RateScreen::PayRateReward() {
  co_await Wait(kRewardDelay);
  GameInstance::m_StopCoinGemTextLerp = true;
  CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen{kRateReward, false});
  CEventManager::QueueEvent(CEventPlayer_AddGem{kRateReward});
  // The rated flag is set after the wait, together with the reward, and from then on
  // CanPromptRating refuses.
  CPlayerData::SetHasRatedGame();
}

void RateScreen::OnPressFeedback() {
  SoundManager::PlayAudio("SFX_UIChime3");
  MarkShown(kShownKeys.size());
  // Without a support address no mail is opened, yet the prompts stay marked and the screen
  // closes.
  if (!Settings::Get("supportMail").empty()) {
    Application::OpenUrl("mailto:" + Settings::Get("supportMail") + "?subject=" + PercentEncoded("Warhulk Feedback") +
                         "&body=" + PercentEncoded("Feedback\r\nPlease write to me."));
  }
  CloseScreen();
}

void RateScreen::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  // A number outside 1 to 4 marks nothing. The lower bound matters because MarkShown takes an
  // unsigned count: -1 would become a huge number and mark all four.
  if (m_EventCount >= 1 && m_EventCount <= static_cast<int>(kShownKeys.size())) MarkShown(m_EventCount);
  m_ScreenGroup->SetActive(false);
}

}  // namespace clank
