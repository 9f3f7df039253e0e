#pragma once

#include <string>
#include <vector>

#include "core/framework/CSingleton.h"
#include "engine/base/Math.h"

namespace clank {

/// One line of a story dialogue.
struct DialogueLineData {
  /// Puts the line's picture on the left or right portrait.
  bool updateLeft = false;
  bool updateRight = false;
  /// Hides that portrait.
  bool removeLeft = false;
  bool removeRight = false;
  /// The line asks for the entry's boss fight.
  bool isBossFightEnable = false;
  /// Closing the story on this line grants the boss's parts.
  bool isBossFightWin = false;
  /// Into the story screen's pictures and their placements.
  int dialogueImageIndex = 0;
  /// The term of the line's text.
  std::string text;
  /// Kept with the line; the screen sizes its box itself.
  Vec2 textboxSize{};
};

/// One entry of the story, which opens at a championship rank.
struct StoryEntryData {
  std::string key;
  int playerRankRequired = 1;
  /// 5 is the final boss.
  int bossIndex = 0;
  std::vector<DialogueLineData> DialogueList;
};

/// The story, from content/tables/story/Story.json, read once.
class StoryData final : public CSingleton<StoryData> {
 public:
  /// In the story's order. The player's place in it is CPlayerData::m_CurrentStoryIndex.
  static inline std::vector<StoryEntryData> m_StoryDataList;

  /// Reads the table unless it has been read. Throws a ContentError.
  static void Load();

 private:
  void Awake() override;
};

}  // namespace clank
