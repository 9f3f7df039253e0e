#pragma once

#include <gtest/gtest.h>

#include "backend/cloud/PlayFabSaveData.h"
#include "core/profile/CPlayerData.h"
#include "fixtures/Profiles.h"
#include "platform/web/WebTransport.h"
#include "protocol/api/PlayerData.h"
#include "server/api/Service.h"
#include "support/Ask.h"
#include "support/Launch.h"
#include "support/Server.h"

namespace clank::test {

/// A veteran with an account on the built-in server, over a line that a test can break.
class Online : public testing::Test {
 protected:
  static constexpr const char* kPlayer = "Sprocket";

  Online() {
    InstallProfile("veteran");
    WebApi::Connect(std::make_unique<Line>(), EWebPace::LockStep);
    InstallAccount("veteran");
  }
  ~Online() override { WebApi::Disconnect(); }

  /// Runs until the login and all that follows it have been answered.
  static void LaunchOnline() {
    Launch();
    RunSeconds(0.5f);
  }

  static protocol::TextMap Cloud() { return Ask(protocol::GetUserData{}).Data; }
  static void PutInCloud(protocol::TextMap values) { WebApi::Send(protocol::UpdateUserData{std::move(values)}); }

  /// A call whose JSON has this text in it finds the server down.
  static inline std::optional<std::string> s_Failing;

 private:
  class Line final : public WebTransport {
    protocol::Reply Post(const std::string& batch, std::stop_token /*stop*/) override {
      if (s_Failing && batch.find(*s_Failing) != std::string::npos) {
        return protocol::Reply::Of(protocol::Error::Of(protocol::EError::ServiceUnavailable, "The line is down"));
      }
      return m_Service.Handle(batch, static_cast<protocol::UtcTime>(WallClock::UtcNow()));
    }
    bool IsReachable(std::stop_token /*stop*/) override { return true; }

    server::Service m_Service{BuiltInDatabasePath()};
  };
};

}  // namespace clank::test
