// The game service and the cloud save, resetting and deleting, and the testers' reward.

#include <algorithm>

#include "backend/account/Account.h"
#include "backend/cloud/CCloudSaving.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "core/save/ResetGame.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Format.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/settings/Setting_UI.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"
#include "platform/account/GameService.h"
#include "platform/settings/Settings.h"
#include "social/friends/PlayFabFriendGroup.h"

namespace clank {
namespace {

// Tints for the two account buttons; ColorAccountButtons() picks one for both.
constexpr Color kSignedInColor{0.476f, 0.9528f, 0.41f, 1};
constexpr Color kSignedOutColor{1, 1, 1, 1};

constexpr const char* kClaimedRewardTag = "ClaimedBetaTestReward";
constexpr int kBetaTesterGems = 3000;
/// A tester who has no more than this at the start of a game has not been paid.
constexpr int kUnpaidGems = 100;

// The popup must have a "code" label of its own. The code is fetched on each opening, so a popup
// does not keep showing the one of an earlier account.
void OpenWithAccountCode(Ref<GameObject> popup) {
  OpenPopup(popup);
  popup->Find<Label>("code")->SetText(GameService::AccountCode());
}

}  // namespace

// Finds the popups and connects their buttons; the other account methods use these references
// without a check, so it has to run first. Handlers without arguments are in the table, and those
// that take one or belong to another class are bound singly after it.
void Setting_UI::BindAccount() {
  m_GooglePlayButtonImage = Find<Image>("connect");
  m_CloudButtonImage = Find<Image>("cloudSave");
  m_GameServiceSignOutGroup = Find("signOut");
  m_PromptCloudSaveScreenGroup = Find("cloudPrompt");
  m_WillCloudSavePopupGroup = Find("willSave");
  m_PromptResetGameScreenGroup = Find("resetPrompt");
  m_BetaTesterResetPromptScreen = Find("betaPrompt");
  m_DeleteAccountScreen = Find("deletePrompt");
  m_DeleteAccountCancelScreen = Find("keepPrompt");
  m_DeleteAccountConfimedScreen = Find("deleted");
  m_DeleteAccountCancelConfimedScreen = Find("kept");

  // The names of the buttons do not always match their effect. In "signOut" the cancel button
  // signs out and confirm only closes, since that popup mainly shows the account code. In
  // "keepPrompt" confirm withdraws the deletion.
  constexpr std::pair<const char*, void (Setting_UI::*)()> kButtons[] = {
      {"connect", &Setting_UI::OnPressConnect},
      {"signOut/cancel", &Setting_UI::OnPressGameServiceSignOut},
      {"signOut/confirm", &Setting_UI::CloseSignOutScreen},
      {"cloudSave", &Setting_UI::OnPressSaveGame},
      {"cloudPrompt/confirm", &Setting_UI::OnPressSaveGame},
      {"cloudPrompt/cancel", &Setting_UI::ClosePromptCloudSaveScreen},
      {"willSave/confirm", &Setting_UI::CloseWillCloudSaveScreen},
      {"reset", &Setting_UI::OpenPromptResetGameScreen},
      {"resetPrompt/cancel", &Setting_UI::ClosePromptResetGameScreen},
      {"resetPrompt/confirm", &Setting_UI::ClosePromptResetGameScreen},
      {"betaPrompt/confirm", &Setting_UI::ClaimBetaTesterReward},
      {"delete", &Setting_UI::OnPressDeleteAccount},
      {"deletePrompt/confirm", &Setting_UI::OnPressConfirmDeleteAccount},
      {"deletePrompt/cancel", &Setting_UI::CloseDeleteAccountScreen},
      {"keepPrompt/confirm", &Setting_UI::OnPressCancelDeleteAccount},
      {"keepPrompt/cancel", &Setting_UI::CloseDeleteAccountScreen}};
  for (const auto& [name, handler] : kButtons) Find<Button>(name)->OnClick(this, handler);
  // A further handler for a button that the table has already bound to closing the popup: one
  // press is meant to close it and to reset the game.
  Find<Button>("resetPrompt/confirm")->OnClick(this, ResetGame::ResetGameData);
  // The argument is quitGame. After a request to delete, the player may quit or play on; after a
  // withdrawn one the button only closes.
  Find<Button>("deleted/confirm")->OnClick(this, &Setting_UI::OnPressCloseDeleteConfirmScreen, true);
  Find<Button>("deleted/cancel")->OnClick(this, &Setting_UI::OnPressCloseDeleteConfirmScreen, false);
  Find<Button>("kept/confirm")->OnClick(this, &Setting_UI::OnPressCloseDeleteConfirmScreen, false);

  ListenWhileEnabled(&Setting_UI::CPlayer_OnGameServiceLoginSuccess);
  ListenWhileEnabled(&Setting_UI::OnDeleteAccountCallback);
  ListenWhileEnabled(&Setting_UI::OnGetPlayerTagsSuccess);
}

void Setting_UI::OnPressSaveGame() {
  // Set before the branch, so that the permission already stands when a login started here
  // completes later.
  PlayFabSaveData::m_CanSyncInventoryToCloud = true;
  // Without a login the popup does not open here. If the press came from the cloud prompt,
  // CPlayer_OnGameServiceLoginSuccess() opens it once the login succeeds.
  CCloudSaving::IsAuthenticated() ? OpenWillCloudSaveScreen() : CCloudSaving::ConnectGameService();
}

void Setting_UI::OpenWillCloudSaveScreen() {
  OpenWithAccountCode(m_WillCloudSavePopupGroup);
}

void Setting_UI::CloseWillCloudSaveScreen() {
  ClosePopup(m_WillCloudSavePopupGroup);
}

void Setting_UI::OnPressConnect() {
  SoundManager::PlayAudio("SFX_UIChime3");
  CCloudSaving::ConnectGameService();
  // Covers a player who is signed in by the time the call returns. A login that completes later is
  // handled by its event, and on iOS this method opens no popup.
  if (CCloudSaving::IsAuthenticated() && Settings::Get("platform") != "iOS") {
    OpenWithAccountCode(m_GameServiceSignOutGroup);
  }
}

void Setting_UI::OnPressGameServiceSignOut() {
  SoundManager::PlayAudio("SFX_UIChime4");
  CloseSignOutScreen();
  CCloudSaving::SignOut();
  // Set directly, as this class listens for a successful login but for no event about signing out.
  ColorAccountButtons(false);
}

void Setting_UI::CloseSignOutScreen() {
  ClosePopup(m_GameServiceSignOutGroup);
}

void Setting_UI::OpenPromptCloudSaveScreen() {
  OpenPopup(m_PromptCloudSaveScreenGroup);
}

void Setting_UI::ClosePromptCloudSaveScreen() {
  ClosePopup(m_PromptCloudSaveScreenGroup);
}

// Both buttons depend on the same login and are tinted together. The label names what the next
// press on "connect" is for.
void Setting_UI::ColorAccountButtons(bool isSignedIn) {
  for (const Ref<Image>& image : {m_GooglePlayButtonImage, m_CloudButtonImage}) {
    image->SetTint(isSignedIn ? kSignedInColor : kSignedOutColor);
  }
  Find<Label>("connect")->SetTerm(isSignedIn ? Term("Show account code") : Term("Get an account code"));
}

void Setting_UI::CPlayer_OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& /*event*/) {
  ColorAccountButtons(true);
  // A login made from the cloud prompt leads on to the save notice, which takes the prompt's
  // place. Otherwise the code is shown only while the settings page is open, so a login at another
  // time just changes the colours.
  if (m_PromptCloudSaveScreenGroup->IsActive()) {
    OpenWillCloudSaveScreen();
    ClosePromptCloudSaveScreen();
  } else if (m_ScreenGroup->IsActive()) {
    OpenWithAccountCode(m_GameServiceSignOutGroup);  // The sign-in itself shows nothing.
  }
}

void Setting_UI::OpenPromptResetGameScreen() {
  OpenPopup(m_PromptResetGameScreenGroup);
}

void Setting_UI::ClosePromptResetGameScreen() {
  ClosePopup(m_PromptResetGameScreenGroup);
}

// Shows one of two prompts: the one that asks to delete or, if a deletion is already pending, the
// one that offers to withdraw it. A confirmation left from an earlier request is hidden.
void Setting_UI::OnPressDeleteAccount() {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_DeleteAccountCancelScreen->SetActive(CPlayerData::m_IsDeletingAccount);
  m_DeleteAccountScreen->SetActive(!CPlayerData::m_IsDeletingAccount);
  m_DeleteAccountConfimedScreen->SetActive(false);
}

void Setting_UI::CloseDeleteAccountScreen() {
  ClosePopup(m_DeleteAccountScreen);
  m_DeleteAccountCancelScreen->SetActive(false);
}

// Only sends the request; the prompts stay until OnDeleteAccountCallback() swaps them for a
// confirmation. The flag goes up before the call, so that even an immediate answer is accepted.
void Setting_UI::RequestDeletion(bool isCancel) {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_IsAwaitingDeletion = true;
  Account::Server_MarkDeletion(isCancel);
}

void Setting_UI::OnDeleteAccountCallback(const CFabEvent_Server_DeleteAccountCallback& event) {
  // Reads and clears the flag in one step. An answer that this page did not ask for, or a second
  // one to the same request, changes nothing.
  if (!std::exchange(m_IsAwaitingDeletion, false)) return;
  m_DeleteAccountScreen->SetActive(false);
  m_DeleteAccountCancelScreen->SetActive(false);
  (event.m_IsCancelDelete ? m_DeleteAccountCancelConfimedScreen : m_DeleteAccountConfimedScreen)->SetActive(true);
}

// Serves the buttons of both confirmations, so it hides both of them and both prompts, whichever
// was showing.
void Setting_UI::OnPressCloseDeleteConfirmScreen(bool quitGame) {
  CloseDeleteAccountScreen();
  m_DeleteAccountConfimedScreen->SetActive(false);
  m_DeleteAccountCancelConfimedScreen->SetActive(false);
  if (quitGame) Application::Quit();
}

void Setting_UI::OnGetPlayerTagsSuccess(const CFabEvent_GetPlayerTagsSuccess& event) {
  if (event.m_PlayfabID != Session::m_PlayerPlayFabID) return;  // Other players' tags come this way too.
  // A list without the claim tag counts as an answer too: it is what allows CheckBetaTester() to
  // offer the reward.
  m_GetPlayerTagSuccess = true;
  // Only the part after the last dot is compared, so a tag with a prefix, such as
  // "a.b.ClaimedBetaTestReward", still matches.
  const auto isClaim = [](const std::string& tag) { return Split(tag, '.').back() == kClaimedRewardTag; };
  if (std::ranges::any_of(event.m_Result.Tags, isClaim)) {
    m_HasClaimedBetaTestReward = true;
    GameInstance::m_IsBetaTester = true;
  }
  CheckBetaTester();
}

// Needs two facts, that the player is a tester and that the tags have arrived, and returns until
// both hold. An unclaimed reward opens the prompt; a claimed one may still have to be paid.
void Setting_UI::CheckBetaTester() {
  if (!m_IsBetaTester || !m_GetPlayerTagSuccess) return;
  if (!m_HasClaimedBetaTestReward) {
    OpenBetaTesterResetPromptScreen();
    return;
  }
  NimbusAnalytic::DebugLog("Already claimed beta test reward");
  // Pays after the reset that comes with a claim. With 100 gems and the tutorial unfinished the
  // amount is set to 3000; with 101, or after the tutorial, nothing happens. Once the 3000 are in
  // place the test fails, so another tag event does not pay again.
  if (CPlayerData::GemAmount() <= kUnpaidGems && !CPlayerData::m_HasFinishedTutorial) {
    CEventManager::QueueEvent(CEventPlayer_SetGem{kBetaTesterGems});
  }
}

void Setting_UI::OpenBetaTesterResetPromptScreen() {
  m_BetaTesterResetPromptScreen->SetActive(true);
}

// Gives no gems itself: they are set by CheckBetaTester() when the tag is found on a fresh
// profile.
void Setting_UI::ClaimBetaTesterReward() {
  GameInstance::m_IsBetaTester = true;
  ResetGame::ResetGameData();
  // Noted locally as well, so that a tag list without the new tag does not bring the prompt back
  // on this page.
  m_HasClaimedBetaTestReward = true;
  // The tag is the lasting record of the claim. OnGetPlayerTagsSuccess() looks for it and restores
  // the flag from it in a later session.
  PlayFabFriendGroup::AddPlayerTagServerCall(Session::m_PlayerPlayFabID, kClaimedRewardTag);
}

}  // namespace clank
