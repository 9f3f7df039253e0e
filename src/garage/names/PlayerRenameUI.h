#pragma once

#include "engine/text/Localization.h"
#include "garage/names/NameInput.h"

namespace clank {

class Label;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_UpdateText;
struct CFabEvent_UpdateDisplayNameStatus;

/// Shows the pilot's name, and changes it once the server has agreed. Goes on the object of a PlayerRenameUI item.
class PlayerRenameUI final : public NameInput {
 private:
  void Awake() override;
  void OnEnable() override;
  void OnEditNameButtonPress() override;
  void OnNameTyped(const std::string& name) override;
  const char* Purpose() const override { return Term("Pilot name"); }
  void CPlayer_GameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void CPlayer_UpdateText(const CEventPlayer_UpdateText& event);
  void CFab_UpdateDisplayNameStatus(const CFabEvent_UpdateDisplayNameStatus& event);
  void ShowError(const char* term) const;

  Ref<Label> m_NameText;
  Ref<Label> m_ErrorText;
  /// Shown for as long as the server's answer is awaited.
  Ref<GameObject> m_UpdatingText;
  std::string m_UpdatedName;
};

}  // namespace clank
