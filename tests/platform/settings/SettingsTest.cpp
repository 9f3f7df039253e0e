/*
 * Writes the player's settings file and loads it: a given key overrides its default, another keeps
 * its own, and an unknown key makes the load throw an error that names the file and the key.
 */
#include "platform/settings/Settings.h"

#include <gmock/gmock.h>

#include "engine/storage/Content.h"
#include "engine/storage/DataDirectory.h"

namespace clank {
namespace {

TEST(Settings, ThePlayersFileOverridesDefaultsAndAMisspeltKeyIsRefused) {
  DataDirectory::Write("settings.json", R"({"supportMail": "help@example.org"})");
  Settings::Load();
  EXPECT_EQ(Settings::Get("supportMail"), "help@example.org");
  EXPECT_EQ(Settings::Get("platform"), "Android");

  DataDirectory::Write("settings.json", R"({"suportMail": ""})");
  EXPECT_THAT(Settings::Load, testing::ThrowsMessage<ContentError>(testing::HasSubstr("settings.json: suportMail")));
}

}  // namespace
}  // namespace clank
