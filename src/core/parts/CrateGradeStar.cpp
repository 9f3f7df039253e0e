/*
 * Rolls the tier of a part and splits it into grade and stars. Both public rolls first set
 * m_GradeStar, then may let AddPilotStar raise it by one, and finish with Settle. That order
 * matters, because Settle applies the cap and derives m_Grade and m_Stars from the final tier.
 */
#include "core/parts/CrateGradeStar.h"

#include <algorithm>
#include <array>

#include "core/parts/BasePartDataStruct.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Math.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

/// A draw out of 100 earns one star above the first for each of these that it is below.
constexpr std::array kUndergroundOdds{6, 16, 40, 70};

int RollUndergroundStars(int reduction, int addition) {
  const int draw = Random::IntBelow(0, 100);
  // A draw of 10 is below 16, 40 and 70, which makes 4 stars; a draw of 70 or more leaves 1.
  const auto stars = 1 + std::ranges::count_if(kUndergroundOdds, [draw](int odds) { return draw < odds; });
  const int lost = Random::IntBelow(0, reduction);
  const int gained = Random::IntBelow(0, addition);
  return Clamp(static_cast<int>(stars) + gained - lost, 1, kStarsPerGrade);
}

}  // namespace

void CrateGradeStar::RandomizeGradeStar(EGameMode gameMode, int tier, bool usePilotSkill, int tierMinReduction,
                                        int tierAddAmount) {
  // With tier 12, a reduction of 3 and rank 10, the roll runs from 9 to 12, and 11 and 12 become
  // 10.
  m_GradeStar = gameMode == EGameMode::UG
                    ? RollUndergroundStars(tierMinReduction, tierAddAmount)
                    : Clamp(Random::Int(tier - tierMinReduction, tier), 1, CPlayerData::m_PlayerRank);
  m_IsExtraStarSkill = false;
  if (usePilotSkill) AddPilotStar(Random::IntBelow(0, 100));
  Settle(kMaxGradeStar);
  if (m_GradeStar == 1) m_IsExtraStarSkill = false;
}

bool CrateGradeStar::UGRandomizeGradeStar(int maxGrade, int grade1Chance, int grade2Chance, int grade3Chance,
                                          int grade4Chance, int grade5Chance, bool usePilotSkill) {
  // The first chance is never rolled: 0 only raises the guaranteed result to two stars.
  int won = grade1Chance == 0 ? 2 : 1;
  int stars = kStarsPerGrade;
  for (const int chance : {grade5Chance, grade4Chance, grade3Chance, grade2Chance}) {
    // Chances are per cent, so 5 wins on draws below 500 of 10000. All four are drawn, and max
    // keeps the best win.
    if (Random::IntBelow(0, 10000) < chance * 100) won = std::max(won, stars);
    --stars;
  }
  m_GradeStar = Clamp(won, 1, maxGrade);
  m_IsExtraStarSkill = false;
  if (usePilotSkill) {
    const int draw = Random::IntBelow(0, 100);
    // Going past the cap is half as likely.
    AddPilotStar(m_GradeStar == maxGrade ? Random::IntBelow(0, 200) : draw);
  }
  Settle(kStarsPerGrade);
  // Compared after the pilot's star: with a cap of 3, a 2 raised to 3 counts, but a 3 raised to 4
  // does not.
  return m_GradeStar == maxGrade;
}

void CrateGradeStar::AddPilotStar(int draw) {
  // The star never lifts a part into the next grade.
  const bool endsGrade = m_GradeStar > 0 && m_GradeStar <= kMaxGradeStar && m_GradeStar % kStarsPerGrade == 0;
  // Tiers 5, 10, 15 and 20 get no star. Elsewhere a chance of 10 succeeds on draws 0 to 9.
  if (endsGrade || draw >= CPlayerData::GetSkillMultiplier_ExtraStarChance()) return;
  ++m_GradeStar;
  m_IsExtraStarSkill = true;
}

void CrateGradeStar::Settle(int maxGradeStar) {
  m_GradeStar = Clamp(m_GradeStar, 1, maxGradeStar);
  m_Grade = CPlayerData::CalculatePartGradeForumla(m_GradeStar);
  m_Stars = CPlayerData::CalculatePartStarForumla(m_GradeStar);
}

}  // namespace clank
