#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

struct CEventPlayer_WaitForKeyboardInput;
struct CFabEvent_FriendSearchIDResult;
class FriendScreenUI;
class Label;

/// The friend screen's search box: the player types a display name, and the server says whose it is.
class FriendSearchKeyboard final : public Behaviour {
 public:
  static constexpr int kMaxLength = 50;

  void OnEditFriendSearchButtonPress();

  Ref<FriendScreenUI> m_FriendScreen;
  Ref<Label> m_NameText;
  /// The found name with the button that sends the request.
  Ref<GameObject> m_FoundGroup;
  Ref<GameObject> m_ErrorText;
  Ref<GameObject> m_SearchingText;
  Ref<GameObject> m_FriendRequestSentText;
  std::string m_NameSearch;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void CPlayer_WaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);
  void CFab_OnFriendSearchIDResult(const CFabEvent_FriendSearchIDResult& event);

  bool m_WaitingInput = false;
};

}  // namespace clank
