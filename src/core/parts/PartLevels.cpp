// EXP, levels and the price of fusing.

#include "core/parts/BasePartDataStruct.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"

namespace clank {
namespace {

/// A part takes no more EXP from here on, though one large gain can carry it further.
constexpr int kMaxLevel = 49;
// Bounds the loop in AddEXP: a part at level 48 can reach 148 by one gain at most. EXP left over
// stays in m_CurrentExp.
constexpr int kMaxLevelsAtOnce = 100;
/// The grade that mastery parts count as for EXP, and that they and underground parts count as for the price of a fuse.
constexpr int kTopGrade = 5;

int ExpGrade(EGameMode gameMode, int grade) {
  return gameMode == EGameMode::MASTERY ? kTopGrade : grade;
}

}  // namespace

bool BasePartDataStruct::IsMaxLevel() const {
  return m_Level >= kMaxLevel;
}

// `levelModifier` looks ahead from the present level. Level 3, grade 2 and 1 star need 300 + 400 +
// 50 + 50 = 800. The sum is made in double, so large levels do not overflow an int on the way.
int BasePartDataStruct::GetAmountToLevelUp(int levelModifier) const {
  const double level = SaturatingSum(m_Level, levelModifier);
  return TruncateToInt(100 * level + 50 * (level + 1) * ExpGrade(m_GameMode, m_PartGrade) + 50.0 * m_StarsAmount + 50);
}

void BasePartDataStruct::UpdateEXPRatio() {
  const int needed = GetAmountToLevelUp(0);
  m_EXPRatio = needed != 0 ? static_cast<float>(m_CurrentExp) / needed : 0;
}

// The worth of the part given up is cubed, so it falls fast: 1 for an equal grade, 0.125 for two
// grades below, 0 from four below, and at most 8 for higher ones. A grade 2 part with 1 star has a
// base gain of 25 * 4 = 100 and gets 12 from a grade 0 part at a skill of 1, plus half of that
// part's EXP.
int BasePartDataStruct::GetPartAddAmount(int partGrade, int /*partLevel*/, EGameMode gameMode, int oldPartEXP) const {
  const int grade = ExpGrade(m_GameMode, m_PartGrade);
  const float gradesBelow = static_cast<float>(grade) - ExpGrade(gameMode, partGrade);
  const float worth = Clamp(1 - 0.25f * gradesBelow, 0.0f, 2.0f);
  const int baseGain = SaturatingProduct(25, SaturatingSum(m_StarsAmount, grade, 1));
  return SaturatingSum(FloorToInt(worth * worth * worth * baseGain * CPlayerData::GetSkillMultiplier_FuseEXP()),
                       oldPartEXP / 2);
}

void BasePartDataStruct::AddEXP(int customExp, int partGrade, int partLevel, EGameMode gameMode, int oldPartEXP) {
  if (IsMaxLevel()) return;
  // A custom amount of 0 means that the gain is worked out from the part given up.
  const int gain = customExp != 0 ? customExp : GetPartAddAmount(partGrade, partLevel, gameMode, oldPartEXP);
  m_Exp = SaturatingSum(m_Exp, gain);
  m_CurrentExp = SaturatingSum(m_CurrentExp, gain);
  for (int gained = 0; gained < kMaxLevelsAtOnce && m_CurrentExp >= GetAmountToLevelUp(0); ++gained) {
    // The price of the present level must be paid before m_Level rises, since it is computed from
    // m_Level.
    m_CurrentExp = TruncateToInt(static_cast<double>(m_CurrentExp) - GetAmountToLevelUp(0));
    ++m_Level;
  }
  UpdateEXPRatio();
}

VisualizedPartLevelUpData BasePartDataStruct::GetVisualizedEXP(int customExp, int partGrade, int partLevel,
                                                               EGameMode gameMode, int oldPartEXP) const {
  if (IsMaxLevel()) return {};
  // Fusing a copy makes the preview follow the same rules as the real gain and leaves this part as
  // it was.
  BasePartDataStruct fused = *this;
  fused.AddEXP(customExp, partGrade, partLevel, gameMode, oldPartEXP);
  return {.m_LevelAdd = fused.m_Level - m_Level, .m_ExpRatio = fused.m_EXPRatio};
}

// Mastery parts put their grade in the place of the stars. A base part of grade 2, 1 star and
// level 0 has a value of 1.5 * 9 * 500 = 6750; the terms are 1350 + 1000 + 675, and the last line
// adds 1350 more, which makes 4375.
int BasePartDataStruct::GetCoinAmountRequiredToFuse(int levelModifier) const {
  const int grade = m_GameMode == EGameMode::BASE ? m_PartGrade : kTopGrade;
  const int stars = m_GameMode == EGameMode::MASTERY ? m_PartGrade : m_StarsAmount;
  const float rank = grade + 1.0f;
  const int value = CeilToInt(Clamp(0.5f * rank, 1.0f, 10.0f) * (rank * rank) * 500);
  const int fifth = value / 5;
  const int forLevel = SaturatingProduct(value / 10, SaturatingSum(levelModifier, m_Level, 1));
  const int flat = SaturatingSum(fifth, SaturatingProduct(500, stars, grade), forLevel);
  return CeilToInt(flat + (1 + 0.1f * (stars - 1.0f)) * fifth);
}

}  // namespace clank
