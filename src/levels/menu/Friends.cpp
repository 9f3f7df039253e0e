// The friend screen, with a way in from both menus, and the invitations to fights between friends over them.

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/friends/FriendScreenUI.h"
#include "frontend/friends/FriendSearchKeyboard.h"
#include "frontend/friends/FriendUI.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

using Press = void (FriendScreenUI::*)();

// Looks a button up by its path in `layout` and ties its click to a method of the screen that
// takes no arguments. The layout is passed separately because AddFightInvites binds buttons that
// lie outside the screen's own node. The result of the search is dereferenced unchecked, so each
// path must name a button in that layout.
void Bind(FriendScreenUI& screen, const GameObject& layout, std::string_view button, Press press) {
  layout.Find<Button>(button)->OnClick(&screen, press);
}

// Fills the links that lie in the screen's own layout: the page of friends, the two prompts and
// the search box. The buttons are bound at the end, once the rows and the search box are linked.
void AddList(FriendScreenUI& screen) {
  const GameObject& layout = screen.Node();
  screen.m_ScreenGroup = layout.Find("screenGroup");
  screen.m_LoadingScreen = layout.Find("loading");
  screen.m_PageText = layout.Find<Label>("page");
  screen.m_EmptyListText = layout.Find("emptyNote");
  screen.m_ConnectionText = layout.Find<Label>("connection");
  screen.m_FriendRequestSentText = layout.Find("requestSent");
  screen.m_PreviousButton = layout.Find<Button>("previous");
  screen.m_NextButton = layout.Find<Button>("next");
  screen.m_FriendInviteScreen = layout.Find("friendInvite");
  screen.m_FriendInviteNameText = layout.Find<Label>("friendInvite/name");
  screen.m_DeleteFriendPromptScreen = layout.Find("deletePrompt");
  screen.m_FriendDeleteNameText = layout.Find<Label>("deletePrompt/name");
  // A row's number is both the end of its child's name and its place in m_FriendUIList, so the
  // layout needs "row0" up to kRowsPerPage - 1. Each row is linked back to the one screen.
  for (int row = 0; row < FriendScreenUI::kRowsPerPage; ++row) {
    auto& friendUI = layout.Find("row" + std::to_string(row))->AddComponent<FriendUI>();
    friendUI.Link(screen);
    screen.m_FriendUIList[static_cast<std::size_t>(row)] = friendUI;
  }

  const Ref<GameObject> box = layout.Find("search");
  auto& search = box->AddComponent<FriendSearchKeyboard>();
  search.m_FriendScreen = screen;
  search.m_NameText = box->Find<Label>("foundName");
  search.m_FoundGroup = box->Find("found");
  search.m_ErrorText = box->Find("notFound");
  search.m_SearchingText = box->Find("searching");
  // Taken from the field that was set above, so this must stay after it; the search box and the
  // screen then refer to the same note.
  search.m_FriendRequestSentText = screen.m_FriendRequestSentText;

  Bind(screen, layout, "friendPanel/close", &FriendScreenUI::CloseScreen);
  Bind(screen, layout, "previous", &FriendScreenUI::OnPressPreviousPage);
  Bind(screen, layout, "next", &FriendScreenUI::OnPressNextPage);
  Bind(screen, layout, "add", &FriendScreenUI::OnPressAddFriendButton);
  Bind(screen, layout, "friendInvite/confirm", &FriendScreenUI::OnPressAcceptFriendInviteButton);
  Bind(screen, layout, "friendInvite/cancel", &FriendScreenUI::OnPressRejectFriendInviteButton);
  Bind(screen, layout, "deletePrompt/confirm", &FriendScreenUI::OnPressConfirmFriendRemove);
  Bind(screen, layout, "deletePrompt/cancel", &FriendScreenUI::OnPressCancelFriendRemove);
}

// These panels are a second layout directly below the level, not children of the friend screen's
// node, yet the same FriendScreenUI keeps their links and handles their buttons. The "joining"
// panel gets no button here, unlike the other three.
void AddFightInvites(FriendScreenUI& screen, GameObject& level) {
  const GameObject& layout = Layout::Load(level, "frontend/friends/FightInviteScreens");
  screen.m_FightWaitResponseScreen = layout.Find("waitResponse");
  screen.m_FightWaitResponsePlayerNameText = layout.Find<Label>("waitResponse/name");
  screen.m_ReceivedFightInviteScreen = layout.Find("receivedInvite");
  screen.m_ReceivedFightInvitePlayerNameText = layout.Find<Label>("receivedInvite/name");
  screen.m_FriendFightLoadingScreen = layout.Find("joining");
  screen.m_FriendFightLoadingPlayerNameText = layout.Find<Label>("joining/name");
  screen.m_FriendFightDisconnectedScreen = layout.Find("disconnected");
  Bind(screen, layout, "waitResponse/cancel", &FriendScreenUI::OnPressCloseFightWaitResponseScreen);
  Bind(screen, layout, "receivedInvite/confirm", &FriendScreenUI::OnPressAcceptFightInviteScreen);
  Bind(screen, layout, "receivedInvite/cancel", &FriendScreenUI::OnPressCloseFightInviteScreen);
  Bind(screen, layout, "disconnected/confirm", &FriendScreenUI::OnPressCloseFriendFightDisconnectScreen);
}

}  // namespace

// One screen serves both menus, so the list and the invitations have a single state whichever menu
// opened them. Both modes must have their menus by now, since the loop adds an entry to each.
void AddFriendScreens(StartLevel& start) {
  auto& screen = Layout::Load<FriendScreenUI>(start.root, "frontend/friends/FriendScreen");
  AddList(screen);
  AddFightInvites(screen, start.root);
  // The list holds addresses, so no Mode is copied for the loop.
  for (const StartLevel::Mode* mode : {&start.base, &start.underground}) {
    mode->menu->Offer("friends").OnClick(&screen, &FriendScreenUI::OpenScreen);
  }
}

}  // namespace clank
