#pragma once

#include "backend/account/Account.h"
#include "backend/account/OwnRecord.h"
#include "backend/account/SignIn.h"
#include "backend/gateway/Diagnostics.h"
#include "backend/gateway/ServerTime.h"
#include "backend/gateway/Session.h"
#include "backend/gateway/TitleSwitches.h"
#include "backend/records/RobotExchange.h"
#include "core/framework/CSingleton.h"
#include "modes/championship/Championship.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/global/GlobalPoints.h"
#include "modes/opponents/OpponentChoice.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/opponents/RobotUpload.h"
#include "modes/quickfight/QuickFight.h"
#include "modes/tagteam/TagTeamBoard.h"
#include "modes/titles/TitleMatches.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank {

struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_PlayerWin;
struct CFabEvent_ReconnectLogin;

enum class ETagTeamMembership { None, Creator, Joiner, PendingCreator, PendingJoiner };

/// The game's gateway to the server, and what it knows from there. Each topic is a base. The component itself fetches
/// what follows a login, says when that is in, and tries again when it is not.
class PlayFabLogin final : public CSingleton<PlayFabLogin>,
                           public Session,
                           public SignIn,
                           public Account,
                           public Diagnostics,
                           public OwnRecord,
                           public ServerTime,
                           public TitleSwitches,
                           public RobotExchange,
                           public RobotUpload,
                           public OpponentRecords,
                           public Championship,
                           public ChampionshipBracket,
                           public QuickFight,
                           public RobotDownload,
                           public OpponentChoice,
                           public GlobalPoints,
                           public UndergroundLeague,
                           public TitleMatches,
                           public TagTeamBoard {
 public:
  static inline ETagTeamMembership m_TagTeamMembership = ETagTeamMembership::None;

  /// Asks for all that the main menu needs. During a fight that waits for the menu.
  static void PF_LoginSuccessAll();
  /// The menu cannot do without the answer that has just failed, so it is asked for again shortly.
  static void RetryLoginData();

 private:
  enum class EMissing { Nothing, OwnRecord, Everything };

  void Awake() override;
  void Update() override;
  void OnLevelLoaded(std::string_view level) override;

  void CPlayer_OnPlayerWin(const CEventPlayer_PlayerWin& event);
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void OnReconnectLogin(const CFabEvent_ReconnectLogin& event);

  static void FinishDataLoading();
  static void FetchWhatIsMissing();

  static inline EMissing m_Missing = EMissing::Nothing;
  /// In seconds.
  float m_ReLoginTimer = 0;
  float m_NewsGetTimer = 0;
};

}  // namespace clank
