#include <gmock/gmock.h>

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
      row.AllowOnly({"hp", "size", "paint"});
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
  DataDirectory::Write("preferences.json", "{\"shown\": ");
  EXPECT_FALSE(Preferences::HasKey("shown"));
  EXPECT_TRUE(DataDirectory::Exists("preferences.json.unreadable"));

  DataDirectory::Open(home);
  EXPECT_EQ(Preferences::GetInt("shown"), 1);
  EXPECT_EQ(Preferences::GetDouble("played"), 0.1 + 0.2);
  EXPECT_EQ(Preferences::GetInt("played", 5), 5);
}

}  // namespace
}  // namespace clank
