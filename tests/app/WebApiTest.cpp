#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/storage/DataDirectory.h"
#include "harness/ServerProcess.h"
#include "platform/settings/Settings.h"
#include "platform/web/WebTransport.h"
#include "protocol/api/PlayerData.h"
#include "protocol/api/SignIn.h"
#include "support/Frames.h"
#include "support/Server.h"

namespace clank::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

// Frames take no real time here, and the worker thread does.
template <class T>
T Await(const std::optional<T>& outcome) {
  for (RunFrames(1); !outcome; RunFrames(1)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return *outcome;
}

// The result's JSON, or the error's name.
template <class Request>
std::string Ask(Request request) {
  std::optional<std::string> outcome;
  WebApi::Send(
      request, [&](const typename Request::Result& result) { outcome = Encode(result); },
      [&](const Error& error) { outcome = error.ErrorCode; });
  return Await(outcome);
}

bool Probe() {
  std::optional<bool> outcome;
  WebApi::Probe([&](bool isReachable) { outcome = isReachable; });
  return Await(outcome);
}

void LogInAndSave(const std::string& coins) {
  WebApi::Send(LoginWithCustomID{"desk", true});
  WebApi::Send(UpdateUserData{{{"Coins", coins}}});
}

std::string Saved(const std::string& coins) {
  return Encode(UserDataResult{{{"Coins", coins}}});
}

struct ScriptedTransport final : WebTransport {
  explicit ScriptedTransport(std::function<Reply(const Batch&)> script) : answer(std::move(script)) {}
  Reply Post(const std::string& batch, std::stop_token) override { return answer(Decode<Batch>(batch)); }
  bool IsReachable(std::stop_token) override { return true; }

  std::function<Reply(const Batch&)> answer;
};

TEST(WebApi, InLockStepEachCallEndsInOneCallbackInTheNextFrame) {
  StartServer();
  std::vector<std::string> heard;
  const auto onError = [&](const Error& error) { heard.push_back(error.ErrorCode); };
  const auto onData = [&](const UserDataResult& result) { heard.push_back(result.Data.at("Coins")); };
  WebApi::Send(GetUserData{}, onData, onError);
  LogInAndSave("5");
  WebApi::Send(
      GetUserData{},
      [&](const UserDataResult& result) {
        onData(result);
        WebApi::Send(LoginWithCustomID{"other"}, {}, onError);
      },
      onError);
  EXPECT_TRUE(heard.empty());
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("NotAuthenticated", "5"));
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("NotAuthenticated", "5", "AccountNotFound"));
  EXPECT_TRUE(Probe());
}

TEST(WebApi, WhatIsSentJustBeforeQuittingArrivesInOrder) {
  {
    const ServerConnection connection(EWebPace::Background);
    LogInAndSave("0");
    for (int coins = 1; coins <= 200; ++coins) WebApi::Send(UpdateUserData{{{"Coins", std::to_string(coins)}}});
  }
  const ServerConnection connection(EWebPace::Background);
  WebApi::Send(LoginWithCustomID{"desk"});
  EXPECT_EQ(Ask(GetUserData{}), Saved("200"));
}

TEST(WebApi, FramesGoOnWhileOneBatchIsInFlightAndLaterCallsShareTheNext) {
  std::promise<void> entered;
  std::promise<void> released;
  std::vector<std::size_t> sizes;
  WebApi::Connect(std::make_unique<ScriptedTransport>([&](const Batch& batch) {
                    sizes.push_back(batch.Calls.size());
                    if (sizes.size() == 1) {
                      entered.set_value();
                      released.get_future().wait();
                    }
                    return Reply{.body = Encode(Answers(batch.Calls.size(), {Document{}}))};
                  }),
                  EWebPace::Background);
  WebApi::Send(GetUserData{});
  entered.get_future().wait();
  for (int frame = 0; frame < 3; ++frame) {
    WebApi::Send(GetUserData{});
    RunFrames(1);
  }
  released.set_value();
  WebApi::Disconnect();
  EXPECT_THAT(sizes, ElementsAre(1, 3));
}

TEST(WebApi, AnAnswerThatIsNotOursIsAnOutageAndNeverAMissingAccount) {
  for (const Reply& reply : {Reply{400, "<html>Bad Request</html>"}, Reply{400, "{}"}, Reply{200, "[]"},
                             Reply{200, "[{}]"}, Reply{200, R"([{"Result": {"PlayFabId": 7}}])"}}) {
    WebApi::Connect(std::make_unique<ScriptedTransport>([&](const Batch&) { return reply; }), EWebPace::LockStep);
    EXPECT_EQ(Ask(LoginWithCustomID{"desk"}), "ServiceUnavailable") << reply.body;
  }
}

TEST(WebApi, ARunningGameSurvivesARestartOfTheServer) {
  StartHost();
  const std::string database = DataDirectory::PathOf("shared.db");
  ServerProcess server(database);
  Settings::Set("server", server.Url() + "/");
  const ServerConnection connection(EWebPace::Background);
  LogInAndSave("5");
  EXPECT_EQ(Ask(GetUserData{}), Saved("5"));

  server.Stop(SIGKILL);
  EXPECT_EQ(Ask(GetUserData{}), "ServiceUnavailable");
  EXPECT_FALSE(Probe());

  const ServerProcess restarted(database, {}, server.Port());
  EXPECT_EQ(Ask(GetUserData{}), Saved("5"));
  EXPECT_TRUE(Probe());
  Settings::Set("connectionProbe", server.Url() + "/missing");
  EXPECT_FALSE(Probe());
}

TEST(WebApi, TrustsOnlyACertificateFromAKnownAuthorityForTheRightName) {
  StartHost();
  const std::string certificate = DataDirectory::PathOf("certificate.pem");
  const std::string key = DataDirectory::PathOf("key.pem");
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=Clankfray"
      " -addext subjectAltName=IP:127.0.0.1 -out '" +
      certificate + "' -keyout '" + key + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const ServerProcess server(DataDirectory::PathOf("shared.db"), {"--certificate", certificate, "--key", key});

  const std::array<std::string, 3> kCases[] = {
      {"https://127.0.0.1", "", "ServiceUnavailable"},
      {"https://localhost", certificate, "ServiceUnavailable"},
      {"http://127.0.0.1", certificate, "ServiceUnavailable"},
      {"https://127.0.0.1", certificate, "AccountNotFound"},
  };
  for (const auto& [host, authority, outcome] : kCases) {
    Settings::Set("server", host + ':' + std::to_string(server.Port()));
    Settings::Set("serverAuthority", authority);
    const ServerConnection connection(EWebPace::LockStep);
    EXPECT_EQ(Ask(LoginWithCustomID{"desk"}), outcome) << host;
  }
}

TEST(WebApi, EachServerHasItsOwnProfileInsideTheDataDirectory) {
  const std::string root = DataDirectory::Path();
  const auto directoryOf = [&](const std::string& address) {
    DataDirectory::Open(root);
    Settings::Set("server", address);
    OpenProfileDirectory();
    return DataDirectory::Path();
  };
  EXPECT_EQ(directoryOf(""), root);
  EXPECT_EQ(directoryOf("https://a.example:1"), directoryOf("https://a.example:1/"));
  EXPECT_NE(directoryOf("https://a.example:1"), directoryOf("https://a.example/1"));
  EXPECT_EQ(directoryOf("https://a/../../b").rfind('/'), (root + "/servers").size());
}

}  // namespace
}  // namespace clank::test
