// Batches as a client might send them, to the server's request handling on a database of its own. In an input,
// "@ticket" becomes the ticket of a real player, "@mine" that player's id and "@other" another's, so that calls get
// past the login and reach other players.
//
// A reply that reports a failure of the server itself means that a handler threw something other than a refusal:
// that is a fault, as is any crash.

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/Fuzzer.h"
#include "protocol/api/SignIn.h"
#include "server/api/Service.h"

namespace {

using namespace clank;
using namespace clank::protocol;

/// 2030-01-15 12:00 UTC; the clock stands still, so that an input does the same each time.
constexpr server::UtcTime kNow = 1'894'708'800;
constexpr std::string_view kAddress = "192.0.2.1";

struct World {
  World() {
    char pattern[] = "/tmp/clankfray-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    service.emplace((folder / "server.db").string());
    spdlog::set_level(spdlog::level::off);
    const LoginResult mineLogin = LogIn("fuzz-mine");
    ticket = mineLogin.SessionTicket;
    mine = mineLogin.PlayFabId;
    other = LogIn("fuzz-other").PlayFabId;
  }
  ~World() { std::filesystem::remove_all(folder); }

  LoginResult LogIn(const std::string& device) {
    const Reply reply = service->Handle(Encode(Batch{{}, {Call::Of(LoginWithCustomID{device, true})}}), kNow);
    return Decode<LoginResult>(Decode<Answers>(reply.body).at(0).Result.value().json);
  }

  std::filesystem::path folder;
  std::optional<server::Service> service;
  std::string ticket;
  std::string mine;
  std::string other;
};

// Whether the server failed of itself, as nothing that a client sends should make it.
bool IsOwnFailure(const Reply& reply) {
  const auto isOwn = [](const Error& error) { return error.Is(EError::ServiceUnavailable); };
  if (reply.status != kHttpOk) return isOwn(Decode<Error>(reply.body));
  return std::ranges::any_of(Decode<Answers>(reply.body),
                             [&](const Answer& answer) { return answer.Failure && isOwn(*answer.Failure); });
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  std::string batch(reinterpret_cast<const char*>(data), size);
  ReplaceAll(batch, "@ticket", world.ticket);
  ReplaceAll(batch, "@mine", world.mine);
  ReplaceAll(batch, "@other", world.other);
  if (IsOwnFailure(world.service->Handle(batch, kNow, kAddress))) std::abort();
  return 0;
}
