/*
 * Answers the logins and the linking of further credentials to an account. Each operation pairs a
 * kind of credential with the request's member that holds it; SecretOf checks that text, and LogIn
 * or Link then works with the kind and the secret alone. A login finds the account or creates one,
 * and returns a session ticket. Linking works on the player whom Service::Run took from such a
 * ticket.
 */
#include "protocol/api/SignIn.h"

#include "protocol/rules/Secrets.h"
#include "protocol/rules/Text.h"
#include "server/api/Operation.h"
#include "server/storage/Keys.h"
#include "server/storage/NewAccounts.h"

namespace clank::server {
namespace {

using namespace protocol;

constexpr int kMaxIdCharacters = 256;

// The credential in the form in which it is hashed.
std::string SecretOf(ECredential kind, const std::string& sent) {
  // An account code is replaced by the form that the parser returns, so codes that it reads alike
  // give the same secret. Other ids are used exactly as they were sent.
  if (kind != ECredential::AccountCode) {
    Require(IsPlainText(sent, 1, kMaxIdCharacters), EError::InvalidRequest, "The id is empty or malformed");
    return sent;
  }
  const std::optional<std::string> code = ParseAccountCode(sent);
  Require(code.has_value(), EError::InvalidRequest, "That is not an account code");
  return *code;
}

void CreateAccount(Context& context) {
  const UtcTime now = context.calendar.Now();
  const Sender& sender = context.sender;
  // Without an address there is nothing to count by, so the hourly limit is skipped. Admit comes
  // before Create, so a refusal leaves no account behind.
  Require(
      sender.address.empty() || NewAccounts(context.database).Admit(sender.address, now, sender.limits.accountsPerHour),
      EError::TooManyRequests, "Too many accounts were made from this address; try again in an hour");
  // The new id has to be in the context before the keys below are written, as those calls name no
  // player themselves.
  context.player = context.accounts.Create(now);
  context.Internal().SetNumber(keys::kRoundStamp, now);
  context.Internal().SetNumber(keys::kTitleShotStamp, now);
  // The game withdraws a deletion only when it finds this key.
  context.ReadOnly().Set(keys::kCommand, "");
}

LoginResult LogIn(Context& context, ECredential kind, const std::string& secret, bool mayCreate) {
  const std::optional<PlayerId> owner = context.accounts.OwnerOf(kind, secret);
  Require(owner || mayCreate, EError::AccountNotFound, "No account has this id");
  if (owner) {
    context.player = *owner;
  } else {
    CreateAccount(context);
    context.accounts.Link(context.player, kind, secret);
  }
  // `owner` was read before the account was created and is not updated, so its emptiness still
  // tells that this login made the account.
  return {.PlayFabId = context.player,
          .EntityId = context.player,
          .NewlyCreated = !owner,
          .SessionTicket = context.accounts.LogIn(context.player, context.calendar.Now())};
}

// Knowing the secret is what entitles the caller to take it from another account.
void Link(Context& context, ECredential kind, const std::string& secret, bool mayTake) {
  // A secret that the caller already has is unlinked and linked again, without an error. One that
  // belongs to another account moves to the caller if `mayTake` is set, and is otherwise a
  // Conflict with nothing changed.
  if (const std::optional<PlayerId> owner = context.accounts.OwnerOf(kind, secret)) {
    Require(mayTake || owner == context.player, EError::Conflict, "Another account has this id");
    context.accounts.Unlink(*owner, kind, secret);
  }
  context.accounts.Link(context.player, kind, secret);
}

// The type of the request is deduced from the member pointer, so &LoginWithCustomID::CustomId
// selects both the operation and the field to read.
template <class Request>
Operation LoginBy(ECredential kind, std::string Request::*credential) {
  return Answering<Request>(EAccess::Write, [=](Context& context, const Request& request) {
    return LogIn(context, kind, SecretOf(kind, request.*credential), request.CreateAccount);
  });
}

template <class Request>
Operation LinkOf(ECredential kind, std::string Request::*credential) {
  return Answering<Request>(EAccess::Write, [=](Context& context, const Request& request) {
    Link(context, kind, SecretOf(kind, request.*credential), request.ForceLink);
    return EmptyResult{};
  });
}

}  // namespace

// The four requests that use AccountCode share one kind, so a code linked through one platform's
// request also logs in through the other's.
Operations SignInOperations() {
  return {
      LoginBy(ECredential::AndroidDevice, &LoginWithAndroidDeviceID::AndroidDeviceId),
      LoginBy(ECredential::IosDevice, &LoginWithIOSDeviceID::DeviceId),
      LoginBy(ECredential::CustomId, &LoginWithCustomID::CustomId),
      LoginBy(ECredential::AccountCode, &LoginWithGoogleAccount::ServerAuthCode),
      LoginBy(ECredential::AccountCode, &LoginWithGameCenter::PlayerId),
      LinkOf(ECredential::AndroidDevice, &LinkAndroidDeviceID::AndroidDeviceId),
      LinkOf(ECredential::IosDevice, &LinkIOSDeviceID::DeviceId),
      LinkOf(ECredential::AccountCode, &LinkGoogleAccount::ServerAuthCode),
      LinkOf(ECredential::AccountCode, &LinkGameCenterAccount::GameCenterId),
  };
}

}  // namespace clank::server
