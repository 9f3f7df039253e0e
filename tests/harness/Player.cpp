/*
 * Plays a client without a game: each call is packed as a batch of one, sent over the player's
 * line and decoded. Try keeps a failure as a value, while ResultOf turns it into an exception, and
 * LogIn, Run and Record inherit that through Ask.
 */
#include "harness/Player.h"

#include <memory>

#include "harness/Socket.h"
#include "protocol/api/PlayerData.h"
#include "protocol/api/SignIn.h"

namespace clank::test {

using namespace protocol;

Line LineTo(int port, const char* from) {
  // std::function needs a copyable target and a Socket cannot be copied, so copies of the line
  // share one connection.
  return [socket = std::make_shared<Socket>(port, from)](const std::string& batch) { return socket->Post(batch); };
}

Player Player::LogIn(Line line, const std::string& deviceId) {
  // This temporary player has no ticket yet; the login supplies it.
  const LoginResult login = Player{line}.Ask(LoginWithAndroidDeviceID{deviceId, true});
  return {std::move(line), login.PlayFabId, login.SessionTicket};
}

Answer Player::Try(const Call& call) const {
  const Reply reply = line(Encode(Batch{ticket, {call}}));
  if (reply.status == kHttpOk) return Decode<Answers>(reply.body).at(0);
  return {.Failure =
              reply.body.empty() ? Error::Of(EError::ServiceUnavailable, "No reply") : Decode<Error>(reply.body)};
}

ExecuteCloudScriptResult Player::Run(const std::string& function, const ValueMap& arguments) const {
  return Ask(ExecuteCloudScript{function, arguments});
}

std::string Player::Record(const std::string& key) const {
  const TextMap data = Ask(GetUserReadOnlyData{id, {key}}).Data;
  return data.contains(key) ? data.at(key) : "absent";
}

std::string Player::ResultOf(const Call& call) const {
  const Answer answer = Try(call);
  if (answer.Failure) throw std::runtime_error(call.Operation + ": " + answer.Failure->Report());
  return answer.Result.value().json;
}

}  // namespace clank::test
