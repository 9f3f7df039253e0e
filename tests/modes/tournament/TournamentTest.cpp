/*
 * Checks the tournament ladder at two levels: the claim and start-position rules as static calls
 * on Tournament_UI, and the screen itself as taps and drags in a menu opened with the "ladder"
 * profile. The screen tests change static state in CPlayerData, go in through the main menu's
 * tournament button and then read tints, marks, strip position and scene index. The win count
 * drives nearly all of it: which milestone can be claimed, which cards are greyed, and which card
 * carries the frame.
 */
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/tournament/Tournament_UI.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

Tournament_UI& Tournament() {
  return *Scene::Level().Find<Tournament_UI>("TournamentScreen");
}

// Splits the way into four equal moves, so a drag from x 200 to 1800 passes 600, 1000 and 1400.
// The last move already lands on the end point, so the release adds no jump.
void Drag(Vec2 from, Vec2 to) {
  PressAt(from);
  for (int step = 1; step <= 4; ++step) MoveTo(from + (to - from) * (static_cast<float>(step) / 4));
  ReleaseAt(to);
}

GameObject& Card(int index) {
  return *Scene::Level().Find("TournamentScreen/cards")->Child(index);
}

TEST(Tournament, EachMilestoneOpensAtItsWinCount) {
  struct Case {
    int wins;
    int milestone;
    bool canClaim;
  };
  // Milestone 0 opens at 5 wins, 2 at 20 and 3 at 30, each tried one win short as well. Indices
  // outside the ladder, 4 and -1, must give false even with 99 wins.
  for (const Case& c : {Case{4, 0, false}, Case{5, 0, true}, Case{19, 2, false}, Case{20, 2, true}, Case{29, 3, false},
                        Case{30, 3, true}, Case{99, 4, false}, Case{99, -1, false}}) {
    CPlayerData::m_TournamentWinAmount = c.wins;
    EXPECT_EQ(Tournament_UI::CheckCanClaimReward(c.milestone), c.canClaim) << c.wins << " " << c.milestone;
  }
}

TEST(Tournament, TheStripStartsNearTheNextOpponent) {
  struct Case {
    int wins;
    float x;
  };
  // The x changes only at certain win counts: 5 and 9 wins share -1400, and 10 moves on to -3000.
  // The second argument is a fallback; -123 is no position of the ladder, so getting it back at 35
  // wins shows that it was used.
  for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{5, -1400}, Case{9, -1400}, Case{10, -3000}, Case{15, -4340},
                        Case{24, -5900}, Case{25, -7000}, Case{29, -7000}, Case{35, -123}}) {
    EXPECT_EQ(Tournament_UI::StartPosition(c.wins, -123), c.x) << c.wins;
  }
}

TEST(Tournament, AMilestoneIsClaimedOnceAndOnlyWhenItsWinsAreIn) {
  OpenMenu("ladder");
  Tap("MainMenu/tournament");
  EXPECT_FALSE(GameInstance::m_MainMenuIsActive);
  Button& second = *Scene::Level().Find<Button>("milestone1/claim");
  EXPECT_FALSE(Scene::Level().Find<Button>("milestone0/claim")->IsInteractable());
  EXPECT_FALSE(Scene::Level().Find<Button>("milestone2/claim")->IsInteractable());
  Tap("milestone1/claim");
  EXPECT_TRUE(CPlayerData::m_TournamentRewardClaimed[1]);
  EXPECT_FALSE(second.IsInteractable());
  EXPECT_NE(Scene::Level().Find<Image>("milestone1/picture")->Tint(), kWhite);

  // Pressed from code as well, neither a claimed milestone nor one still to earn changes.
  Tournament().ClaimReward(1);
  Tournament().ClaimReward(2);
  EXPECT_FALSE(CPlayerData::m_TournamentRewardClaimed[2]);
  // The size shows that the refused claim did not grow or shrink the list of flags.
  EXPECT_EQ(CPlayerData::m_TournamentRewardClaimed.size(), 100U);
}

TEST(Tournament, BeatenOpponentsAreGreyedAndTheStripStaysWithinTheLadder) {
  CPlayerData::m_TournamentWinAmount = 35;
  OpenMenu("ladder");
  CPlayerData::SetTournamentWinAmount(35);
  Deliver(CEventPlayer_GameDataFinishLoaded{});
  ASSERT_EQ(Scene::Level().Find("TournamentScreen/cards")->ChildCount(), 30);
  // With 35 wins all 30 cards count as beaten. The next opponent is at index 35 - 30 = 5, the one
  // card whose mark may be active.
  for (int i = 0; i < 30; ++i) EXPECT_NE(Card(i).Find<Image>("picture")->Tint(), kWhite) << i;
  // The fight goes round the ladder again, and the frame with it.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Card(i).Find("nextMark")->IsActive(), i == 5) << i;

  Tap("MainMenu/tournament");
  const GameObject& strip = *Scene::Level().Find("TournamentScreen/strip");
  Drag({200, 700}, {1800, 700});
  RunSeconds(2);
  EXPECT_NEAR(strip.LocalPosition().x, 0, 1);
  // Six drags of 1600 move the pointer 9600 to the left, more than the 7000 the strip can travel,
  // so the end position comes from the limit and not from the drags.
  for (int i = 0; i < 6; ++i) Drag({1800, 700}, {200, 700});
  RunSeconds(2);
  EXPECT_NEAR(strip.LocalPosition().x, -7000, 1);
  // With the whole ladder beaten the strip opens where it was left.
  Tap("TournamentScreen/back");
  Tap("MainMenu/tournament");
  RunSeconds(2);
  EXPECT_NEAR(strip.LocalPosition().x, -7000, 1);
}

TEST(Tournament, TheFightNeedsACore) {
  OpenMenu("ladder");
  // The core is removed after the menu has opened, so the fight button has to look at it when it
  // is pressed.
  CPlayerData::Core = nullptr;
  Tap("MainMenu/tournament");
  Tap("TournamentScreen/fight");
  RunFrames(2);
  EXPECT_TRUE(Shows("NoCoreScreen/screenGroup"));
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kMainMenu);
}

TEST(Tournament, TheFightIsTheNextOpponentsOfTheLadder) {
  OpenMenu("ladder");
  Tap("MainMenu/tournament");
  Tap("TournamentScreen/fight");
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kTournament);
  EXPECT_TRUE(Shows("LoadingScreen/screenGroup"));
}

}  // namespace
}  // namespace clank::test
