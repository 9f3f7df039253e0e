#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/LevelName.h"
#include "core/framework/Behaviour.h"
#include "core/parts/ECrateType.h"
#include "core/records/PlayerRecords.h"

namespace clank {

struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_WaitForKeyboardInput;
struct CFabEvent_CreateSharedGroupSuccess;
struct CFabEvent_CreatorAcceptJoinerResult;
struct CFabEvent_FinishPlayfabDataLoading;
struct CFabEvent_FinishUpdateTagRobotData;
struct CFabEvent_GetPlayerProfileSuccess;
struct CFabEvent_GetPlayerTagsSuccess;
struct CFabEvent_GetSharedGroupDataSuccess;
class Button;
class Image;
class Label;
class BuildRobotDisplayMesh;
class RobotRigSetup;
class TagTeamScreen_UI;
enum class ETagTeamMembership;

/// One open team on the find list.
class FindTagTeamInfo_UI final : public Behaviour {
 public:
  void Init(const std::string& PlayfabGroupID, const std::string& TeamName, TagTeamScreen_UI& screen);
  void OnPressJoinTeam();
  void OnPressCancelTeam();
  /// The join button, or the withdraw button once applied.
  void ShowPending(bool isPending);

  std::string m_PlayfabGroupID;
  std::string m_TeamName;
  TagTeamScreen_UI* m_Screen = nullptr;
  Ref<Label> m_NameText;
  Ref<GameObject> m_JoinButton, m_CancelButton;
};

/// One player who asked to join the player's open team.
class CreatorJoinerInfo_UI final : public Behaviour {
 public:
  void Init(const PlayFabNameID& member, TagTeamScreen_UI& screen);
  void OnPressAccept();
  void OnPressDecline();

  std::string m_PlayfabID;
  std::string m_PlayerName;
  TagTeamScreen_UI* m_Screen = nullptr;
  Ref<Label> m_NameText;
};

/// One place of the round's ranking.
class TagTeamRanking_UI final : public Behaviour {
 public:
  void UpdateTagTeamDataUI(const TagTeamData& record);
  void SetRankNumber(int index);

  Ref<Label> m_RankText, m_WinCountText, m_TeamNameText;
  Ref<GameObject> m_PlayerMark;
};

/// The tag-team screen of the base menu: the player's team and his partner beside him, making, finding, joining and
/// leaving a team, and the day-long round against nine house teams with its prize.
class TagTeamScreen_UI final : public Behaviour {
 public:
  static constexpr int kFindRows = 5;
  static constexpr int kRankRows = 10;
  static constexpr int kMinNameLength = 3;
  static constexpr int kMaxNameLength = 20;
  static constexpr const char* kGroupPrefix = "TagTeamID_";

  /// The house teams' wins after `timePassed` seconds of the round, in the order in which they are listed.
  static std::array<TagTeamData, 9> FakeTeams(double timePassed);
  struct Prize {
    ECrateType crate;
    int coins;
    int gems;
  };
  Prize PrizeFor(int rank) const;
  /// "0d 1h 02m 05s".
  static std::string TimerText(float left);
  /// The name of the membership tag at the end of a tag's text, or "" for none of them.
  static ETagTeamMembership MembershipOfTags(const std::vector<std::string>& tags, ETagTeamMembership held);

  // The main screen
  void OpenScreen();
  void CloseScreen();
  void EvaluateMainScreenOpen();
  void EvaluateGetSharedGroupData();
  void UpdateTagTeamRobotDisplay();

  // Making a team
  void OnPressCreateTeamButton();
  void OnCloseCreateTeamNameScreen();
  void OnPressConfirmCreateTeamButton();
  void OnEditCreateNameButtonPress();

  // Finding one
  void OnPressFindTeamButton();
  void OnPressFindTeamNextButton();
  void OnPressFindTeamPreviousButton();
  void OnCloseFindTeamScreen();
  void EvaluatePendingJoinersListDisplay();
  void OnPressJoinTeam(const std::string& groupId);
  void OnPressCancelTeam(const std::string& groupId);

  // The applicants
  void OnOpenPendingTeamStatusButton();
  void OnCloseCreatorStatusScreenButton();
  void OnCloseJoinerStatusScreenButton();
  void OnCreatorCancelTeamButton();
  void OnPressCreatorAcceptMember(const std::string& acceptedID);
  void OnPressCreatorDeclineMember(const std::string& declinedID);

  // The formed team
  void OnPressTeamStatButton();
  void OnPressCloseTagTeamStatButton();
  void OnPressLeaveTeamButton();
  void OnPressConfirmLeaveTeamButton();
  void OnPressCloseLeaveTeamButton();
  void OnEditNameButtonPress();
  void ResetToNoTeam();

  // The round
  void EvaluateTimeLeft();
  void TimerReached();
  void OpenCollectPrizeScreen();
  void CollectPrizes();
  void RefreshPrizeText();
  void AddFakeTeamNameData();
  void UpdatePlayerTagTeamDataName();
  void DisplayTagTeamDataUI();
  void OpenLevelName();
  void OnPressRankingButton();

  // Membership
  bool m_IsScreenOpen = false;
  std::string m_PartnerID, m_CreatorID;
  std::vector<PlayFabNameID> m_PendingJoinersIDList;
  bool m_CanGetSharedGrpData = true;
  int m_CurrentFindTeamPageNumber = 1;
  int m_MaxFindTeamPageNumber = 10;
  int m_MaxPlayerUIDisplayPerPage = kFindRows;
  std::vector<Ref<FindTagTeamInfo_UI>> m_FindTagTeamInfoList;
  std::vector<Ref<CreatorJoinerInfo_UI>> m_CreatorJoinerInfoUIList;

  // The round
  double m_TagTeamWaitTime = 86400;
  bool m_HasReachedTime = false;
  std::vector<TagTeamData> m_TagTeamDataList;
  int m_PlayerIndexInArray = 0;
  int m_PlayerRanking = 0;
  int m_PrizeCoin1 = 16500, m_PrizeCoin2 = 8000, m_PrizeCoin3 = 4000;
  int m_PrizeGem1 = 20, m_PrizeGem2 = 10, m_PrizeGem3 = 5;
  int m_PrizeHonor = 2500;
  std::vector<Ref<TagTeamRanking_UI>> m_RankUIList;
  ELevelName m_LevelName = ELevelName::Robot;
  int m_CurrentScreenIndex = 3;

  // Set by the level.
  Ref<GameObject> m_ScreenGroup, m_MainScreenGroup;
  Ref<GameObject> m_NoTeamBtnGroup, m_HaveTeamBtnGroup, m_PendingCreatorBtnGroup, m_PendingJoinerBtnGroup;
  Ref<GameObject> m_TeamNameGroup;
  Ref<GameObject> m_CreateTeamNameScreen, m_FindTeamScreenGroup, m_CreatorStatusScreenGroup, m_JoinerStatusScreenGroup,
      m_TagTeamStatScreenGroup, m_LeaveTeamScreenGroup, m_CollectPrizeScreen, m_RankingListGroup, m_EmptyFindNote;
  Ref<Label> m_PlayerNameText, m_TagPartnerNameText, m_TeamNameGroupText, m_FindTeamPageText, m_Stat_PlayerNameText,
      m_Stat_TagPartnerPlayerNameText, m_Stat_TeamNameText, m_CreateNameText;
  Ref<Label> m_TimerText, m_PlayerRankingText, m_RewardRankText;
  std::array<Ref<Label>, 7> m_PrizeTexts{};
  /// The player's robot on the turntable, and the partner's, which the screen makes beside it.
  Ref<GameObject> m_RobotDisplay;
  Ref<GameObject> m_RobotDisplay2;
  Ref<RobotRigSetup> m_RobotRigSetupTag;
  Ref<BuildRobotDisplayMesh> m_RobotWeaponSetupTag;
  /// Put the menu away while the screen shows, and bring it back.
  std::function<void()> m_HideMenu, m_ShowMenu;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void CPlayer_OnGetPlayerTagsSuccess(const CFabEvent_GetPlayerTagsSuccess& event);
  void CFab_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
  void CPlayer_OnGetSharedGroupDataSuccess(const CFabEvent_GetSharedGroupDataSuccess& event);
  void CFab_OnCreateSharedGroupSuccess(const CFabEvent_CreateSharedGroupSuccess& event);
  void CFab_OnCreatorAcceptJoinerResult(const CFabEvent_CreatorAcceptJoinerResult& event);
  void CFab_OnGetPlayerProfileSuccess(const CFabEvent_GetPlayerProfileSuccess& event);
  void CFab_OnFinishUpdateTagRobotData(const CFabEvent_FinishUpdateTagRobotData& event);
  void CPlayer_OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);
  void ShowFindPage();
  void ShowTypedName(const std::string& name);
  std::string OwnGroup() const;

  enum class EKeyboardFor { None, CreateName, Rename };
  EKeyboardFor m_KeyboardFor = EKeyboardFor::None;
  /// Whether the fetch was spent before the login's tags said what to fetch.
  bool m_FetchedBeforeTags = false;
  bool m_HaveTags = false;
  bool m_HasHouseTeams = false;
};

}  // namespace clank
