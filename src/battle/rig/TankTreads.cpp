/*
 * Scrolls by the length of the velocity, so reversing does not roll the belt back: 2 units a
 * second add 8 to the offset each second.
 */
#include "battle/rig/TankTreads.h"

#include "battle/match/CGameMode.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"

namespace clank {

void TankTreads::Update() {
  constexpr float kScrollPerUnit = 4;
  if (!CGameMode::m_MatchStarted) return;
  m_UVOffset.y += Time::kDeltaTime * glm::length(m_CharacterController->Velocity()) * kScrollPerUnit;
  m_TankTread->MaterialAt(kBeltSlot).SetTextureOffset("_Diffuse", m_UVOffset);
}

}  // namespace clank
