#pragma once

#include "core/parts/BasePartDataStruct.h"
#include "engine/scene/Component.h"

namespace clank {

/// The pop-up that describes one part and its element.
class PartInfoScreen final : public Component {
 public:
  void OpenScreen(const PartPtr& partData);
  void CloseScreen() { m_ScreenGroup->SetActive(false); }

 private:
  void Awake() override;

  Ref<GameObject> m_ScreenGroup;
};

}  // namespace clank
