// The computer only decides when and where to boost. Walking, chips and weapons run by themselves.

#include <cmath>

#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

constexpr float kShortestWait = 0.6f;
constexpr float kLongestWait = 3;
constexpr float kHeightThatTempts = 2;
constexpr int kUpwardKind = 2;

struct Temptation {
  float afterSeconds;
  int percent;
};

// The chance of following a target that stays overhead.
constexpr Temptation kTemptations[] = {{0.5f, 10}, {1, 30}, {2, 60}, {3, 80}, {4.5f, 90}};

}  // namespace

void RobotCharacter::EvaluateAIMove() {
  if (m_GameEnded || m_IsDead || !m_Movement->m_IsAI) return;
  m_AiTimer += Time::kDeltaTime;
  WatchTargetHeight();
  if (m_AiTimer < m_AiTime) return;

  m_AiTime = Random::Float(kShortestWait, kLongestWait);
  m_AiTimer = 0;
  int kind = Random::Int(0, kUpwardKind);
  const bool isTempted = Random::Int(0, 99) <= m_AIBoostUpChance;
  if (kind == kUpwardKind) kind = Random::Int(0, kUpwardKind);

  if (isTempted) m_AIBoostUpChance = 0;
  if (isTempted || kind == kUpwardKind) {
    m_AiHeightTimer = 0;
    OnPressBoostUpButton();
  } else {
    OnPressSideButton(Random::Int(0, 99) <= LeftBoostChance());
  }
}

void RobotCharacter::WatchTargetHeight() {
  if (!m_PlayerTransform) return;
  if (m_PlayerTransform->LocalPosition().y - m_Movement->Node().LocalPosition().y <= kHeightThatTempts) return;
  m_AiHeightTimer += Time::kDeltaTime;
  for (const Temptation& temptation : kTemptations) {
    if (m_AiHeightTimer > temptation.afterSeconds) m_AIBoostUpChance = temptation.percent;
  }
}

// Mostly forwards, unless the target is overhead or underfoot.
int RobotCharacter::LeftBoostChance() const {
  const GameObject& body = m_Movement->Node();
  const Vec3 toTarget =
      m_PlayerTransform ? Normalized(m_PlayerTransform->Position() - body.Position()) : body.Forward();
  if (std::abs(glm::dot(toTarget, body.Forward())) < 0.5f) return 50;
  return IsFacingLeft() ? 80 : 20;
}

}  // namespace clank
