/*
 * Moves a new player between the choice page, the name page and neither. Init makes that decision
 * from the login result, the session, the stored name and the platform, and the handlers for game
 * data, reconnecting, login success and login failure all end in it. The account code runs as a
 * coroutine beside them, and its outcome comes back through the same login events, with
 * m_HasTriedAccountCode telling the failure handler which message fits.
 */
#include "frontend/startup/StartPlayerNameScreen.h"

#include <utility>

#include "backend/account/Account.h"
#include "backend/account/SignIn.h"
#include "backend/cloud/CCloudSaving.h"
#include "backend/gateway/Session.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/startup/RandomName.h"
#include "frontend/tutorial/TutorialManager.h"
#include "platform/account/GameService.h"
#include "platform/keyboard/Keyboard.h"
#include "platform/settings/Settings.h"

namespace clank {
namespace {

constexpr int kShortestName = 3;
constexpr int kHighestSuffix = 9999;
/// Room for a code with blanks for its dashes, and then some.
constexpr int kLongestAccountCode = 40;

// A name of blanks counts as none, and so does the literal "PlayerName".
bool HasName() {
  return !Trim(CPlayerData::PlayerName()).empty() && CPlayerData::PlayerName() != "PlayerName";
}

/// In UTF-16 units.
int NameLength() {
  // Bytes of the form 10xxxxxx continue a letter and are skipped. A lead byte of 0xF0 or more
  // starts a four-byte letter, which UTF-16 stores as two units. So "é" counts 1, and one emoji
  // with one plain letter counts 3, just enough for kShortestName.
  int length = 0;
  for (const char letter : CPlayerData::PlayerName()) {
    const auto byte = static_cast<unsigned char>(letter);
    if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
  }
  return length;
}

void Rename(const std::string& name) {
  CPlayerData::SetPlayerName(name);
  Account::UpdateUserDisplayName(name);
}

}  // namespace

void StartPlayerNameScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_NewPlayerScreenGroup = Find("choicePage");
  m_ProblemText = Find<Label>("problem");
  Find<Button>("confirm")->OnClick(this, &StartPlayerNameScreen::CloseScreen);
  Find<Button>("newPlayer")->OnClick(this, &StartPlayerNameScreen::PressNewPlayer);
  Find<Button>("oldPlayer")->OnClick(this, &StartPlayerNameScreen::PressOldPlayer);
  ListenWhileEnabled(&StartPlayerNameScreen::CPlayer_OnStartGame);
  ListenWhileEnabled(&StartPlayerNameScreen::OnReconnectLogin);
  ListenWhileEnabled(&StartPlayerNameScreen::OnLoginSuccess);
  ListenWhileEnabled(&StartPlayerNameScreen::OnLoginFailed);
}

void StartPlayerNameScreen::Init(bool isLoginFailed) {
  const bool isSignedIn = Session::PlayerLoginIsValid();
  // A signed-in player whose login counts as failed gets digits behind the name, "Ann" becoming
  // something like "Ann482", and then sees the name page.
  if (isLoginFailed && isSignedIn) Rename(CPlayerData::PlayerName() + std::to_string(Random::Int(0, kHighestSuffix)));
  if (!isLoginFailed && HasName()) {
    m_ScreenGroup->SetActive(false);
    CloseNewPlayerScreen();
  } else if (Settings::Get("platform") == "Android" && !isSignedIn) {
    OpenNewPlayerScreen();
  } else {
    OpenScreen();
  }
}

void StartPlayerNameScreen::OpenScreen() {
  m_ScreenGroup->SetActive(true);
}

void StartPlayerNameScreen::CloseScreen() {
  SoundManager::PlayAudio("SFX_UIChime3");
  // After the replacement the page stays open, so it takes another press to accept the random
  // name.
  if (!HasName() || NameLength() < kShortestName) {
    Rename(RandomizeName());
    return;
  }
  if (m_Tutorial) m_Tutorial->Init();
  m_ScreenGroup->SetActive(false);
}

void StartPlayerNameScreen::OpenNewPlayerScreen() {
  m_NewPlayerScreenGroup->SetActive(true);
}

void StartPlayerNameScreen::CloseNewPlayerScreen() {
  m_NewPlayerScreenGroup->SetActive(false);
}

void StartPlayerNameScreen::PressNewPlayer() {
  SignIn::PF_Login(true);
}

void StartPlayerNameScreen::PressOldPlayer() {
  StartStep(AskForAccountCode());
}

TimedStep StartPlayerNameScreen::AskForAccountCode() {
  m_ProblemText->SetText("");
  const auto keyboard = Keyboard::Open({.text = "", .purpose = Term("Account code"), .maxLength = kLongestAccountCode});
  while (keyboard->Status() == EKeyboardStatus::Visible) co_await NextFrame();
  if (keyboard->Status() != EKeyboardStatus::Done) co_return;

  if (!GameService::UseAccountCode(keyboard->Text())) {
    m_ProblemText->SetTerm("That is not an account code. It has six groups of four characters.");
    co_return;
  }
  // Set before connecting, so that a failure finds the flag however soon it arrives.
  m_HasTriedAccountCode = true;
  CCloudSaving::ConnectGameService();
}

void StartPlayerNameScreen::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  // Passing true skips the shortcut for players who already have a name, so a page opens for them
  // too.
  if (!Preferences::HasKey("SignInMethod")) Init(true);
}

void StartPlayerNameScreen::OnReconnectLogin(const CFabEvent_ReconnectLogin& event) {
  // The choice page lies over the screen that would say so.
  if (event.m_PromptNoConnectionScreen) m_ProblemText->SetTerm("The server cannot be reached. Try again in a moment.");
  Init(false);
}

void StartPlayerNameScreen::OnLoginSuccess(const CFabEvent_LoginSuccess& /*event*/) {
  // Init may go on to the name page, and that branch does not hide the choice page itself.
  CloseNewPlayerScreen();
  Init(false);
}

void StartPlayerNameScreen::OnLoginFailed(const CFabEvent_LoginFailed& /*event*/) {
  // Reading the flag also clears it, so a later failure without a new code does not blame the
  // code.
  if (std::exchange(m_HasTriedAccountCode, false)) m_ProblemText->SetTerm("No account has that code.");
  Init(true);
}

}  // namespace clank
