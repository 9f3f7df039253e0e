/*
 * Puts up two popups: one with a message that arrives in an event, and one for the live game event
 * described by the first news item. The news handler parses the item's title and age, stores the
 * texts in GameInstance and announces a changed event index. The event popup opens after a short
 * delay and reads its texts back from GameInstance. A flag kept there lets the news open it by
 * itself only once.
 */
#include "frontend/notices/ServerTextScreen.h"

#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/widgets/Popups.h"

namespace clank {
namespace {

constexpr float kPromptDelay = 0.5f;

// The index is stored before the event is queued, so a listener that reads GameInstance finds the
// new value.
void SetGameEvent(EGameEvent gameEvent) {
  GameInstance::m_GameEventIndex = gameEvent;
  CEventManager::QueueEvent(CFabEvent_GameEventUpdate{gameEvent});
}

}  // namespace

void ServerTextScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_Text = Find<Label>("screenGroup/message");
  m_GameEventScreenGroup = Find("gameEvent");
  m_TitleTop = Find<Label>("gameEvent/title");
  m_TitleMid = Find<Label>("headline");
  m_Body = Find<Label>("body");
  m_EventGroup = Find("crates");
  m_EventGroup2 = Find("stars");
  Find<Button>("screenGroup/confirm")->OnClick(this, &ServerTextScreen::CloseScreen);
  Find<Button>("gameEvent/confirm")->OnClick(this, &ServerTextScreen::CloseGameEventScreen);
  ListenWhileEnabled(&ServerTextScreen::OnSendCustomMessage);
  ListenWhileEnabled(&ServerTextScreen::OnGetNewsUpdate);
}

void ServerTextScreen::OpenScreen() {
  GameInstance::m_MainMenuIsActive = false;
  OpenPopup(m_ScreenGroup);
}

void ServerTextScreen::CloseScreen() {
  GameInstance::m_MainMenuIsActive = true;
  ClosePopup(m_ScreenGroup);
}

void ServerTextScreen::OpenGameEventScreen() {
  EvaluateEventGroup();
  OpenPopup(m_GameEventScreenGroup);
  m_TitleTop->SetTerm(GameInstance::m_TitleTop);
  m_TitleMid->SetTerm(GameInstance::m_TitleMid);
  m_Body->SetTerm(GameInstance::m_Body);
}

void ServerTextScreen::CloseGameEventScreen() {
  ClosePopup(m_GameEventScreenGroup);
}

void ServerTextScreen::EvaluateEventGroup() {
  const EGameEvent gameEvent = GameInstance::m_GameEventIndex;
  m_EventGroup->SetActive(gameEvent == EGameEvent::FRENZYFRIDAYCRATES);
  m_EventGroup2->SetActive(gameEvent == EGameEvent::PLACEHOLDER);
  if (gameEvent == EGameEvent::NONE) m_GameEventScreenGroup->SetActive(false);
}

void ServerTextScreen::OnSendCustomMessage(const CFabEvent_SendCustomMessage& event) {
  m_Text->SetText(event.m_Message);
  OpenScreen();
}

void ServerTextScreen::OnGetNewsUpdate(const CFabEvent_GetNewsUpdate& event) {
  // During the tutorial the news is dropped before the prompt flag is touched, so a later update
  // can still open the popup.
  if (!CPlayerData::m_HasFinishedTutorial || event.result.News.empty()) return;
  const protocol::NewsItem& item = event.result.News.front();
  // A title "3_Crates_Tonight" gives "3", "Crates" and "Tonight". With fewer than three parts the
  // item is ignored, and parts after the third are not used, so the texts themselves cannot
  // contain an underscore.
  const std::vector<std::string_view> title = Split(item.Title, '_');
  if (title.size() < 3) return;
  // A first part that is not a number becomes NONE, and the item is then ignored like one that
  // names no event.
  const auto gameEvent = static_cast<EGameEvent>(ParseInt(title[0]).value_or(static_cast<int>(EGameEvent::NONE)));
  if (gameEvent == EGameEvent::NONE) return;
  GameInstance::m_TitleTop = title[1];
  GameInstance::m_TitleMid = title[2];
  GameInstance::m_Body = item.Body;

  // Seconds since the item's timestamp. An hour-old item gives 3600 and is live; one dated in the
  // future gives a negative age and changes no event yet; from 86400, a full day, the event is
  // over.
  const double age = WallClock::UtcNow() - static_cast<double>(item.Timestamp);
  if (age <= 0) return;
  NimbusAnalytic::DebugLog("news event time");
  if (age >= WallClock::kSecondsPerDay) {
    NimbusAnalytic::DebugLog("no game event or over");
    SetGameEvent(EGameEvent::NONE);
    return;
  }
  // Only a change is announced, so repeated news of the same event queues nothing.
  if (gameEvent != GameInstance::m_GameEventIndex) SetGameEvent(gameEvent);
  // The old value is tested while the flag is set, so only the first live item starts the delayed
  // popup.
  if (!std::exchange(GameInstance::m_HasPromptGameEvent, true)) StartStep(DelayOpenGameEventScreen());
}

TimedStep ServerTextScreen::DelayOpenGameEventScreen() {
  co_await Wait(kPromptDelay);
  OpenGameEventScreen();
}

}  // namespace clank
