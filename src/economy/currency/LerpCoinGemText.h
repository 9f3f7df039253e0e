#pragma once

#include "core/events/ProfileEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

class Label;
struct CEventPlayer_GameDataFinishLoaded;

/// Shows the coin or gem total on its object's Label with thousands separators, and counts up to a gain instead of
/// jumping: in 1.2 s for a small one, up to 3 s for a large one. A spend shows at once. Every counter holds still
/// while GameInstance::m_StopCoinGemTextLerp is set, for a panel that announces the gain first.
class LerpCoinGemText final : public Behaviour {
 public:
  explicit LerpCoinGemText(ETextType type) : m_TextDataType(type) {}

  int CurrentAmount() const { return m_CurrentAmount; }
  bool IsLerping() const { return m_IsLerping; }

 private:
  void Awake() override;
  void Update() override;
  void CPlayer_OnUpdateText(const CEventPlayer_UpdateText& event);
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void EndLerp();

  Ref<Label> m_Text;
  ETextType m_TextDataType;
  int m_CurrentAmount = 0;
  int m_StartLerpAmount = 0;
  int m_LerpToAmount = 0;
  bool m_IsLerping = false;
  float m_LerpSpeed = 0;
  float m_LerpTimer = 0;
  bool m_IsCoin = false;
  bool m_IsGem = false;
};

}  // namespace clank
