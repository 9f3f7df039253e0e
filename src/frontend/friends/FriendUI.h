#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

class Button;
class FriendScreenUI;
class Label;

/// One row of the friend screen's page.
class FriendUI final : public Behaviour {
 public:
  /// Finds the row's items and binds its buttons; the page may be set before the row has ever shown.
  void Link(FriendScreenUI& screen);
  /// The number is the entry's place in the whole list.
  void SetDisplayName(int index, const std::string& name);
  /// A request that the player sent shows its mark; a friend's row can only fight while the friend is online.
  void SetFriendInviteState(int stateIndex);
  void SetFriendOnlineState(bool isOnline);

  void OnPressBlockFriendButton();
  void OnPressRemoveFriendButton();
  void OnPressInviteFightFriendButton();

  Ref<FriendScreenUI> m_FriendScreenUI;
  /// The index in the screen's list of the entry shown.
  int m_Index = 0;
  Ref<Label> m_NumberText;
  Ref<Label> m_NameText;
  Ref<GameObject> m_InviteState;
  Ref<GameObject> m_OnlineState;
  Ref<GameObject> m_OfflineState;
  Ref<Button> m_AttackButton;
};

}  // namespace clank
