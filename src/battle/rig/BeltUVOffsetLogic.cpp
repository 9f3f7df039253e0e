/*
 * Scrolls the belt texture by time alone, whether or not anything moves.
 */
#include "battle/rig/BeltUVOffsetLogic.h"

namespace clank {

void BeltUVOffsetLogic::Update() {
  m_UVOffset.y += Time::kDeltaTime * m_Speed;
  m_MeshRend->MaterialAt(m_BeltSlot).SetTextureOffset("_Diffuse", m_UVOffset);
}

}  // namespace clank
