/*
 * Runs the boss through one Update: debuffs, the choice of the next skill, the head's turning and,
 * after death, the timed explosions. Shock bursts and burn ticks feed back into ReceiveDamage, so
 * hit points are subtracted in that one place. One skill runs at a time: m_CurrentSkill blocks the
 * next choice until SkillEnd clears it. Once m_IsDead is set, further damage and boosts are
 * ignored.
 */
#include "battle/raid/BossRaid.h"

#include <limits>

#include "battle/display/HPBar.h"
#include "battle/effects/PoolingManager.h"
#include "battle/match/CGameMode.h"
#include "battle/raid/BossRaidSkill.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

constexpr float kSkillPauseShortest = 2;
constexpr float kSkillPauseLongest = 5;
constexpr float kHesitatingTurnSpeed = 0.05f;
constexpr float kTurnSpeedPerRandomStep = 0.01f;

// Each burst takes less of the full bar than the one before: 10, 7, 4 and then 1 percent, where it
// stays.
constexpr float kFirstShockShare = 0.1f;
constexpr float kShockShareLostPerBurst = 0.03f;
constexpr float kLeastShockShare = 0.01f;

constexpr float kBurnTickTime = 0.25f;
constexpr float kBurnDecayTime = 1;
constexpr float kBurnDecayShare = 0.35f;
constexpr float kLeastSlowModifier = 0.1f;

// Tests the limit by subtraction, since adding first would already overflow. With 1,990,000,000
// dealt, a burst of 200,000,000 would pass the largest int and gives that int instead.
int SaturatingAdd(int total, int amount) {
  if (amount > 0 && total > std::numeric_limits<int>::max() - amount) return std::numeric_limits<int>::max();
  return total + amount;
}

void Show(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

void BossRaid::Awake() {
  ListenWhileEnabled(&BossRaid::CPlayer_OnBoostForward);
  ListenWhileEnabled(&BossRaid::CPlayer_OnBoostBackward);
  ListenWhileEnabled(&BossRaid::CPlayer_OnBoostUpward);
}

void BossRaid::Start() {
  Show(m_FadeToWhiteUI, false);
  if (m_HPBar) m_HPBar->UpdateHP(static_cast<float>(m_CurrentHp), static_cast<float>(m_MaxHp));
  if (m_Head) m_CurrentLookRotation = m_Head->Rotation();
  for (const Ref<BossRaidSkill>& skill : m_SkillList) skill->Init(*this);
}

void BossRaid::Update() {
  if (!CGameMode::m_MatchStarted || CGameMode::m_IsMatchOver) return;
  // Counts from the death: the first explosion after 3 seconds, the final one and the white fade
  // after 7. The win comes from DelayEndMatch, not from this timer.
  if (m_IsDead) {
    m_DeadTimer += Time::kDeltaTime;
    if (m_DeadTimer > kDeathExplosionTime) Show(m_DeadExplosionFX, true);
    if (m_DeadTimer > kFinalExplosionTime) {
      Show(m_FinalExplosionFX, true);
      Show(m_FadeToWhiteUI, true);
    }
    return;
  }
  EvaluateDebuffModifier();
  if (m_IsDead) return;  // A burn tick can be the last blow.
  if (!m_CurrentSkill) ChooseSkill();
  WatchBoost();
  TurnHead();
}

void BossRaid::ChooseSkill() {
  m_AttackTimer += Time::kDeltaTime;
  if (m_AttackTimer <= m_AttackTimerMax || m_SkillList.empty()) return;
  m_AttackTimer = 0;
  m_AttackTimerMax = Random::Float(kSkillPauseShortest, kSkillPauseLongest);
  const int index = Random::Int(0, static_cast<int>(m_SkillList.size()) - 1);
  Log::Info("randomSkillIndex {}", index);
  SkillActivate(index);
}

// A boost slows the head's turning for m_TimeBeforeTurn. OnBoosted only sets the flag, so another
// boost within that time does not prolong it.
void BossRaid::WatchBoost() {
  if (!m_IsPlayerBoosted) return;
  m_HeadRotationCurrentSpeed = kHesitatingTurnSpeed;
  m_IsPlayerBoostedTimer += Time::kDeltaTime;
  if (m_IsPlayerBoostedTimer < m_TimeBeforeTurn) return;
  m_IsPlayerBoosted = false;
  m_IsPlayerBoostedTimer = 0;
  m_HeadRotationCurrentSpeed = m_HeadRotationBaseSpeed;
}

void BossRaid::TurnHead() {
  const Ref<GameObject>& player = CGameMode::m_PlayerTransform;
  if (!m_FollowPlayer || !player || !m_Head) return;
  m_RandomRotationSpeed = Random::Int(0, 99);
  // The direction runs from the player to the head, so it points away from the player before
  // m_RotationOffset is applied.
  m_LookRotation = LookRotation(m_Head->Position() - player->Position()) * m_RotationOffset;
  const float rate = m_HeadRotationCurrentSpeed + kTurnSpeedPerRandomStep * static_cast<float>(m_RandomRotationSpeed);
  // Covers a share of the remaining turn, so the head eases in: at rate 5, a frame of 0.02 seconds
  // goes a tenth of the way.
  m_Head->SetRotation(Lerp(m_Head->Rotation(), m_LookRotation, Time::kDeltaTime * rate));
}

void BossRaid::SkillActivate(int index) {
  m_CurrentSkill = m_SkillList.at(index);
  m_CurrentSkill->Node().SetActive(true);
  m_CurrentSkill->StartSkill();
}

// Reached when a skill has run its course and also from the boss's death, when there may be no
// skill to switch off.
void BossRaid::SkillEnd() {
  if (m_CurrentSkill) {
    m_CurrentSkill->Node().SetActive(false);
    m_CurrentSkill = nullptr;
  }
  PlayAttackAnimation(0, 0);
}

void BossRaid::PlayAttackAnimation(int index, int subAtkIndex) {
  if (!m_Animator) return;
  m_Animator->SetInteger("AtkIndex", index);
  m_Animator->SetInteger("SubAtkIndex", subAtkIndex);
}

// An ordinary hit is forced into the range kLeastHit to kMostHit, so 50 counts as 800,000. A shock
// burst is already a share of the full bar and skips this, or its 200,000,000 would shrink to
// 1,200,000.
void BossRaid::ReceiveDamage(float damage, bool isShock) {
  if (m_IsDead) return;
  const int amount = isShock ? TruncateToInt(damage) : Clamp(RoundToInt(damage), kLeastHit, kMostHit);
  m_CurrentHp -= amount;
  m_TotalDamageDealt = SaturatingAdd(m_TotalDamageDealt, amount);
  m_HPPercentDealt = RoundToInt(static_cast<float>(m_TotalDamageDealt) / static_cast<float>(m_MaxHp) * 100.0f);
  // Comes before the bar is updated, because it sets the hit points to 0 and the bar would
  // otherwise get a negative number.
  if (m_CurrentHp <= 0) OnRobotDestroyed();
  if (m_HPBar) m_HPBar->UpdateHP(static_cast<float>(m_CurrentHp), static_cast<float>(m_MaxHp));
}

void BossRaid::ReceiveElementalDamage(EElementType elementType, float elementDamage, float weaponDamage) {
  if (m_IsDead) return;
  const Vec3 at = m_HitBoxPos ? m_HitBoxPos->Position() : Node().Position();
  switch (elementType) {
    case EElementType::Shock:
      m_DebuffShockTotal += elementDamage;
      if (m_DebuffShockTotal >= 1) {
        // Whatever went past 1 is dropped: 0.6 and 0.6 give one burst and start again from 0.
        m_DebuffShockTotal = 0;
        const float share =
            Clamp(kFirstShockShare - kShockShareLostPerBurst * static_cast<float>(m_ShockTriggeredAmount),
                  kLeastShockShare, kFirstShockShare);
        ReceiveDamage(share * static_cast<float>(m_MaxHp), true);
        ++m_ShockTriggeredAmount;
        PoolingManager::ActivateObject(PoolObjectType::shockBurstFX, at, kNoRotation);
      } else {
        PoolingManager::ActivateObject(PoolObjectType::shockHitFX, at, kNoRotation);
      }
      return;
    case EElementType::Fire:
      m_DebuffBurnTotal += elementDamage * weaponDamage;
      return;
    case EElementType::Ice:
      m_DebuffSlowTotal = Clamp01(m_DebuffSlowTotal + elementDamage);
      PoolingManager::ActivateObject(PoolObjectType::freezeHitFX, at, kNoRotation);
      return;
    case EElementType::Neutral:
      return;
  }
}

void BossRaid::EvaluateDebuffModifier() {
  m_DebuffSlowModifier = Clamp(1 - m_DebuffSlowTotal, kLeastSlowModifier, 1.0f);
  if (m_DebuffBurnTotal > 0) Burn();
}

// Damage and decay run on separate timers. A tick goes through the ordinary clamp, so even a
// nearly spent burn takes 800,000.
void BossRaid::Burn() {
  m_DebuffBurnTimer += Time::kDeltaTime;
  if (m_DebuffBurnTimer >= kBurnTickTime) {
    m_DebuffBurnTimer = 0;
    ReceiveDamage(m_DebuffBurnTotal, false);
    PoolingManager::ActivateObject(PoolObjectType::flameHitFX,
                                   m_HitBoxPos ? m_HitBoxPos->Position() : Node().Position(), kNoRotation);
  }
  m_DebuffBurnDecayTimer += Time::kDeltaTime;
  if (m_DebuffBurnDecayTimer < kBurnDecayTime) return;
  m_DebuffBurnDecayTimer = 0;
  // The largest step so far is kept as the least decay, so the burn dies out instead of shrinking
  // forever. A burn of 100 loses 35 each time: 65, 30, then below 0, where both values are cleared
  // for the next burn.
  const float step = kBurnDecayShare * m_DebuffBurnTotal;
  if (step > m_DebuffBurnMinDecay) m_DebuffBurnMinDecay = step;
  m_DebuffBurnTotal -= std::max(step, m_DebuffBurnMinDecay);
  if (m_DebuffBurnTotal <= 0) m_DebuffBurnTotal = m_DebuffBurnMinDecay = 0;
}

// The guard lets the ending start only once. SkillEnd goes first, so a running attack is switched
// off before the death animation is set.
void BossRaid::OnRobotDestroyed() {
  if (m_IsDead) return;
  SkillEnd();
  m_IsDead = true;
  m_CurrentHp = 0;
  if (m_Animator) m_Animator->SetBool("IsDead", true);
  Show(m_DeadExplosionFX, false);
  Show(m_FinalExplosionFX, false);
  Show(m_FadeToWhiteUI, false);
  Show(m_DeadVFX_Grp, true);
  StartStep(DelayEndMatch());
}

TimedStep BossRaid::DelayEndMatch() {
  co_await Wait(kWinTime);
  CGameMode::WinBossRaid();
}

void BossRaid::CPlayer_OnBoostForward(const CEventPlayer_BoostForward& /*event*/) {
  if (!m_IsDead) OnBoosted();
}

void BossRaid::CPlayer_OnBoostBackward(const CEventPlayer_BoostBackward& /*event*/) {
  if (!m_IsDead) OnBoosted();
}

void BossRaid::CPlayer_OnBoostUpward(const CEventPlayer_BoostUpward& /*event*/) {
  if (!m_IsDead) OnBoosted();
}

}  // namespace clank
