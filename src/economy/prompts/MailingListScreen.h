#pragma once

#include <string>

#include "core/framework/Behaviour.h"
#include "engine/text/Localization.h"

namespace clank {

class Label;
class MailingListScreen;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_WaitForKeyboardInput;

/// The newsletter sign-up: the player's name and e-mail address, sent to the mailing list's subscribe page. The gems
/// for signing up are paid by the server once the list has the address.
class MailingListScreen final : public Behaviour {
 public:
  /// The screen's own buttons, and those of both main menus that it switches: an e-mail button while the sign-up is
  /// open to the player, else a developer button.
  struct MenuButtons {
    Ref<GameObject> m_EmailButton, m_DevButton, m_UGEmailButton, m_UGDevButton;
  };

  void OpenScreen();
  void ConfirmButton();
  void CloseScreen();
  void CloseAndGoHowTo();
  void HowToClaimGems();
  void UpdateEmail(const std::string& email) { m_Email = email; }
  void UpdateName(const std::string& name) { m_PlayerName = name; }

  /// The address that the sign-up opens.
  static std::string SubscribeAddress(const std::string& email, const std::string& name);

  MenuButtons m_MenuButtons;

 private:
  void Awake() override;
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_FieldGroup;
  Ref<GameObject> m_ConfirmScreenGroup;
  Ref<Label> m_PlayerNameText;
  Ref<Label> m_ErrorText;
  std::string m_Email;
  std::string m_PlayerName;
};

/// A field of the sign-up that asks for a line of text when its button "edit" is pressed, and hears only its own
/// answer. Its label "text" shows what was entered; an empty answer changes nothing.
class MailKeyboardField : public Behaviour {
 public:
  explicit MailKeyboardField(Ref<MailingListScreen> screen) : m_MailScreen(screen) {}

 protected:
  void Awake() override;
  void OnDisable() override;
  void StartEditing(int maxLength, bool doSpecialCharacterCheck, const char* purpose);
  virtual void Store(const std::string& text) = 0;
  virtual void OnDataLoaded() = 0;

  Ref<Label> m_NameText;
  Ref<MailingListScreen> m_MailScreen;

 private:
  void CPlayer_WaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);

  bool m_WaitingInput = false;
};

class MailNameKeyboardUpdate final : public MailKeyboardField {
 public:
  static constexpr int kMaxLength = 30;
  using MailKeyboardField::MailKeyboardField;

  void OnEditNameButtonPress() { StartEditing(kMaxLength, true, Term("Name")); }

 private:
  void Awake() override;
  void Store(const std::string& text) override { m_MailScreen->UpdateName(text); }
  void OnDataLoaded() override;
};

class EmailKeyboardUpdate final : public MailKeyboardField {
 public:
  static constexpr int kMaxLength = 50;
  using MailKeyboardField::MailKeyboardField;

  void OnEditEmailButtonPress() { StartEditing(kMaxLength, false, Term("E-mail")); }

 private:
  void Awake() override;
  void Store(const std::string& text) override { m_MailScreen->UpdateEmail(text); }
  void OnDataLoaded() override;
};

}  // namespace clank
