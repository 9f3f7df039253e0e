/*
 * Leads the player through the test run by a step index from 0 to 6. Each step before the last
 * shows its page after a wait, steps 2 and 4 move on when the player boosts the right way, and
 * step 6 shows the button that ends the run. Init prepares the level once the game data is there,
 * StartTutorial starts the match and step 0, and NextTutorial leads to each later step. The waits
 * are coroutines, and m_ShowRequest makes outdated ones give up.
 */
#include "frontend/tutorial/TestingGroundTutorial.h"

#include <array>

#include "battle/match/CGameMode.h"
#include "core/profile/CPlayerData.h"
#include "frontend/tutorial/TutorialGroup.h"

namespace clank {
namespace {

/// From this saved step of the menu's tutorial on, the test run has been taken.
constexpr int kLastTestRunStep = 10;
constexpr int kSideBoostStep = 2;
constexpr int kUpBoostStep = 4;
// Also the length of kWaits: steps 0 to 5 have a wait, and the end step has none.
constexpr int kEndStep = 6;
/// How long each page waits before it shows, by step.
constexpr std::array<float, kEndStep> kWaits{0, 2, 1, 2, 1, 3};

void Show(const Ref<GameObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

}  // namespace

void TestingGroundTutorial::Awake() {
  ListenWhileEnabled(&TestingGroundTutorial::CPlayer_OnStartGame);
  ListenWhileEnabled(&TestingGroundTutorial::CPlayer_OnBoostForward);
  ListenWhileEnabled(&TestingGroundTutorial::CPlayer_OnBoostBackward);
  ListenWhileEnabled(&TestingGroundTutorial::CPlayer_OnBoostUpward);
}

void TestingGroundTutorial::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  Init();
}

void TestingGroundTutorial::Init() {
  if (CPlayerData::m_TutorialIndex > kLastTestRunStep || CPlayerData::m_HasFinishedTutorial) {
    Node().SetActive(false);
    return;
  }
  for (const auto& object : {m_BoostControlGroup, m_TapStartButtonGroup, m_EndTestButton}) Show(object, false);
  for (const auto& object : m_HiddenDuringTutorial) Show(object, false);
  // Takes the place of the real start button hidden above, so that the start goes through
  // StartTutorial.
  Show(m_TapStartButtonGroupFake, true);
  HideAllGroups();
}

void TestingGroundTutorial::StartTutorial() {
  m_CurrentIndex = 0;
  Show(m_TapStartButtonGroupFake, false);
  Show(m_TapStartUIGroup, false);
  // The match starts the robots and shows the boost controls, which wait for their page.
  if (m_Match) m_Match->TapScreenStartGame();
  Show(m_BoostControlGroup, false);
  EvaluateTutorial();
}

void TestingGroundTutorial::NextTutorial() {
  ++m_CurrentIndex;
  HideAllGroups();
  EvaluateTutorial();
}

void TestingGroundTutorial::EvaluateTutorial() {
  if (m_CurrentIndex == kEndStep) {
    Show(m_EndTestButton, true);
    return;
  }
  // Keeps the lookup below within steps 0 to 5, as the end step has already returned.
  if (m_CurrentIndex < 0 || m_CurrentIndex > kEndStep) return;
  const float wait = kWaits.at(static_cast<std::size_t>(m_CurrentIndex));
  // Step 0 has no wait and shows at once, without a coroutine.
  if (wait <= 0) {
    if (m_CurrentIndex < static_cast<int>(m_TutorialGroupList.size())) {
      m_TutorialGroupList[static_cast<std::size_t>(m_CurrentIndex)]->Node().SetActive(true);
    }
    return;
  }
  StartStep(ShowAfter(m_CurrentIndex, wait));
}

TimedStep TestingGroundTutorial::ShowAfter(int index, float delay) {
  // A ticket for this wait. If it is 4 and the player moves on, HideAllGroups makes the counter 5
  // and the next wait takes 6, so this one wakes, finds 4 outdated and shows nothing.
  const int request = ++m_ShowRequest;
  co_await Wait(delay);
  if (request != m_ShowRequest || index != m_CurrentIndex) co_return;
  // The controls first appear without their upward buttons, so only the sideways boost can be
  // tried. Step 4 brings those buttons in.
  if (index == kSideBoostStep) {
    Show(m_BoostControlGroup, true);
    for (const auto& button : {m_BoostLUpButton, m_BoostRUpButton}) Show(button, false);
  }
  if (index == kUpBoostStep) {
    for (const auto& button : {m_BoostLUpButton, m_BoostRUpButton}) Show(button, true);
  }
  if (index < static_cast<int>(m_TutorialGroupList.size())) {
    m_TutorialGroupList[static_cast<std::size_t>(index)]->Node().SetActive(true);
  }
}

void TestingGroundTutorial::HideAllGroups() {
  // Hiding also cancels a page still waiting, which would otherwise appear over the next step.
  ++m_ShowRequest;
  for (const auto& group : m_TutorialGroupList) group->Node().SetActive(false);
}

void TestingGroundTutorial::CPlayer_OnBoostForward(const CEventPlayer_BoostForward& /*event*/) {
  OnBoost(false);
}

void TestingGroundTutorial::CPlayer_OnBoostBackward(const CEventPlayer_BoostBackward& /*event*/) {
  OnBoost(false);
}

void TestingGroundTutorial::CPlayer_OnBoostUpward(const CEventPlayer_BoostUpward& /*event*/) {
  OnBoost(true);
}

void TestingGroundTutorial::OnBoost(bool isUpward) {
  // Forward and backward both count as sideways. A boost of the other kind, or during a step that
  // waits for none, changes nothing.
  const int waitingFor = isUpward ? kUpBoostStep : kSideBoostStep;
  if (m_CurrentIndex != waitingFor) return;
  // Only once its page shows: a boost before that has not been asked for.
  const auto& page = m_TutorialGroupList.at(static_cast<std::size_t>(m_CurrentIndex));
  if (!page->Node().IsActive()) return;
  NextTutorial();
}

}  // namespace clank
