#pragma once

namespace clank {

/// What the operator sets for every player, and the news. A base of PlayFabLogin.
struct TitleSwitches {
  /// The tier that opens the underground.
  static inline int m_UnlockUGModeRank = 12;
  /// 1 allows the prompt. Both are -1 until the server has told them.
  static inline int m_CanPromptRatingScreen = -1;
  static inline int m_CanPromptEmailSubscribeScreen = -1;
  /// The last tier at which the menus point the way.
  static inline int m_NewbieIndicatorLevelMax = 6;

  /// Answers with CEventUI_GameVersionNotLatest when there is a newer game.
  static void GetGameVersion();
  /// Fetches the switches above, and the underground vendor's rarities.
  static void GetUnlockUGModeLevel();
  /// Answers with CFabEvent_GetNewsUpdate.
  static void ReadTitleNews();
};

}  // namespace clank
