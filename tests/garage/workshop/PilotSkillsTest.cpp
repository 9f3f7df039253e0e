/*
 * Checks the skill point budget, the bonus texts and the skill screen. The first two tests work on
 * the static profile data directly and reset the points themselves, because that data is shared.
 * The last one goes through the menu, so it also covers the sliding strip, the locked skills and
 * the paid reset.
 */
#include "garage/skills/PilotSkills.h"

#include "core/events/ProfileEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

TEST(PilotSkills, PointsComeFromRankAndMasteryAndOverspentLevelsAreTakenBack) {
  CPlayerData::ResetSkillPoint();
  CPlayerData::m_PlayerRank = 30;
  CPlayerData::m_ReincarnationCount = 2;
  EXPECT_EQ(GetSkillPointLeft(false), 209);
  CPlayerData::m_SkillPoint[0] = 10;
  // The first four levels of skill 6 cost 2, 4, 6 and 8 points, and the next six cost 10 each, 80
  // in all. The eleventh press must buy nothing, since the level stops at 10.
  for (int press = 0; press < 11; ++press) BuySkillLevel(6);
  EXPECT_EQ(SkillLevel(6), 10);
  EXPECT_EQ(GetSkillPointLeft(false), 209 - 30 - (2 + 4 + 6 + 8 + 6 * 10));

  CPlayerData::m_PlayerRank = 10;
  CPlayerData::m_ReincarnationCount = 0;
  // The levels bought above cost 30 + 80 = 110 points, more than this rank earns. They are taken
  // back whole, so all 27 points are free again.
  EXPECT_EQ(GetSkillPointLeft(false), 27);
  for (int press = 0; press < 10; ++press) BuySkillLevel(0);
  // Nine levels cost 25 of the 27 points. The tenth would cost 5, as ten cost 30 above, and only 2
  // are left.
  EXPECT_EQ(SkillLevel(0), 9);
  EXPECT_EQ(GetSkillPointLeft(false), 2);
}

TEST(PilotSkills, EachShowsTheBonusThatTheProfileGives) {
  using Data = CPlayerData;
  // Turns a multiplier into the text of its gain, so 1.08 gives "8%". Rounding absorbs the float
  // error of the subtraction.
  const auto factor = [](float value) { return std::to_string(RoundToInt((value - 1) * 100)) + "%"; };
  for (int index = 0; index < std::ssize(PilotSkills()); ++index) {
    Data::ResetSkillPoint();
    Data::m_SkillPoint[index] = 4;
    // The order must match PilotSkills(), as the index picks from both. Coin and gem getters
    // return the bare gain, hence the added 1. A skill beyond these 18 makes at() throw.
    const std::vector<std::string> given{factor(Data::GetSkillMultiplier_MeleeAtk()),
                                         factor(Data::GetSkillMultiplier_RangeAtk()),
                                         factor(Data::GetSkillMultiplier_HeadHP()),
                                         factor(Data::GetSkillMultiplier_CoreHP()),
                                         factor(Data::GetSkillMultiplier_ArmHP()),
                                         factor(Data::GetSkillMultiplier_LegHP()),
                                         factor(1 + Data::GetSkillMultiplier_Coin()),
                                         factor(1 + Data::GetSkillMultiplier_Gem()),
                                         factor(Data::GetSkillMultiplier_FuseEXP()),
                                         std::to_string(Data::GetSkillMultiplier_EN()),
                                         std::to_string(Data::GetSkillMultiplier_SuperCrateChance()) + "%",
                                         std::to_string(Data::GetSkillMultiplier_ExtraStarChance()) + "%",
                                         factor(Data::GetSkillMultiplier_BluntAtk()),
                                         factor(Data::GetSkillMultiplier_SlashAtk()),
                                         factor(Data::GetSkillMultiplier_PierceAtk()),
                                         factor(Data::GetSkillMultiplier_SpinnerAtk()),
                                         factor(Data::GetSkillMultiplier_MissileAtk()),
                                         factor(Data::GetSkillMultiplier_EnergyWeaponAtk())};
    EXPECT_EQ(PilotSkills()[index].BonusText(4), given.at(index)) << index;
  }
}

TEST(PilotSkills, TheScreenSlidesToASkillGatesTheLaterOnesAndRefusesAResetWithoutGems) {
  OpenMenu("veteran");
  Tap("MainMenu/pilotSkills");
  Tap("skill6");
  RunSeconds(2);
  EXPECT_NEAR(Scene::Level().Find("pages/strip")->LocalPosition().x, -1100, 1);
  EXPECT_FALSE(Scene::Level().Find<Button>("skill9")->IsInteractable());
  Tap("PilotSkillScreen/upgrade");

  const auto& refusals = Heard<CEventPlayer_OpenNotEnoughGemScreen>();
  // Too few gems for a reset, so confirming must raise one refusal and leave both the gems and the
  // level bought above.
  Deliver(CEventPlayer_SetGem{299});
  Tap("resetSkills");
  Tap("PilotSkillScreen/confirm");
  EXPECT_EQ(refusals.size(), 1U);
  EXPECT_EQ(SkillLevel(6), 1);
  EXPECT_EQ(CPlayerData::GemAmount(), 299);
}

}  // namespace
}  // namespace clank::test
