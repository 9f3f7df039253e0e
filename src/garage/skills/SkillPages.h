#pragma once

#include "engine/scene/Component.h"

namespace clank {

/// Slides the pages of skills sideways. Goes on the touch area that holds the element "strip".
class SkillPages final : public Component {
 public:
  static constexpr int kSkillsPerPage = 6;

  void SliderJumpToStart();
  /// Does nothing for the current page.
  void SliderJumpToGroup(int groupIndex);

 private:
  void Awake() override;
  void Update() override;
  void OnBeginDrag();
  void OnDrag();
  void SetTarget(float posX);

  Ref<GameObject> m_SliderGrp;
  /// The strip's local x as shown, and where it is going.
  float m_LerpPosX = 0;
  float m_PosX = 0;
  /// Of the pointer.
  float m_LastPosX = 0;
  int m_CurrentGroupIndex = 0;
};

}  // namespace clank
