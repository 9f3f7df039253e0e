/*
 * Tracks whether the player is signed in and which account code is in use. SignIn accepts at once,
 * cancels on a later frame or opens the sheet. A typed code lives only in memory and goes before
 * the stored one until KeepTypedCode saves it or ForgetTypedCode drops it.
 */
#include "platform/account/GameService.h"

#include <optional>
#include <utility>

#include "engine/storage/Preferences.h"
#include "engine/ui/Layout.h"
#include "platform/account/GameServiceSheet.h"
#include "platform/services/ServiceQueue.h"
#include "platform/settings/Settings.h"
#include "protocol/rules/Secrets.h"

namespace clank {
namespace {

constexpr std::string_view kCodeKey = "AccountCode";

std::function<void(bool)> statusListener;
std::optional<std::string> typedCode;
bool isAuthenticated = false;

void SetAuthenticated(bool value) {
  // The new value is stored before the listener runs, and repeating the same value tells it
  // nothing.
  if (std::exchange(isAuthenticated, value) != value && statusListener) statusListener(value);
}

}  // namespace

void GameService::SetStatusListener(std::function<void(bool)> listener) {
  statusListener = std::move(listener);
}

bool GameService::IsAuthenticated() {
  return isAuthenticated;
}

void GameService::SignIn() {
  const std::string& preset = Settings::Get("gameServiceSignIn");
  // A device that has a code said yes before.
  const bool isAnswered = !AccountCode().empty() || preset == "accept" || !Layout::IsAvailable();
  if (isAnswered) return AcceptSignIn();
  preset == "cancel" ? AnswerNextFrame(CancelSignIn) : GameServiceSheet::Open();
}

void GameService::CancelSignIn() {
  // Reports the unchanged state, so the listener still gets an answer to the sign-in.
  if (statusListener) statusListener(isAuthenticated);
}

void GameService::AcceptSignIn() {
  // A typed code counts here as well, so no new one is made over it.
  if (AccountCode().empty()) Preferences::SetString(kCodeKey, protocol::NewAccountCode());
  SetAuthenticated(true);
}

void GameService::SignOut() {
  SetAuthenticated(false);
}

std::string GameService::AccountCode() {
  return typedCode.value_or(Preferences::GetString(kCodeKey));
}

bool GameService::UseAccountCode(std::string_view typed) {
  const std::optional<std::string> code = protocol::ParseAccountCode(typed);
  if (!code) return false;
  typedCode = code;
  // Set directly, so the listener isn't told; the next accepted sign-in then counts as a change
  // and is reported.
  isAuthenticated = false;
  return true;
}

void GameService::KeepTypedCode() {
  if (const auto code = std::exchange(typedCode, std::nullopt)) Preferences::SetString(kCodeKey, *code);
}

bool GameService::ForgetTypedCode() {
  if (!std::exchange(typedCode, std::nullopt)) return false;
  isAuthenticated = false;
  return true;
}

}  // namespace clank
