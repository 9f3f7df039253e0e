/*
 * Turns the story table into entries with their dialogue lines and stops at the first row that
 * breaks a rule. Load reads each row through ReadEntry, which reads its lines through ReadLine,
 * and the finished list is static, shared by all who show the story.
 */
#include "frontend/story/StoryData.h"

#include "engine/storage/Content.h"

namespace clank {
namespace {

constexpr const char* kStoryTable = "tables/story/Story.json";
constexpr int kMaxRank = 23;
constexpr int kFinalBoss = 5;

DialogueLineData ReadLine(const ContentValue& row) {
  row.AllowOnly({"text", "image", "left", "right", "removeLeft", "removeRight", "bossFight", "bossWin", "box"});
  DialogueLineData line;
  line.text = row["text"].As<std::string>();
  // Everything but the text has a default: a row with only a text leaves both portraits as they
  // are.
  line.dialogueImageIndex = row.Get("image", 0);
  line.updateLeft = row.Get("left", false);
  line.updateRight = row.Get("right", false);
  line.removeLeft = row.Get("removeLeft", false);
  line.removeRight = row.Get("removeRight", false);
  line.isBossFightEnable = row.Get("bossFight", false);
  line.isBossFightWin = row.Get("bossWin", false);
  line.textboxSize = row.Get("box", Vec2{});
  return line;
}

StoryEntryData ReadEntry(const ContentValue& row) {
  row.AllowOnly({"key", "rank", "boss", "lines"});
  StoryEntryData entry;
  entry.key = row["key"].As<std::string>();
  entry.playerRankRequired = row["rank"].InRange(1, kMaxRank);
  entry.bossIndex = row["boss"].InRange(0, kFinalBoss);
  const std::vector<ContentValue> lines = row["lines"].Items();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    entry.DialogueList.push_back(ReadLine(lines[i]));
    // Only the line that closes the story can hand out the reward.
    if (entry.DialogueList.back().isBossFightWin && i + 1 != lines.size()) lines[i].Fail("only a last line wins");
  }
  if (entry.DialogueList.empty()) row["lines"].Fail("an entry needs a line");
  return entry;
}

}  // namespace

void StoryData::Load() {
  // A filled list is the mark of having been read, so repeated calls cost nothing.
  if (!m_StoryDataList.empty()) return;
  // Collected aside first: if a row throws, the shared list stays empty and a later call reads
  // again.
  std::vector<StoryEntryData> entries;
  for (const ContentValue& row : Content::Load(kStoryTable).Items()) entries.push_back(ReadEntry(row));
  m_StoryDataList = std::move(entries);
}

void StoryData::Awake() {
  Load();
}

}  // namespace clank
