/*
 * Checks that the mastery badge appears once the reincarnation count is 1 and the icon reloads,
 * and that a level given with SetMastery outlives a later reload from the profile.
 */
#include "garage/widgets/MasteryIcon.h"

#include "core/profile/CPlayerData.h"
#include "engine/ui/Layout.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

TEST(MasteryIcon, FollowsThePlayerUntilItIsGivenAnotherPlayersLevel) {
  StartHost();
  auto& icon = Layout::Load<MasteryIcon>(Scene::Level(), "garage/widgets/MasteryIcon");
  EXPECT_FALSE(Shows("masteryBadge"));
  CPlayerData::m_ReincarnationCount = 1;
  icon.ReloadMastery();
  EXPECT_TRUE(Shows("masteryBadge"));

  icon.SetMastery(7);
  icon.ReloadMastery();
  EXPECT_EQ(TextOf("masteryLevel"), "7");
}

}  // namespace
}  // namespace clank::test
