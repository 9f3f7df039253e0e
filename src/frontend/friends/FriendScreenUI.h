#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/framework/Behaviour.h"
#include "frontend/friends/FriendData.h"
#include "social/friends/FriendScreenLink.h"

namespace clank {

struct CFabEvent_AddFriendSuccess;
struct CFabEvent_DisplayError;
struct CFabEvent_FinishPlayfabDataLoading;
struct CFabEvent_GetFriendListSuccess;
struct CFabEvent_OnlinePlayerJoinedLobbySuccess;
class Button;
class FriendUI;
class Label;

/// The menu's friend screen: the friends and open requests in pages of five, the search for other pilots by name,
/// requests answered one at a time, and the invitations to fights between friends. Its wait, invitation, loading and
/// disconnect screens lie outside its group, over whichever menu shows. It hears events while closed.
class FriendScreenUI final : public Behaviour, public FriendScreenLink {
 public:
  static constexpr int kRowsPerPage = 5;
  /// Running seconds after a fetch in which opening the screen shows the list it has.
  static constexpr float kRefetchSeconds = 300;
  /// A fetch that has not answered by then no longer holds the screen.
  static constexpr float kFetchTimeoutSeconds = 20;

  // The list
  void OpenScreen();
  void CloseScreen();
  void GetFriendListFromServer();
  void EvaluateScreenUIData();
  void OnPressPreviousPage();
  void OnPressNextPage();
  void OnPressAddFriendButton();
  void OnPressRemoveFriendButton(int index);
  void OnPressConfirmFriendRemove();
  void OnPressCancelFriendRemove();
  void OnPressBlockFriendButton(int index);
  /// Shows the first received request; gives whether there was one.
  bool EvaluateFriendInviteReceived();
  void OpenFriendInviteScreen(const std::string& invitedFriendName);
  void OnPressAcceptFriendInviteButton();
  void OnPressRejectFriendInviteButton();
  void CloseFriendInviteScreen();
  void UpdateFriendSearchText(const std::string& name, const std::string& playfabID);
  void OnStatusUpdate(const std::string& user, bool isOnline, bool gotMessage, const std::string& message) override;

  // Fights between friends
  void OnPressInviteFightFriendButton(int index);
  void OnPressCloseFightWaitResponseScreen();
  void OnDeclinedOnlineBattleByClient(const std::string& senderID) override;
  void OnReceivedOnlineBattleInvite(const std::string& senderID, EGameMode gameMode) override;
  bool EvaluateNextFightInvite() override;
  void OnPressAcceptFightInviteScreen();
  void OnPressCloseFightInviteScreen();
  void OnCancelOnlineBattleByHost(const std::string& senderID, EGameMode gameMode) override;
  void OnPressCloseFriendFightDisconnectScreen();
  void OnCreatedMatch() {}
  const std::vector<std::string>& FriendIDs() const override { return m_FriendIDList; }

  std::vector<FriendData> m_FriendDataList;
  std::vector<FriendData> m_InviteReceivedFriendDataList;
  std::vector<std::string> m_FriendIDList;
  std::array<Ref<FriendUI>, kRowsPerPage> m_FriendUIList{};
  int m_CurrentPageIndex = 0;
  int m_MaxPageIndex = 0;
  bool m_IsGettingFriendListFromServer = false;
  /// Running seconds at the last fetch; so long ago at first that opening fetches.
  float m_LastOpenTime = -kRefetchSeconds - 1;
  std::string m_CurrentSearchFriendName;
  std::string m_CurrentSearchFriendID;
  std::string m_PendingFriendInviteConfirmID;
  int m_CurrentFriendDeleteIndex = -1;

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_LoadingScreen;
  Ref<Label> m_PageText;
  /// What an empty list says instead.
  Ref<GameObject> m_EmptyListText;
  Ref<GameObject> m_FriendRequestSentText;
  Ref<Button> m_PreviousButton;
  Ref<Button> m_NextButton;
  Ref<GameObject> m_FriendInviteScreen;
  Ref<Label> m_FriendInviteNameText;
  Ref<GameObject> m_DeleteFriendPromptScreen;
  Ref<Label> m_FriendDeleteNameText;

  /// The relay's state, which the relay writes.
  Ref<Label> m_ConnectionText;

  Ref<GameObject> m_FightWaitResponseScreen;
  Ref<Label> m_FightWaitResponsePlayerNameText;
  std::string m_CurrentFightInvitedPlayerID;
  Ref<GameObject> m_ReceivedFightInviteScreen;
  Ref<Label> m_ReceivedFightInvitePlayerNameText;
  Ref<GameObject> m_FriendFightLoadingScreen;
  Ref<Label> m_FriendFightLoadingPlayerNameText;
  Ref<GameObject> m_FriendFightDisconnectedScreen;
  bool m_IsWaitingFightInviteResponse = false;
  std::string m_CurrentFightInviteReceivedPlayerID;
  std::string m_CurrentFightInviteReceivedPlayerName;
  std::vector<std::string> m_FightInviteReceivedPlayerIDList;
  std::vector<EGameMode> m_FightInviteReceivedGameModeList;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CFab_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
  void CFab_OnGetFriendListSuccess(const CFabEvent_GetFriendListSuccess& event);
  void CFab_OnAddFriendSuccess(const CFabEvent_AddFriendSuccess& event);
  void CFab_OnDisplayError(const CFabEvent_DisplayError& event);
  void CPlayer_OnlinePlayerJoinedLobbySuccess(const CFabEvent_OnlinePlayerJoinedLobbySuccess& event);

  void EndFetch();
  TimedStep EndFetchAfterTimeout(int fetch);
  /// Both calls of a pair: the player first as requester, then the other.
  using PairCall = void (*)(const std::string&, const std::string&);
  static void SendBothWays(PairCall call, const std::string& other);
  /// Ends the received request at the front and shows the next, or the list when none is left.
  void AnswerFirstFriendInvite();
  /// Drops the head of the invitation queue while its sender is no friend of the list.
  void DropUnknownFightInvites();
  void RemoveFirstFightInvite(const std::string& senderID);

  int m_Fetch = 0;
};

}  // namespace clank
