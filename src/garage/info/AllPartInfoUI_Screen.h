#pragma once

#include "engine/scene/Component.h"

namespace clank {

class Label;
class PartUI;

/// The overview of the current robot: its totals and a card for each slot.
class AllPartInfoUI_Screen final : public Component {
 public:
  /// Does nothing early in the tutorial.
  void OpenScreen();
  void CloseScreen();
  void EvaluatePartUI();

  /// Set by the level: the labels of each mode's totals. Each is copied to the label of the same name here.
  std::vector<Ref<Label>> m_FollowParentUI;
  std::vector<Ref<Label>> m_FollowUGParentUI;

 private:
  void Awake() override;

  Ref<GameObject> m_ScreenGroup;
  /// In the order of kEquipSlots. They are made when the overview first opens.
  std::vector<Ref<PartUI>> m_PartUIList;
};

}  // namespace clank
