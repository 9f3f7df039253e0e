// The tag-team screen of the base menu, with the partner's robot beside the player's on the turntable.

#include "core/app/FightType.h"
#include "core/fights/FightTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/menu/MainMenuMasterUI.h"
#include "levels/menu/StartLevel.h"
#include "levels/robots/RobotModel.h"
#include "modes/tagteam/TagTeamScreen_UI.h"

namespace clank {
namespace {

using Press = void (TagTeamScreen_UI::*)();

// Ties a button to a handler of the screen. The name may be a path such as "findScreen/next", and
// it must exist in the layout, since the result is used at once. Press takes no arguments, so a
// handler is never told which button called it.
void Bind(TagTeamScreen_UI& screen, std::string_view button, Press press) {
  screen.Find<Button>(button)->OnClick(&screen, press);
}

// Turns the layout's numbered nodes into row components and fills the screen's three lists in the
// same order, so the index in a list equals the number in the node's name: m_RankUIList[2] is
// "rank2".
void AddRows(TagTeamScreen_UI& screen) {
  // One pass builds a row of each of two lists, so the layout needs as many "applicant" nodes as
  // "find" nodes, both numbered from 0 to kFindRows - 1.
  for (int row = 0; row < TagTeamScreen_UI::kFindRows; ++row) {
    GameObject& node = *screen.Find("find" + std::to_string(row));
    auto& find = node.AddComponent<FindTagTeamInfo_UI>();
    find.m_NameText = node.Find<Label>("name");
    find.m_JoinButton = node.Find("join");
    find.m_CancelButton = node.Find("cancel");
    // The handler belongs to the row and not to the screen, so the press itself says which team is
    // meant.
    node.Find<Button>("join")->OnClick(&find, &FindTagTeamInfo_UI::OnPressJoinTeam);
    node.Find<Button>("cancel")->OnClick(&find, &FindTagTeamInfo_UI::OnPressCancelTeam);
    // The rows start hidden, so that no empty row with live buttons shows before there is a team
    // to put in it.
    node.SetActive(false);
    screen.m_FindTagTeamInfoList.emplace_back(find);

    GameObject& applicantNode = *screen.Find("applicant" + std::to_string(row));
    auto& applicant = applicantNode.AddComponent<CreatorJoinerInfo_UI>();
    applicant.m_NameText = applicantNode.Find<Label>("name");
    applicantNode.Find<Button>("accept")->OnClick(&applicant, &CreatorJoinerInfo_UI::OnPressAccept);
    applicantNode.Find<Button>("decline")->OnClick(&applicant, &CreatorJoinerInfo_UI::OnPressDecline);
    applicantNode.SetActive(false);
    screen.m_CreatorJoinerInfoUIList.emplace_back(applicant);
  }
  // The ranking has its own row count and no buttons. Unlike the rows above, these are left as the
  // layout has them.
  for (int row = 0; row < TagTeamScreen_UI::kRankRows; ++row) {
    GameObject& node = *screen.Find("rank" + std::to_string(row));
    auto& rank = node.AddComponent<TagTeamRanking_UI>();
    rank.m_RankText = node.Find<Label>("rank");
    rank.m_TeamNameText = node.Find<Label>("name");
    rank.m_WinCountText = node.Find<Label>("wins");
    rank.m_PlayerMark = node.Find("playerMark");
    screen.m_RankUIList.emplace_back(rank);
  }
}

// Hands the screen every node and label it works with. A new field of this kind has to be filled
// here, and its name has to match the layout's.
void FindParts(TagTeamScreen_UI& screen) {
  screen.m_ScreenGroup = screen.Find("screenGroup");
  screen.m_MainScreenGroup = screen.Find("mainScreen");
  screen.m_NoTeamBtnGroup = screen.Find("noTeamButtons");
  screen.m_HaveTeamBtnGroup = screen.Find("haveTeamButtons");
  screen.m_PendingCreatorBtnGroup = screen.Find("pendingCreatorButtons");
  screen.m_PendingJoinerBtnGroup = screen.Find("pendingJoinerButtons");
  screen.m_TeamNameGroup = screen.Find("teamNameGroup");
  screen.m_CreateTeamNameScreen = screen.Find("createName");
  screen.m_FindTeamScreenGroup = screen.Find("findScreen");
  screen.m_CreatorStatusScreenGroup = screen.Find("creatorStatus");
  screen.m_JoinerStatusScreenGroup = screen.Find("joinerStatus");
  screen.m_TagTeamStatScreenGroup = screen.Find("teamStats");
  screen.m_LeaveTeamScreenGroup = screen.Find("leavePrompt");
  screen.m_CollectPrizeScreen = screen.Find("collectPrize");
  screen.m_RankingListGroup = screen.Find("rankingList");
  screen.m_EmptyFindNote = screen.Find("emptyFind");
  screen.m_PlayerNameText = screen.Find<Label>("playerName");
  screen.m_TagPartnerNameText = screen.Find<Label>("partnerName");
  screen.m_TeamNameGroupText = screen.Find<Label>("teamName");
  screen.m_FindTeamPageText = screen.Find<Label>("findScreen/page");
  screen.m_Stat_PlayerNameText = screen.Find<Label>("statPlayerName");
  screen.m_Stat_TagPartnerPlayerNameText = screen.Find<Label>("statPartnerName");
  screen.m_Stat_TeamNameText = screen.Find<Label>("statTeamName");
  screen.m_CreateNameText = screen.Find<Label>("typedName");
  screen.m_TimerText = screen.Find<Label>("timer");
  screen.m_PlayerRankingText = screen.Find<Label>("playerRank");
  screen.m_RewardRankText = screen.Find<Label>("rewardRank");
  // The position in this list is the index in m_PrizeTexts: coins take 0 to 2, gems 3 to 5 and
  // honor 6, so "prizeGem1" lands in m_PrizeTexts[3]. Reordering the names would put amounts under
  // the wrong prizes.
  const char* prizes[] = {"prizeCoin1", "prizeCoin2", "prizeCoin3", "prizeGem1",
                          "prizeGem2",  "prizeGem3",  "prizeHonor"};
  // The bound is the size of m_PrizeTexts, not of the names, so the list above needs at least one
  // name for each text.
  for (std::size_t i = 0; i < screen.m_PrizeTexts.size(); ++i) screen.m_PrizeTexts[i] = screen.Find<Label>(prizes[i]);
}

void BindButtons(TagTeamScreen_UI& screen) {
  Bind(screen, "mainScreen/back", &TagTeamScreen_UI::CloseScreen);
  Bind(screen, "create", &TagTeamScreen_UI::OnPressCreateTeamButton);
  Bind(screen, "createName/close", &TagTeamScreen_UI::OnCloseCreateTeamNameScreen);
  Bind(screen, "createName/nameBox", &TagTeamScreen_UI::OnEditCreateNameButtonPress);
  Bind(screen, "createName/confirm", &TagTeamScreen_UI::OnPressConfirmCreateTeamButton);
  Bind(screen, "noTeamButtons/find", &TagTeamScreen_UI::OnPressFindTeamButton);
  // The same search as the button for players without a team, reached from a second place.
  Bind(screen, "findMore", &TagTeamScreen_UI::OnPressFindTeamButton);
  Bind(screen, "findScreen/next", &TagTeamScreen_UI::OnPressFindTeamNextButton);
  Bind(screen, "findScreen/previous", &TagTeamScreen_UI::OnPressFindTeamPreviousButton);
  Bind(screen, "findScreen/close", &TagTeamScreen_UI::OnCloseFindTeamScreen);
  // Both this button and "applied" call one handler without saying which was pressed, so the
  // handler has to choose between the creator's and the joiner's view from the team's state.
  Bind(screen, "applicants", &TagTeamScreen_UI::OnOpenPendingTeamStatusButton);
  Bind(screen, "applied", &TagTeamScreen_UI::OnOpenPendingTeamStatusButton);
  Bind(screen, "creatorStatus/close", &TagTeamScreen_UI::OnCloseCreatorStatusScreenButton);
  Bind(screen, "cancelTeam", &TagTeamScreen_UI::OnCreatorCancelTeamButton);
  Bind(screen, "joinerStatus/confirm", &TagTeamScreen_UI::OnCloseJoinerStatusScreenButton);
  Bind(screen, "stats", &TagTeamScreen_UI::OnPressTeamStatButton);
  Bind(screen, "teamStats/close", &TagTeamScreen_UI::OnPressCloseTagTeamStatButton);
  Bind(screen, "haveTeamButtons/leave", &TagTeamScreen_UI::OnPressLeaveTeamButton);
  Bind(screen, "leavePrompt/confirm", &TagTeamScreen_UI::OnPressConfirmLeaveTeamButton);
  Bind(screen, "leavePrompt/cancel", &TagTeamScreen_UI::OnPressCloseLeaveTeamButton);
  Bind(screen, "rename", &TagTeamScreen_UI::OnEditNameButtonPress);
  Bind(screen, "collectPrize/confirm", &TagTeamScreen_UI::CollectPrizes);
  Bind(screen, "ranking", &TagTeamScreen_UI::OnPressRankingButton);
  Bind(screen, "mainScreen/fight", &TagTeamScreen_UI::OpenLevelName);
}

}  // namespace

// Fills the screen's parts, rows and buttons first and links it to the menu's button last, so a
// press can only reach a screen that is fully set up. The base menu and the base robot must
// already be in start.
void AddTagTeam(StartLevel& start) {
  auto& screen = Layout::Load<TagTeamScreen_UI>(start.root, "modes/tagteam/TagTeamScreen");
  FindParts(screen);
  AddRows(screen);
  BindButtons(screen);
  // The index and the level name both come from the same fight type; change them together.
  screen.m_CurrentScreenIndex = FightType::kTagTeam;
  screen.m_LevelName = FightTypes::Of(FightType::kTagTeam).level;

  // The partner stands beside the player's robot, on the same turntable.
  MainMenuMasterUI& menu = *start.base.menu;
  // The lambdas refer to the menu object itself and not to the local name, so they stay valid
  // after this function returns, for as long as the menu lives.
  screen.m_HideMenu = [&menu] { menu.CloseScreen(); };
  screen.m_ShowMenu = [&menu] { menu.OpenScreen(); };
  screen.m_RobotDisplay = start.base.robot.root;
  // A robot's root may have no parent. The partner then goes straight under the level's root,
  // which still gives it a place in the scene.
  GameObject& stand = start.base.robot.root->Parent() ? *start.base.robot.root->Parent() : start.root;
  const RobotModel partner = BuildDisplayRobot(stand);
  // The root, rig and weapon display must come from the same model, or the screen would dress one
  // robot and show another.
  screen.m_RobotDisplay2 = partner.root;
  screen.m_RobotRigSetupTag = partner.rig;
  screen.m_RobotWeaponSetupTag = partner.weaponDisplay;
  // Hidden from the start, since the turntable shows the player's robot alone until there is a
  // partner to show. Hiding the root hides the whole model.
  partner.root->SetActive(false);

  start.base.menu->Offer("tagTeam").OnClick(&screen, &TagTeamScreen_UI::OpenScreen);
}

}  // namespace clank
