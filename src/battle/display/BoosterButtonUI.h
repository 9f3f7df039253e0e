#pragma once

#include "core/events/FightEvents.h"
#include "core/framework/Behaviour.h"
#include "engine/ui/Image.h"

namespace clank {

/// Greys the image on its object while the player's booster is empty.
class BoosterButtonUI final : public Behaviour {
 private:
  static constexpr Color kEmpty{0.5f, 0.5f, 0.5f, 1};

  void Awake() override {
    m_Image = Node().GetComponent<Image>();
    m_DefaultColor = m_Image->Tint();
    ListenWhileEnabled(&BoosterButtonUI::CPlayer_OnCanBoost);
  }
  void CPlayer_OnCanBoost(const CEventPlayer_CanBoost& evt) {
    m_Image->SetTint(evt.m_CanBoost ? m_DefaultColor : kEmpty);
  }

  Ref<Image> m_Image;
  Color m_DefaultColor = kWhite;
};

}  // namespace clank
