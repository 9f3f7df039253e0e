/*
 * Lays the preset opponents out as cards on a strip that can be dragged, and pays a crate at four
 * win counts. Awake builds the cards and milestone buttons once; the event for loaded game data
 * then marks the beaten and the next opponents and sees that the claim flags exist. The win count
 * is read from CPlayerData at each use, and nothing here raises it. m_Slider holds where the strip
 * should be, while Update and the drag handlers move the scene object to match. A fight starts by
 * leaving its type in GameInstance and queueing a scene change.
 */
#include "modes/tournament/Tournament_UI.h"

#include <fmt/core.h>

#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/generation/PresetRobots.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "engine/base/Enum.h"
#include "engine/scene/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/sound/SoundManager.h"
#include "garage/widgets/StarUI.h"

namespace clank {
namespace {

constexpr float kEaseSpeed = 5;
// The place in this array is the milestone's index, so index 2 needs 20 wins.
constexpr int kMilestoneWins[Tournament_UI::kMilestoneCount] = {5, 10, 20, 30};
constexpr int kMilestoneGems = 20;
constexpr int kStarsPerStep = 6;

/// Where the strip starts: the next opponent near the left edge.
struct StripStart {
  int wins;
  float x;
};
// Runs from most wins to fewest, because StartPosition takes the first row that fits. With 12 wins
// the rows for 25, 20 and 15 are passed over and the row for 10 gives -3000.
constexpr StripStart kStripStarts[] = {{25, -7000}, {20, -5900}, {15, -4340}, {10, -3000}, {5, -1400}, {0, 0}};
constexpr int kLadderLength = 30;

constexpr Color kGreyed{0.3f, 0.32f, 0.36f, 1};

}  // namespace

void Tournament_UI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_SliderGrp = Find("strip");
  m_WinAmountText = Find<Label>("wins");
  Find<Button>("back")->OnClick(this, &Tournament_UI::CloseScreen);
  Find<Button>("fight")->OnClick(this, &Tournament_UI::GoToFightScene);
  Find<TouchArea>("viewport")->OnBeginDrag(this, &Tournament_UI::OnBeginDrag);
  Find<TouchArea>("viewport")->OnDrag(this, &Tournament_UI::OnDrag);
  // Pictures and buttons are added in step, so one index serves both lists, the claim flags and
  // the click handler.
  for (int i = 0; i < kMilestoneCount; ++i) {
    const std::string milestone = fmt::format("milestone{}/", i);
    m_RewardImageList.push_back(Find<Image>(milestone + "picture"));
    m_RewardButtonList.push_back(Find<Button>(milestone + "claim"));
    m_RewardButtonList.back()->OnClick(this, &Tournament_UI::ClaimReward, i);
  }
  AddOpponentCards();
  m_ScreenGroup->SetActive(false);
  ListenWhileEnabled(&Tournament_UI::CPlayer_OnGameDataFinishLoaded);
}

void Tournament_UI::AddOpponentCards() {
  GameObject& cards = *Find("cards");
  const std::vector<CustomMachineData>& ladder = PresetRobots::m_CustomMachineData.Rows();
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    GameObject& card = Layout::Load(cards, "modes/tournament/TournamentOpponentCard");
    card.Find<Label>("name")->SetText(ladder[i].m_Name);
    card.Find<Label>("step")->SetText(std::to_string(i + 1));
    m_OpponentImages.push_back(card.Find<Image>("picture"));
    m_OpponentImages.back()->SetPicture(fmt::format("pictures/parts/Head/{}.png", EnumName(ladder[i].head)));
    m_StarUIList.push_back(card.Find("stars")->AddComponent<StarUI>());
    m_NextOpponentMarks.push_back(card.Find("nextMark"));
  }
}

void Tournament_UI::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  // A negative win count is taken as 0, and one beyond the ladder greys every card without reading
  // past the list.
  const auto beaten =
      std::min(static_cast<std::size_t>(std::max(CPlayerData::TournamentWinAmount(), 0)), m_OpponentImages.size());
  for (std::size_t i = 0; i < beaten; ++i) m_OpponentImages[i]->SetTint(kGreyed);
  // The battle takes the opponent by the win count, going round the ladder again after the last.
  if (!m_NextOpponentMarks.empty()) {
    // With 30 cards and 34 wins, 34 % 30 is 4, so the fifth card is marked even though all of them
    // are greyed.
    const auto next =
        static_cast<std::size_t>(std::max(CPlayerData::TournamentWinAmount(), 0)) % m_NextOpponentMarks.size();
    for (std::size_t i = 0; i < m_NextOpponentMarks.size(); ++i) m_NextOpponentMarks[i]->SetActive(i == next);
  }
  std::vector<bool>& claimed = CPlayerData::m_TournamentRewardClaimed;
  // ShowMilestones indexes the flags without checking their size, so an empty list has to be
  // filled before that call.
  if (claimed.empty()) claimed.assign(CPlayerData::kTournamentRewardCount, false);
  ShowMilestones();
}

void Tournament_UI::ShowMilestones() {
  for (int i = 0; i < kMilestoneCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool isClaimed = CPlayerData::m_TournamentRewardClaimed[at];
    if (isClaimed) m_RewardImageList[at]->SetTint(kGreyed);
    m_RewardButtonList[at]->SetInteractable(!isClaimed && CheckCanClaimReward(i));
    m_RewardButtonList[at]->Node().GetComponent<Label>()->SetTerm(isClaimed ? Term("Claimed") : Term("Claim"));
  }
}

// From 30 wins on the strip keeps its place. A negative count fits no row and gives 0.
float Tournament_UI::StartPosition(int wins, float current) {
  if (wins >= kLadderLength) return current;
  for (const StripStart& start : kStripStarts) {
    if (wins >= start.wins) return start.x;
  }
  return 0;
}

void Tournament_UI::OpenScreen() {
  GameInstance::m_MainMenuIsActive = false;
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  m_Slider.m_Target = StartPosition(CPlayerData::TournamentWinAmount(), m_Slider.m_Target);
  // Starting 10 pixels off the target leaves Update a short way to ease as the screen opens.
  m_Slider.m_Shown = m_Slider.m_Target + 10;
  PlaceStrip(m_Slider.m_Target);
  for (std::size_t i = 0; i < m_StarUIList.size(); ++i) {
    const int step = static_cast<int>(i) + 1;
    // Whole division: steps 1 to 5 are grade 0, steps 6 to 11 grade 1, and step 30 is grade 5. The
    // stars shown are the step less kStarsPerGrade for each grade reached.
    const int grade = step / kStarsPerStep;
    m_StarUIList[i]->SetStarUIAmount(EGameMode::BASE, step - kStarsPerGrade * grade, grade, false);
  }
  m_WinAmountText->SetText(std::to_string(CPlayerData::TournamentWinAmount()));
  ShowMilestones();
}

void Tournament_UI::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  GameInstance::m_MainMenuIsActive = true;
  m_ScreenGroup->SetActive(false);
}

void Tournament_UI::Update() {
  m_Slider.Ease(kEaseSpeed);
  PlaceStrip(m_Slider.m_Shown);
}

void Tournament_UI::PlaceStrip(float x) {
  m_SliderGrp->SetLocalPosition({x, m_SliderGrp->LocalPosition().y, 0});
}

void Tournament_UI::OnBeginDrag() {
  m_Slider.BeginDrag(Input::PointerPosition().x);
}

void Tournament_UI::OnDrag() {
  // Unscaled: the strip keeps up with the pointer.
  PlaceStrip(m_Slider.DragBy(Input::PointerPosition().x, 1));
}

// Looks at the wins alone, not at whether the reward was paid; ClaimReward and ShowMilestones test
// the flag themselves.
bool Tournament_UI::CheckCanClaimReward(int index) {
  if (index < 0 || index >= kMilestoneCount) return false;
  return CPlayerData::TournamentWinAmount() >= kMilestoneWins[index];
}

void Tournament_UI::ClaimReward(int index) {
  if (!CheckCanClaimReward(index)) return;
  std::vector<bool>& claimed = CPlayerData::m_TournamentRewardClaimed;
  const auto at = static_cast<std::size_t>(index);
  if (at >= claimed.size() || claimed[at]) return;
  // The flag is set before the crate is granted, so another press stops at the check above, and
  // ShowMilestones already sees the claim and turns the button off.
  claimed[at] = true;
  m_RewardImageList[at]->SetTint(kGreyed);
  ShowMilestones();
  CrateBox::GetCrateContent(ECrateType::Tournament, 0, kMilestoneGems, index + 1);
}

void Tournament_UI::GoToFightScene() {
  // Without a core the player stays on this screen, and the return comes before the fight type in
  // GameInstance is touched.
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    NimbusAnalytic::DebugLog("Open no core screen");
    return;
  }
  SoundManager::PlayAudio("SFX_UIChime");
  // Set before the event is queued, so the fight type is in place whenever the scene change is
  // handled.
  GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{m_LevelName});
}

}  // namespace clank
