// Gives the test an empty data directory, a fixed seed and the content in tests/fixtures/content, and fails it on any
// logged error. The engine's state is never reset, so run tests through CTest, which starts a process for each.

#include <gtest/gtest.h>

#include <optional>

#include "engine/host/Host.h"
#include "engine/scene/Application.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/Content.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"
#include "support/ExpectedErrors.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace clank::test {
namespace {

std::optional<Host> host;

class GameEnvironment final : public testing::Environment {
  void SetUp() override {
    DataDirectory::Open(m_Directory.Path());
    Content::Overlay(FixturePath("content"));
    Random::Seed(1);
  }

  void TearDown() override {
    Application::QuitNow();
    Scene::Clear();
    host.reset();
  }

  TemporaryDirectory m_Directory;
  LogListener m_Listener{[](ELogLevel level, std::string_view message) {
    if (level == ELogLevel::Error && !ExpectedErrors::AreExpected()) ADD_FAILURE() << "Logged error: " << message;
  }};
};

}  // namespace

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) host ? host->Step() : Scene::RunFrame();
}

void RunSeconds(float seconds) {
  RunFrames(RoundToInt(seconds * Time::kFramesPerSecond));
}

bool RunUntil(const std::function<bool()>& isMet, float seconds) {
  for (int left = RoundToInt(seconds * Time::kFramesPerSecond); left > 0 && !isMet(); --left) RunFrames(1);
  return isMet();
}

void StartHost() {
  if (!host) host.emplace();
}

}  // namespace clank::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new clank::test::GameEnvironment);
  return RUN_ALL_TESTS();
}
