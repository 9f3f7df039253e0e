/*
 * Adds other players to the built-in server, and runs operator commands on it, by calling the
 * server's code inside this process. Each public function first refuses to go on if a server is
 * set, then opens its own service on the built-in database. For a rival, a session signs in and
 * the profile fixtures hand it their calls one by one through a callback. A refused call throws
 * out of the whole chain.
 */
#include "drive/Rival.h"

#include <stdexcept>

#include "app/server/ServerConnection.h"
#include "engine/scene/Time.h"
#include "fixtures/Profiles.h"
#include "platform/settings/Settings.h"
#include "protocol/api/SignIn.h"
#include "protocol/rules/Secrets.h"
#include "server/admin/Admin.h"
#include "server/api/Service.h"

namespace clank::drive {
namespace {

using namespace protocol;

/// One account's calls to the built-in server, beside those of the game, each answered before the next.
class Session {
 public:
  Session() {
    // The ticket is still empty during this first call, and the calls after it carry the one
    // returned here. A fresh secret as the device ID gives each session an account of its own.
    m_Ticket = Decode<LoginResult>(Run(Call::Of(LoginWithAndroidDeviceID{NewSecret(), true}))).SessionTicket;
  }

  /// Returns the result's JSON. Throws when the call fails.
  std::string Run(Call call) {
    // Copied first, because the call is moved into the batch on the next line and the error
    // messages still need its name.
    const std::string operation = call.Operation;
    const Reply reply = m_Service.Handle(Encode(Batch{.Ticket = m_Ticket, .Calls = {std::move(call)}}),
                                         static_cast<UtcTime>(WallClock::UtcNow()));
    // A failure can come at two levels: the whole batch is refused by status, or the batch
    // succeeds and its single answer holds the failure.
    if (reply.status != kHttpOk) Fail(operation, Decode<Error>(reply.body));
    const auto answers = Decode<Answers>(reply.body);
    if (answers.size() != 1) throw std::runtime_error("the server answered " + operation + " wrongly");
    if (answers[0].Failure) Fail(operation, *answers[0].Failure);
    return answers[0].Result.value_or(Document{}).json;
  }

 private:
  [[noreturn]] static void Fail(const std::string& operation, const Error& error) {
    throw std::runtime_error("the server refused the rival's " + operation + ": " + error.Report());
  }

  server::Service m_Service{BuiltInDatabasePath()};
  std::string m_Ticket;
};

}  // namespace

void AddRival(const std::string& name, int points, std::string_view profile) {
  // Must come before the session, whose constructor already signs in a new account.
  if (!Settings::Get("server").empty()) throw std::runtime_error("a rival joins only the built-in server");
  Session session;
  DescribeRival(profile, name, points, [&session](Call call) { session.Run(std::move(call)); });
}

void AddUGRival(const std::string& name, int wins, std::string_view profile) {
  if (!Settings::Get("server").empty()) throw std::runtime_error("a rival joins only the built-in server");
  Session session;
  const auto send = [&session](Call call) { session.Run(std::move(call)); };
  // Both descriptions go through the same session, so the season's data and the underground robots
  // land on one account.
  DescribeRival(profile, name, 0, send);
  DescribeUGRival(profile, name, wins, send);
}

std::string RunServerAdmin(const std::vector<std::string>& words) {
  if (!Settings::Get("server").empty()) throw std::runtime_error("admin reaches only the built-in server");
  server::Service service{BuiltInDatabasePath()};
  return server::RunAdminCommand(service, TextList(words.begin(), words.end()),
                                 static_cast<UtcTime>(WallClock::UtcNow()));
}

}  // namespace clank::drive
