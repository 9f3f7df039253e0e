#pragma once

#include <cstdint>
#include <string>

// Displayed values, coins, gems and progress.

namespace clank {

/// The values that a label can be bound to.
// clang-format off
enum class ETextType {
  None, Coin, ItemCost, BalancedTimer, MovesPerformed, Score, CurrentScore, HighScore, ComboPoint, CurrentArcadeScore,
  CurrentArcadeComboScore, ArcadeSessionScore, CurrentPoolScore, CurrentPoolComboScore, PoolHighScore,
  RewardComboCount, PlayerLifeCount, RewardStarCount, Exp, Level, HP, AtkPower, Energy, EnergyMax, WinStreak,
  TournamentWinStreak, RHandWeapon, LHandWeapon, RShoulderWeapon, LShoulderWeapon, Chip, Gem, Chip2, Chip3,
  PlayerRobotName, TagTeamName, PlayerName, EnemyName, Weight, Speed, CurrentChipIndex
};
// clang-format on

/// A displayed value has changed.
struct CEventPlayer_UpdateText {
  ETextType m_TextType = ETextType::None;
  std::string m_Text;
};

/// What a grant from outside the game was, so that the profile can tell it again when it comes a second time.
enum class EHeldGrant {
  /// A store purchase, by its transaction id.
  Transaction,
  /// The operator's gems, up to the server's running total of them.
  GiftGems,
  /// The operator's command, by the number the server gave it.
  GiftCommand,
  /// A gift that the server gave nothing to tell it by.
  Unmarked
};

/// Queued after the events that pay a grant, so that when it is heard the grant is in the profile: the profile notes
/// it, and a save from then on keeps both. The ticket tells the one who paid that this has happened.
struct CEventPlayer_GrantHeld {
  EHeldGrant m_Kind = EHeldGrant::Unmarked;
  /// The transaction id, or the account whose gift it was.
  std::string m_Id;
  /// The gifts' running total or number.
  std::int64_t m_Mark = 0;
  std::uint64_t m_Ticket = 0;
};

/// A negative value spends. The spender checks the balance first.
struct CEventPlayer_AddCoin {
  int m_CoinValue = 0;
};
struct CEventPlayer_SetCoin {
  int m_CoinValue = 0;
};
/// A negative value spends. The spender checks the balance first.
struct CEventPlayer_AddGem {
  int m_GemValue = 0;
};
struct CEventPlayer_SetGem {
  int m_GemValue = 0;
};
/// A pilot skill added this much on top of a gain.
struct CEventPlayer_ExtraCoinGemAdded {
  bool m_IsGem = false;
  int m_ExtraAmount = 0;
};
struct CEventPlayer_NotEnoughCoin {};
struct CEventPlayer_OpenNotEnoughGemScreen {};
struct CEventPlayer_OpenGetGemScreen {
  int m_GemValue = 0;
  bool m_IsNewsletterReward = false;
};

/// The player was promoted by one championship tier.
struct CEventPlayer_PlayerRankUpTier {
  bool m_IsInstantWin = false;
};
/// The local tier differed from the server's, and was set to it.
struct CEventPlayer_TierMoreThanServer {};
/// The server's mastery level is now the profile's.
struct CEventPlayer_MasteryLevelGetSuccuess {};
struct CEventUI_OnAddGlobalPoint {
  int m_AddAmount = 0;
};

}  // namespace clank
