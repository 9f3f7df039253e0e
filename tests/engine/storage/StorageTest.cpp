/*
 * Checks how content files report mistakes and how preferences survive restarts and damage.
 * Opening another data directory stands in for a new run: preferences are read at the first access
 * after it, so a test can write or damage files between Open() and that access. Changes are saved
 * as they are set, into a main file and a copy.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <functional>

#include "engine/storage/Content.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"

namespace clank {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

enum class ESize { Small, Large };

TEST(Content, ErrorsNameTheFileAndThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"rows\": [}", "t.json: parse error at line 2, column 10"},
      {"{}", "t.json: top level: \"rows\" is missing"},
      {R"({"rows": [{}]})", "t.json: rows: expected 2 items, found 1"},
      {R"({"rows": [{}, {"hp": 1.5}]})", "t.json: rows[1].hp: expected a whole number"},
      {R"({"rows": [{}, {"hp": 11}]})", "t.json: rows[1].hp: expected a number from 0 to 10"},
      {R"({"rows": [{}, {"hp": 1, "size": "Huge"}]})", "t.json: rows[1].size: unknown name \"Huge\""},
      {R"({"rows": [{}, {"hp": 1, "paint": "#12345z"}]})", "t.json: rows[1].paint: expected a colour"},
      {R"({"rows": [{}, {"hp": 1, "sise": "Small"}]})", "t.json: rows[1]: unknown key \"sise\""},
  };
  for (const auto& test : cases) {
    const auto read = [&] {
      const ContentValue row = ContentValue::Parse(test.first, "t.json")["rows"].Items(2)[1];
      // Comes first, so that a misspelt key is reported. Without it "sise" would pass unnoticed,
      // since size is optional and would take its default.
      row.AllowOnly({"hp", "size", "paint"});
      // The checks stop at the first mistake, so the cases about size, paint and unknown keys need
      // a valid hp to get as far as their own.
      row["hp"].InRange(0, 10);
      row.Get("size", ESize::Small);
      row.Get("paint", kWhite);
    };
    EXPECT_THAT(read, ThrowsMessage<ContentError>(StartsWith(test.second)));
  }
  EXPECT_THAT([] { Content::Load("no/Such.json"); },
              ThrowsMessage<ContentError>("content/no/Such.json: the file is missing"));
}

TEST(Preferences, OutlastTheRunAndADamagedFileIsKeptAside) {
  const std::string home = DataDirectory::Path();
  Preferences::SetInt("shown", 1);
  Preferences::SetDouble("played", 0.1 + 0.2);

  DataDirectory::Open(home + "/other");
  // Written before anything reads the preferences here, so the first HasKey meets the damaged
  // text, finds no keys and moves the file aside.
  DataDirectory::Write("preferences.json", "{\"shown\": ");
  EXPECT_FALSE(Preferences::HasKey("shown"));
  EXPECT_TRUE(DataDirectory::Exists("preferences.json.unreadable"));

  DataDirectory::Open(home);
  EXPECT_EQ(Preferences::GetInt("shown"), 1);
  // The sum is not exactly 0.3, so equality holds only if the file keeps every digit of the
  // double.
  EXPECT_EQ(Preferences::GetDouble("played"), 0.1 + 0.2);
  // A value that is not a whole number counts as absent for GetInt, which returns the fallback.
  EXPECT_EQ(Preferences::GetInt("played", 5), 5);
}

// Either file may be damaged in any way, and the values are all there and both files whole again.
TEST(Preferences, OneDamagedFileIsMadeGoodFromTheOther) {
  const std::string home = DataDirectory::Path();
  const std::pair<const char*, std::function<std::string(std::string)>> mutations[] = {
      {"deleted", nullptr},
      {"empty", [](std::string) { return std::string(); }},
      {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
      {"garbage", [](std::string bytes) { return std::string(bytes.size(), '\x9c'); }},
      {"a digit changed", [](std::string bytes) { return bytes.replace(bytes.find("42"), 2, "43"); }},
      {"a name changed", [](std::string bytes) { return bytes.replace(bytes.find("Device"), 1, "d"); }},
  };
  for (const char* const damaged : {"preferences.json", "preferences.copy.json"}) {
    for (const auto& [mutation, mutate] : mutations) {
      SCOPED_TRACE(fmt::format("{} {}", damaged, mutation));
      // Each pair of file and mutation gets its own directory, so that no repair from an earlier
      // round can help a later one.
      const std::string directory = fmt::format("{}/{}-{}", home, damaged, mutation);
      DataDirectory::Open(directory);
      Preferences::SetString("DeviceId", "the device");
      Preferences::SetInt("tier", 42);
      if (mutate) {
        // Reading the file back requires that the two Set calls have already saved it; value()
        // throws if it is not there.
        ASSERT_TRUE(DataDirectory::Write(damaged, mutate(DataDirectory::Read(damaged).value())));
      } else {
        DataDirectory::Remove(damaged);
      }

      DataDirectory::Open(home);
      Preferences::HasKey("");  // They are read again from the next directory.
      DataDirectory::Open(directory);
      EXPECT_EQ(Preferences::GetString("DeviceId"), "the device");
      EXPECT_EQ(Preferences::GetInt("tier"), 42);
      // Compared after the values are read, because reading is what repairs the damaged file.
      EXPECT_EQ(DataDirectory::Read("preferences.json"), DataDirectory::Read("preferences.copy.json"));
    }
  }
  DataDirectory::Open(home);
}

// Files written before there were two have no checksum.
TEST(Preferences, AFileWithoutAChecksumIsTakenAsItIs) {
  ASSERT_TRUE(DataDirectory::Write("preferences.json", R"({"DeviceId": "old"})"));
  EXPECT_EQ(Preferences::GetString("DeviceId"), "old");
  // Reading the old file was enough to create the second one, without a Set call.
  EXPECT_TRUE(DataDirectory::Exists("preferences.copy.json"));
}

}  // namespace
}  // namespace clank
