#pragma once

#include "core/events/ProfileEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Keeps the Label or WorldText on its object up with one of the profile's displayed values. It hears only of changes,
/// and none while it is hidden.
class TextUpdate final : public Behaviour {
 public:
  explicit TextUpdate(ETextType type) : m_TextDataType(type) {}

 private:
  void Awake() override;
  void CPlayer_OnUpdateText(const CEventPlayer_UpdateText& event);

  ETextType m_TextDataType;
};

}  // namespace clank
