/*
 * Takes the player from no team, through waiting as creator or joiner, to a formed pair, and runs
 * the timed ranking round with its prizes. The membership is held by PlayFabLogin, the team's name
 * and group by CPlayerData; button handlers change them, send the server calls and redraw through
 * EvaluateMainScreenOpen. Answers come back as events: player tags give the membership, and shared
 * group data then forms, keeps or ends the team. The ranking is one sorted list of the player's
 * record and the house teams, in which m_PlayerIndexInArray has to point at the player's entry
 * before each update.
 */
#include "modes/tagteam/TagTeamScreen_UI.h"

#include <algorithm>
#include <cmath>

#include "backend/account/Account.h"
#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "backend/login/PlayFabLogin.h"
#include "battle/rig/BuildRobotDisplayMesh.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/InputEvents.h"
#include "core/events/LeagueEvents.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/parts/PartTables.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "frontend/input/TouchKeyboardManager.h"
#include "frontend/sound/SoundManager.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/RobotDownload.h"
#include "social/friends/PlayFabFriendGroup.h"

namespace clank {
namespace {

using Membership = ETagTeamMembership;
using Group = PlayFabFriendGroup;

constexpr float kDisplayOffsetX = 1.2f;

// The level may leave a part unset. Show and SetText skip a missing one, so their callers need no
// check.
void Show(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// A reference into the login's state, so that SetTagTeamMembership can write through it.
Membership& Held() {
  return PlayFabLogin::m_TagTeamMembership;
}

void SetTagTeamMembership(Membership membership) {
  // Indexed by the enum's value, so the names must stand in the order of ETagTeamMembership.
  static constexpr const char* kNames[] = {"None", "Creator", "Joiner", "PendingCreator", "PendingJoiner"};
  Held() = membership;
  NimbusAnalytic::DebugPrint(kNames[static_cast<int>(membership)]);
}

const std::string& OwnID() {
  return Session::m_PlayerPlayFabID;
}

void AddTag(const std::string& tag) {
  Group::AddPlayerTagServerCall(OwnID(), tag);
}

void RemoveTag(const std::string& tag) {
  Group::RemovePlayerTagServerCall(OwnID(), tag);
}

// The name is held twice, once as the team's name and once in the ranking record. Both are written
// here so that they stay equal.
void SetTeamName(const std::string& name) {
  CPlayerData::SetTagTeamName(name);
  CPlayerData::m_TagTeamData.name = name;
}

// Counts bytes and not letters: in UTF-8 an accented letter counts as two.
bool IsLongEnough(const std::string& name) {
  return static_cast<int>(name.size()) >= TagTeamScreen_UI::kMinNameLength;
}

// A key that is absent reads as an empty text, the same as one stored empty. The caller takes both
// as a place not yet filled.
std::string TextOf(const protocol::GetSharedGroupDataResult& group, const std::string& key) {
  const auto found = group.Data.find(key);
  return found == group.Data.end() ? std::string() : found->second.Value;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::ranges::find(list, value) != list.end();
}

void Erase(std::vector<std::string>& list, const std::string& value) {
  std::erase(list, value);
}

// Tells whether the id was listed, which lets a caller send its follow-up once and not for a
// repeated answer.
bool EraseFirst(std::vector<PlayFabNameID>& list, const std::string& id) {
  const auto found = std::ranges::find(list, id, &PlayFabNameID::playfabID);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

// Rows

void FindTagTeamInfo_UI::Init(const std::string& PlayfabGroupID, const std::string& TeamName,
                              TagTeamScreen_UI& screen) {
  m_PlayfabGroupID = PlayfabGroupID;
  m_TeamName = TeamName;
  m_Screen = &screen;
  Node().SetActive(true);
  SetText(m_NameText, TeamName);
  const bool isPending = Contains(CPlayerData::m_JoinedTeamIdList, PlayfabGroupID);
  // A group already applied to is fetched again when its row is drawn. The answer shows whether
  // the application still stands, has been accepted or was dropped.
  if (isPending) Group::GetSharedGroupData(PlayfabGroupID);
  ShowPending(isPending);
}

void FindTagTeamInfo_UI::ShowPending(bool isPending) {
  Show(m_JoinButton, !isPending);
  Show(m_CancelButton, isPending);
}

void FindTagTeamInfo_UI::OnPressJoinTeam() {
  if (!m_Screen) return;
  // The player is added to the group before the screen's handler writes his data to it.
  Group::AddSharedGroupMembersServer(m_PlayfabGroupID, OwnID());
  m_Screen->OnPressJoinTeam(m_PlayfabGroupID);
  ShowPending(true);
}

void FindTagTeamInfo_UI::OnPressCancelTeam() {
  if (!m_Screen) return;
  Group::RemoveSharedGroupMembersServer(m_PlayfabGroupID, OwnID());
  // The screen's handler changes the membership only when this was the last application still
  // listed.
  m_Screen->OnPressCancelTeam(m_PlayfabGroupID);
  ShowPending(false);
}

void CreatorJoinerInfo_UI::Init(const PlayFabNameID& member, TagTeamScreen_UI& screen) {
  m_PlayfabID = member.playfabID;
  m_PlayerName = member.playerName;
  m_Screen = &screen;
  Node().SetActive(true);
  SetText(m_NameText, member.playerName);
}

void CreatorJoinerInfo_UI::OnPressAccept() {
  if (m_Screen) m_Screen->OnPressCreatorAcceptMember(m_PlayfabID);
}

void CreatorJoinerInfo_UI::OnPressDecline() {
  if (m_Screen) m_Screen->OnPressCreatorDeclineMember(m_PlayfabID);
}

void TagTeamRanking_UI::UpdateTagTeamDataUI(const TagTeamData& record) {
  SetText(m_WinCountText, std::to_string(record.winCount));
  SetText(m_TeamNameText, record.name);
  Show(m_PlayerMark, record.isPlayer);
}

void TagTeamRanking_UI::SetRankNumber(int index) {
  SetText(m_RankText, std::to_string(index));
}

// Pure parts

std::array<TagTeamData, 9> TagTeamScreen_UI::FakeTeams(double timePassed) {
  // One step for each full 1800 seconds, held between 0 and 5: 4000 seconds give 2, and from 9000
  // on it stays at 5.
  const int a = std::clamp(static_cast<int>(static_cast<long long>(timePassed) / 1800), 0, 5);
  const float steps = static_cast<float>(a);
  // Products in single precision: 1.2 times 5 is 6 and not a shade above it.
  const auto up = [](float product) { return static_cast<int>(std::ceil(product)); };
  const auto team = [](const char* name, int wins) { return TagTeamData{name, wins, false}; };
  // With a at 2 the wins are 9, 7, 6, 4, 3, 1, 1, 1, 1; Night Stalkers for instance get 1.5 * 2 +
  // 4 = 7. The names go into the list untranslated, and DisplayTagTeamDataUI translates them when
  // it shows them.
  return {team(Term("Silver Raven"), 2 * a + 5),           team(Term("Night Stalkers"), up(1.5f * steps) + 4),
          team(Term("The Vipers"), up(1.2f * steps) + 3),  team(Term("Black Warthog"), a + 2),
          team(Term("Rude Eagles"), up(0.8f * steps) + 1), team(Term("Fire Mamba Squad"), up(0.45f * steps)),
          team(Term("Brass Coyotes"), up(0.3f * steps)),   team(Term("The Void"), up(0.2f * steps)),
          team(Term("Wild Ones"), up(0.15f * steps))};
}

// Three brackets: first place, second and third, and everything from fourth down. Only the first
// gets the Super crate.
TagTeamScreen_UI::Prize TagTeamScreen_UI::PrizeFor(int rank) const {
  if (rank <= 1) return {ECrateType::Super, m_PrizeCoin1, m_PrizeGem1};
  if (rank <= 3) return {ECrateType::Normal, m_PrizeCoin2, m_PrizeGem2};
  return {ECrateType::Normal, m_PrizeCoin3, m_PrizeGem3};
}

// For 93784 seconds: 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds. Minutes and
// seconds are padded to two digits, days and hours are not. A fraction of a second is cut off.
std::string TagTeamScreen_UI::TimerText(float left) {
  const int whole = static_cast<int>(left);
  const int minutes = whole / 60 % 60;
  const int hours = whole / 3600 % 24;
  const int days = whole / 86400;
  const int seconds = static_cast<int>(std::fmod(left, 60.0f));
  const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return Localization::Format("%1d %2h %3m %4s",
                              {std::to_string(days), std::to_string(hours), two(minutes), two(seconds)});
}

// Tags come with a dotted prefix, so only the part after the last dot is compared:
// "a.b.TagTeamJoiner" counts as TagTeamJoiner. When several match, the last one in the list wins.
// Unknown tags, or none at all, leave the membership that was held.
ETagTeamMembership TagTeamScreen_UI::MembershipOfTags(const std::vector<std::string>& tags, ETagTeamMembership held) {
  for (const std::string& tag : tags) {
    const std::size_t dot = tag.rfind('.');
    const std::string name = dot == std::string::npos ? tag : tag.substr(dot + 1);
    if (name.empty()) held = Membership::None;
    if (name == "TagTeamCreatorPending") held = Membership::PendingCreator;
    if (name == "TagTeamJoinerPending") held = Membership::PendingJoiner;
    if (name == "TagTeamCreator") held = Membership::Creator;
    if (name == "TagTeamJoiner") held = Membership::Joiner;
  }
  return held;
}

// Life

void TagTeamScreen_UI::Awake() {
  ListenWhileEnabled(&TagTeamScreen_UI::CPlayer_OnGetPlayerTagsSuccess);
  ListenWhileEnabled(&TagTeamScreen_UI::CFab_OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&TagTeamScreen_UI::CPlayer_OnGetSharedGroupDataSuccess);
  ListenWhileEnabled(&TagTeamScreen_UI::CFab_OnCreateSharedGroupSuccess);
  ListenWhileEnabled(&TagTeamScreen_UI::CFab_OnCreatorAcceptJoinerResult);
  ListenWhileEnabled(&TagTeamScreen_UI::CFab_OnGetPlayerProfileSuccess);
  ListenWhileEnabled(&TagTeamScreen_UI::CFab_OnFinishUpdateTagRobotData);
  ListenWhileEnabled(&TagTeamScreen_UI::CPlayer_OnWaitForKeyboardInput);
}

void TagTeamScreen_UI::Update() {
  // The round is looked at only while the screen is open. One that runs out in the meantime is
  // settled at the next opening.
  if (m_IsScreenOpen) EvaluateTimeLeft();
}

void TagTeamScreen_UI::OnDestroy() {
  // A keyboard still open for this screen would otherwise send its text to a screen that is gone.
  if (m_KeyboardFor != EKeyboardFor::None) TouchKeyboardManager::CancelInput();
}

// The group's id is built from its creator's id, so others can work it out from the creator list
// alone. OnPressJoinTeam takes it apart again.
std::string TagTeamScreen_UI::OwnGroup() const {
  return kGroupPrefix + OwnID();
}

void TagTeamScreen_UI::CPlayer_OnGetPlayerTagsSuccess(const CFabEvent_GetPlayerTagsSuccess& event) {
  if (event.m_PlayfabID != OwnID()) return;
  // The membership has to be set before the fetch below is repeated, because
  // EvaluateGetSharedGroupData chooses the group by it.
  SetTagTeamMembership(MembershipOfTags(event.m_Result.Tags, Held()));
  m_HaveTags = true;
  // The data can be in before the tags, and then the one fetch went out as no team at all.
  if (std::exchange(m_FetchedBeforeTags, false)) {
    m_CanGetSharedGrpData = true;
    EvaluateGetSharedGroupData();
  }
  if (m_IsScreenOpen) EvaluateMainScreenOpen();
}

void TagTeamScreen_UI::CFab_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  EvaluateGetSharedGroupData();
}

void TagTeamScreen_UI::EvaluateGetSharedGroupData() {
  // Several places call this, but one arming is good for one fetch. Until m_CanGetSharedGrpData is
  // set again, further calls do nothing.
  if (!std::exchange(m_CanGetSharedGrpData, false)) return;
  if (!m_HaveTags) m_FetchedBeforeTags = true;
  // A formed team is found under the stored group id. A waiting creator asks for his own group,
  // and a waiting joiner for each group he has applied to, which brings one answer event per
  // group.
  switch (Held()) {
    case Membership::Creator:
    case Membership::Joiner:
      if (!CPlayerData::m_TagGroupID.empty()) Group::GetSharedGroupData(CPlayerData::m_TagGroupID);
      break;
    case Membership::PendingCreator:
      Group::GetSharedGroupData(OwnGroup());
      break;
    case Membership::PendingJoiner:
      for (const std::string& group : CPlayerData::m_JoinedTeamIdList) Group::GetSharedGroupData(group);
      break;
    case Membership::None:
      break;
  }
}

// Compares the group with the membership held. It takes over the ids and the name first, then
// promotes a waiting player, loads the partner or gives up a team that has ended, and last
// rebuilds the list of the other members. With several applications it runs once for each answer.
void TagTeamScreen_UI::CPlayer_OnGetSharedGroupDataSuccess(const CFabEvent_GetSharedGroupDataSuccess& event) {
  const protocol::GetSharedGroupDataResult& group = event.m_Result;
  m_PartnerID = TextOf(group, "PartnerID");
  m_CreatorID = TextOf(group, "CreatorID");
  // A formed team of two others is no business of this player's, and its name is not his team's.
  const bool isFormed = Group::IsOwnFormedTeam(group, OwnID());
  // Both places must be filled for this. A group with a creator and no partner is still open, and
  // its name is taken over.
  const bool isStrangers = !m_CreatorID.empty() && !m_PartnerID.empty() && !isFormed;
  if (!group.Data.contains("TagTeamName")) {
    CPlayerData::m_TagTeamData.name.clear();
  } else if (!isStrangers) {
    SetTeamName(TextOf(group, "TagTeamName"));
  }

  if (isFormed) {
    // The creator has accepted this player. The tags on the server are changed along with the
    // local state, so that the next sign-in starts as Joiner. The other applications are dropped
    // while m_JoinedTeamIdList still holds them, and the list is emptied only afterwards.
    if (Held() == Membership::PendingJoiner) {
      SetTagTeamMembership(Membership::Joiner);
      RemoveTag("TagTeamJoinerPending");
      AddTag("TagTeamJoiner");
      Group::RemoveAllJoinedTagTeamGroup(event.m_GroupID);
      CPlayerData::m_TagGroupID = event.m_GroupID;
      CPlayerData::m_JoinedTeamIdList.clear();
      EvaluateMainScreenOpen();
    } else if (Held() == Membership::PendingCreator) {
      SetTagTeamMembership(Membership::Creator);
      RemoveTag("TagTeamCreatorPending");
      AddTag("TagTeamCreator");
      CPlayerData::m_TagGroupID = event.m_GroupID;
      EvaluateMainScreenOpen();
    }
    // A separate test and not part of the chain above, so that a player promoted just now loads
    // his partner too. Each side reads the machine index the other has stored, and sets it before
    // the download starts.
    if (Held() == Membership::Creator) {
      RobotDownload::m_TagPartnerMachineIndex = Group::MachineIndexOf(group, "JoinerMachineIndex");
      RobotDownload::UpdateTagTeamPartnerRobotData(m_PartnerID);
    } else if (Held() == Membership::Joiner) {
      RobotDownload::m_TagPartnerMachineIndex = Group::MachineIndexOf(group, "CreatorMachineIndex");
      RobotDownload::UpdateTagTeamPartnerRobotData(m_CreatorID);
    }
  } else {
    switch (Held()) {
      case Membership::PendingJoiner:
        // No longer being a member means that the application was turned down. With two
        // applications and one refusal the player stays PendingJoiner; only when the list is empty
        // does he go back to None.
        if (!Contains(group.Members, OwnID())) {
          Erase(CPlayerData::m_JoinedTeamIdList, event.m_GroupID);
          if (CPlayerData::m_JoinedTeamIdList.empty()) {
            SetTagTeamMembership(Membership::None);
            RemoveTag("TagTeamJoinerPending");
            EvaluateMainScreenOpen();
          }
        }
        break;
      case Membership::Creator:
      case Membership::Joiner:
        // Only the team's own group can end it; any other that answers is somebody else's.
        if (event.m_GroupID == CPlayerData::m_TagGroupID) ResetToNoTeam();
        break;
      default:
        break;
    }
  }

  // Rebuilt from each answer, with blank names until the profiles arrive. For the creator of a
  // formed team the partner ends up in this list, and leaving the team counts on that to remove
  // him from the group.
  m_PendingJoinersIDList.clear();
  for (const std::string& member : group.Members) {
    if (member == OwnID()) continue;
    m_PendingJoinersIDList.push_back({member, {}});
    Account::PF_GetPlayerProfile(member);
  }
}

void TagTeamScreen_UI::CFab_OnGetPlayerProfileSuccess(const CFabEvent_GetPlayerProfileSuccess& event) {
  // Profiles can arrive in any order, and also for players who are not listed, so the id decides
  // where the name goes.
  const auto found =
      std::ranges::find(m_PendingJoinersIDList, event.m_PlayerProfile.PlayerId, &PlayFabNameID::playfabID);
  if (found != m_PendingJoinersIDList.end()) found->playerName = event.m_PlayerProfile.DisplayName;
}

// The main screen

void TagTeamScreen_UI::OpenScreen() {
  SoundManager::PlayAudio("SFX_UIChime4");
  Show(m_ScreenGroup, true);
  Show(m_MainScreenGroup, true);
  if (m_HideMenu) m_HideMenu();
  // The ranking starts with the player's own record, and the house teams as the round stands at the first look.
  if (!std::exchange(m_HasHouseTeams, true)) {
    m_TagTeamDataList = {CPlayerData::m_TagTeamData};
    // The index has to match the player's place in the new list. Otherwise the first
    // UpdatePlayerTagTeamDataName would erase a house team and leave the player in twice.
    m_PlayerIndexInArray = 0;
    AddFakeTeamNameData();
  }
  // Set before the redraw, which stops early while the screen counts as closed.
  m_IsScreenOpen = true;
  EvaluateMainScreenOpen();
  RefreshPrizeText();
  // Comes after the redraw, because a round that is over opens the prize screen with the rank the
  // redraw has just worked out.
  EvaluateTimeLeft();
}

void TagTeamScreen_UI::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_IsScreenOpen = false;
  EvaluateGetSharedGroupData();
  Show(m_MainScreenGroup, false);
  if (m_RobotDisplay) {
    // Back to the middle, where the robot stands alone; height and depth are kept.
    const Vec3 at = m_RobotDisplay->LocalPosition();
    m_RobotDisplay->SetLocalPosition({0, at.y, at.z});
  }
  Show(m_RobotDisplay2, false);
  Show(m_RankingListGroup, false);
  Show(m_ScreenGroup, false);
  if (m_ShowMenu) m_ShowMenu();
}

// Hides the groups of all memberships and then shows those of the present one, so nothing stays
// over from an earlier state. While the screen is closed it stops after the hiding, which lets the
// event handlers call it at any time.
void TagTeamScreen_UI::EvaluateMainScreenOpen() {
  for (const auto& group : {m_PendingCreatorBtnGroup, m_PendingJoinerBtnGroup, m_RobotDisplay2, m_NoTeamBtnGroup,
                            m_HaveTeamBtnGroup, m_TeamNameGroup}) {
    Show(group, false);
  }
  Show(m_TagPartnerNameText ? m_TagPartnerNameText->Node() : Ref<GameObject>{}, false);
  if (!m_IsScreenOpen) return;

  SetText(m_PlayerNameText, CPlayerData::m_RobotName);
  if (m_RobotDisplay) {
    const Vec3 at = m_RobotDisplay->LocalPosition();
    // The player's robot moves 1.2 to the left and the partner's 1.2 to the right, at the same
    // height, depth and rotation.
    m_RobotDisplay->SetLocalPosition({-kDisplayOffsetX, at.y, at.z});
    if (m_RobotDisplay2) {
      m_RobotDisplay2->SetLocalPosition({kDisplayOffsetX, at.y, at.z});
      m_RobotDisplay2->SetLocalRotation(m_RobotDisplay->LocalRotation());
    }
  }
  SetText(m_TeamNameGroupText, CPlayerData::m_TagTeamName);
  // Copied before the update below, which puts this record into the ranking and shows it.
  CPlayerData::m_TagTeamData.name = CPlayerData::m_TagTeamName;
  UpdatePlayerTagTeamDataName();

  switch (Held()) {
    case Membership::Creator:
    case Membership::Joiner:
      // Until the partner's data is in, his robot stays hidden; CFab_OnFinishUpdateTagRobotData
      // shows it when the download ends.
      if (RobotDownload::m_FinishUpdateTagRobotData) {
        Show(m_RobotDisplay2, true);
        UpdateTagTeamRobotDisplay();
      }
      Show(m_TagPartnerNameText ? m_TagPartnerNameText->Node() : Ref<GameObject>{}, true);
      Show(m_HaveTeamBtnGroup, true);
      Show(m_TeamNameGroup, true);
      break;
    case Membership::PendingCreator:
      Show(m_PendingCreatorBtnGroup, true);
      Show(m_TeamNameGroup, true);
      break;
    case Membership::PendingJoiner:
      Show(m_PendingJoinerBtnGroup, true);
      break;
    case Membership::None:
      Show(m_NoTeamBtnGroup, true);
      break;
  }
}

void TagTeamScreen_UI::CFab_OnFinishUpdateTagRobotData(const CFabEvent_FinishUpdateTagRobotData& /*event*/) {
  // Nothing is lost here: the next opening finds m_FinishUpdateTagRobotData set and draws the
  // robot then.
  if (!m_IsScreenOpen) return;
  if (Held() == Membership::Creator || Held() == Membership::Joiner) Show(m_RobotDisplay2, true);
  UpdateTagTeamRobotDisplay();
}

void TagTeamScreen_UI::UpdateTagTeamRobotDisplay() {
  const CustomMachineData& record = OpponentRecords::m_TagTeamPartnerMachineData;
  // An ENMax of 0 is taken to mean that no partner record is loaded, and the display keeps what it
  // had.
  if (record.ENMax == 0) return;
  SetText(m_TagPartnerNameText, record.m_Name);
  if (m_RobotRigSetupTag) {
    RobotRigSetup& rig = *m_RobotRigSetupTag;
    rig.SetColor(record);
    rig.SwapCore(record.core);
    rig.SwapHead(record.head);
    rig.SwapArm(record.arm);
    // record.leg is used directly as an index into the leg table, so it must be a valid leg.
    rig.SwapLeg(record.leg, PartTables::m_LegData[record.leg].m_LegTypeIndex);
  }
  if (m_RobotWeaponSetupTag) {
    BuildRobotDisplayMesh& weapons = *m_RobotWeaponSetupTag;
    weapons.DisplayLWeapon(record.LWeapon);
    weapons.DisplayRWeapon(record.RWeapon);
    weapons.DisplayLShoulderWeapon(record.LShoulderWeapon);
    weapons.DisplayRShoulderWeapon(record.RShoulderWeapon);
  }
}

// Making a team

void TagTeamScreen_UI::OnPressCreateTeamButton() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Show(m_CreateTeamNameScreen, true);
  // A name kept from before is offered again, and can be confirmed without typing.
  if (!CPlayerData::m_TagTeamName.empty()) ShowTypedName(CPlayerData::m_TagTeamName);
}

void TagTeamScreen_UI::ShowTypedName(const std::string& name) {
  if (!m_CreateNameText) return;
  m_CreateNameText->SetText(name);
  m_CreateNameText->Node().SetActive(true);
}

// The screen stays open until a name of sufficient length is stored.
void TagTeamScreen_UI::OnCloseCreateTeamNameScreen() {
  if (!IsLongEnough(CPlayerData::m_TagTeamName)) {
    NimbusAnalytic::DebugPrint("Invalid name");
    return;
  }
  Show(m_CreateTeamNameScreen, false);
}

void TagTeamScreen_UI::OnEditCreateNameButtonPress() {
  // The text arrives later as an event. The purpose is noted only if the keyboard really started,
  // so that the answer can be told apart from one meant for somebody else.
  if (TouchKeyboardManager::StartInput(kMaxNameLength, false, true, Term("Team name"))) {
    m_KeyboardFor = EKeyboardFor::CreateName;
  }
}

void TagTeamScreen_UI::OnPressConfirmCreateTeamButton() {
  if (!IsLongEnough(CPlayerData::m_TagTeamName)) return;
  SoundManager::PlayAudio("SFX_UIChime");
  Show(m_CreateTeamNameScreen, false);
  // The player's applications elsewhere are dropped first, since he now waits as a creator. The
  // name is not sent here, because the group has to exist before data can be written to it.
  Group::RemoveAllJoinedTagTeamGroup("");
  Group::CreateSharedGroup(OwnGroup());
  AddTag("TagTeamCreatorPending");
  SetTagTeamMembership(Membership::PendingCreator);
  PlayFabLogin::PF_AddUserTeamCreatorStatistics(true);
  EvaluateMainScreenOpen();
}

void TagTeamScreen_UI::CFab_OnCreateSharedGroupSuccess(const CFabEvent_CreateSharedGroupSuccess& event) {
  // The earliest moment at which the name can be stored, as the group exists only from this answer
  // on.
  Group::UpdateSharedGroupData(event.m_GroupID, "TagTeamName", CPlayerData::m_TagTeamName);
}

void TagTeamScreen_UI::CPlayer_OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
  // The purpose is taken and cleared in one step, so each start of the keyboard accepts one
  // answer. An empty text uses it up too and leaves the name as it was.
  const EKeyboardFor purpose = std::exchange(m_KeyboardFor, EKeyboardFor::None);
  if (purpose == EKeyboardFor::None || event.m_Text.empty()) return;
  if (purpose == EKeyboardFor::CreateName) {
    if (!IsLongEnough(event.m_Text)) return;
    ShowTypedName(event.m_Text);
    // Kept on this side only; the name goes to the server once the group has been created.
    CPlayerData::SetTagTeamName(event.m_Text);
    return;
  }
  if (!m_TeamNameGroupText) return;
  CEventManager::QueueEvent(CEventUI_RenameTagTeamName{event.m_Text});
  SetText(m_TeamNameGroupText, event.m_Text);
  SetTeamName(event.m_Text);
  UpdatePlayerTagTeamDataName();
  // An open team has no formed group yet: its own group carries the name.
  const std::string group = CPlayerData::m_TagGroupID.empty() ? OwnGroup() : CPlayerData::m_TagGroupID;
  Group::UpdateSharedGroupData(group, "TagTeamName", event.m_Text);
}

void TagTeamScreen_UI::OnEditNameButtonPress() {
  // A joiner may rename the team as well as its creator. Without a team, or while applying to one,
  // there is no name to change.
  if (Held() != Membership::Creator && Held() != Membership::Joiner && Held() != Membership::PendingCreator) return;
  if (TouchKeyboardManager::StartInput(kMaxNameLength, false, true, Term("Team name"))) {
    m_KeyboardFor = EKeyboardFor::Rename;
  }
}

// Finding one

void TagTeamScreen_UI::OnPressFindTeamButton() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Show(m_FindTeamScreenGroup, true);
  m_CurrentFindTeamPageNumber = 1;
  // Draws the list from the last load straight away. The request below only refills the list, and
  // the next page drawn takes the new entries.
  ShowFindPage();
  PlayFabLogin::PF_GetTagTeamCreatorLeaderboard();
}

void TagTeamScreen_UI::ShowFindPage() {
  const int entries = static_cast<int>(PlayFabLogin::m_TagTeamCreatorDataList.size());
  const int perPage = std::max(1, m_MaxPlayerUIDisplayPerPage);
  // Rounds up: 11 entries at 5 a page give 15 / 5 = 3 pages. An empty list still has one page, and
  // there are never more than 10. The lower bound on perPage prevents a division by zero.
  m_MaxFindTeamPageNumber = std::clamp((entries + perPage - 1) / perPage, 1, 10);
  // A freshly loaded list may be shorter than the one the page number was chosen for.
  m_CurrentFindTeamPageNumber = std::clamp(m_CurrentFindTeamPageNumber, 1, m_MaxFindTeamPageNumber);
  SetText(m_FindTeamPageText,
          std::to_string(m_CurrentFindTeamPageNumber) + " / " + std::to_string(m_MaxFindTeamPageNumber));
  EvaluatePendingJoinersListDisplay();
  Show(m_EmptyFindNote, entries == 0);
}

void TagTeamScreen_UI::EvaluatePendingJoinersListDisplay() {
  const auto& creators = PlayFabLogin::m_TagTeamCreatorDataList;
  for (std::size_t i = 0; i < m_FindTagTeamInfoList.size(); ++i) {
    // Pages count from 1 and rows from 0: at 5 a page, row 2 of page 3 shows entry 2 * 5 + 2 = 12.
    // Rows beyond the last entry are hidden.
    const std::size_t entry =
        static_cast<std::size_t>((m_CurrentFindTeamPageNumber - 1) * m_MaxPlayerUIDisplayPerPage) + i;
    if (entry >= creators.size()) {
      m_FindTagTeamInfoList[i]->Node().SetActive(false);
      continue;
    }
    // The row carries the creator's player name in place of a team name, as the leaderboard holds
    // no team names.
    m_FindTagTeamInfoList[i]->Init(kGroupPrefix + creators[entry].playfabID, creators[entry].playerName, *this);
  }
}

void TagTeamScreen_UI::OnPressFindTeamNextButton() {
  // On the last page the number stays where it is, and the page is merely drawn again.
  m_CurrentFindTeamPageNumber = std::min(m_CurrentFindTeamPageNumber + 1, m_MaxFindTeamPageNumber);
  ShowFindPage();
}

void TagTeamScreen_UI::OnPressFindTeamPreviousButton() {
  m_CurrentFindTeamPageNumber = std::max(m_CurrentFindTeamPageNumber - 1, 1);
  ShowFindPage();
}

void TagTeamScreen_UI::OnCloseFindTeamScreen() {
  Show(m_FindTeamScreenGroup, false);
}

void TagTeamScreen_UI::OnPressJoinTeam(const std::string& groupId) {
  SoundManager::PlayAudio("SFX_UIChime");
  Show(m_FindTeamScreenGroup, false);
  const std::size_t split = groupId.find('_');
  // The creator's id is what follows the first underscore: "team_A1" gives "A1". The group prefix
  // must therefore end with its only underscore. An id without one gives an empty creator.
  const std::string creatorID = split == std::string::npos ? std::string() : groupId.substr(split + 1);
  Group::TagTeamJoinerJoinTeam(groupId, creatorID);
  // The player counts as Joiner at once and does not pass through PendingJoiner. His other
  // applications are dropped before the list that holds them is cleared.
  SetTagTeamMembership(Membership::Joiner);
  Group::RemoveAllJoinedTagTeamGroup(groupId);
  CPlayerData::m_TagGroupID = groupId;
  CPlayerData::m_JoinedTeamIdList.clear();
  EvaluateMainScreenOpen();
  // Shared group data is text, so the index is stored as a string. The creator's side reads it
  // back under the same key to know which of the partner's machines to show.
  Group::UpdateSharedGroupData(groupId, "JoinerMachineIndex",
                               std::to_string(CPlayerData::m_CurrentSelectedMachineIndex));
  RobotDownload::UpdateTagTeamPartnerRobotData(creatorID);
}

void TagTeamScreen_UI::OnPressCancelTeam(const std::string& groupId) {
  // A group that is not on the list changes nothing, so cancelling twice cannot end the pending
  // state for other applications.
  if (!Contains(CPlayerData::m_JoinedTeamIdList, groupId)) return;
  Erase(CPlayerData::m_JoinedTeamIdList, groupId);
  if (!CPlayerData::m_JoinedTeamIdList.empty()) return;
  SetTagTeamMembership(Membership::None);
  RemoveTag("TagTeamJoinerPending");
  EvaluateMainScreenOpen();
}

// The applicants

void TagTeamScreen_UI::OnOpenPendingTeamStatusButton() {
  if (Held() == Membership::PendingCreator) {
    Show(m_CreatorStatusScreenGroup, true);
    for (std::size_t i = 0; i < m_CreatorJoinerInfoUIList.size(); ++i) {
      // At most one page of applicants is shown. Rows left over are hidden, because they may still
      // carry an applicant from an earlier opening.
      const bool shown = static_cast<int>(i) < m_MaxPlayerUIDisplayPerPage && i < m_PendingJoinersIDList.size();
      if (shown) {
        m_CreatorJoinerInfoUIList[i]->Init(m_PendingJoinersIDList[i], *this);
      } else {
        m_CreatorJoinerInfoUIList[i]->Node().SetActive(false);
      }
    }
  } else if (Held() == Membership::PendingJoiner) {
    Show(m_JoinerStatusScreenGroup, true);
  }
}

void TagTeamScreen_UI::OnCloseCreatorStatusScreenButton() {
  EvaluateGetSharedGroupData();
  Show(m_CreatorStatusScreenGroup, false);
}

void TagTeamScreen_UI::OnCloseJoinerStatusScreenButton() {
  Show(m_JoinerStatusScreenGroup, false);
}

void TagTeamScreen_UI::OnPressCreatorAcceptMember(const std::string& acceptedID) {
  // Only asks the server. The team is formed when CFab_OnCreatorAcceptJoinerResult brings its
  // verdict, and until then the lists stay as they are.
  Group::TagTeamCreatorAcceptJoiner(OwnGroup(), acceptedID);
}

void TagTeamScreen_UI::CFab_OnCreatorAcceptJoinerResult(const CFabEvent_CreatorAcceptJoinerResult& event) {
  if (!event.m_CanJoin) {
    NimbusAnalytic::DebugPrint("Remove from list" + event.m_JoinerID);
    // The applicant cannot join, so he leaves both the list and the group. If he is no longer
    // listed, no second removal is sent.
    if (EraseFirst(m_PendingJoinersIDList, event.m_JoinerID)) {
      Group::RemoveSharedGroupMembersServer(OwnGroup(), event.m_JoinerID);
    }
    return;
  }
  // The remaining applicants are taken out of the group while the list still names them. The
  // accepted one stays a member.
  for (const PlayFabNameID& other : m_PendingJoinersIDList) {
    if (other.playfabID != event.m_JoinerID) Group::RemoveSharedGroupMembersServer(OwnGroup(), other.playfabID);
  }
  NimbusAnalytic::DebugPrint("Join success");
  CPlayerData::m_TagGroupID = OwnGroup();
  SetTagTeamMembership(Membership::Creator);
  // ResetToNoTeam needs this id later to tell the server whom the player is leaving.
  RobotDownload::m_TagPartnerID = event.m_JoinerID;
  Show(m_CreatorStatusScreenGroup, false);
  CPlayerData::m_JoinedTeamIdList.clear();
  m_PendingJoinersIDList.clear();
  EvaluateMainScreenOpen();
  Group::UpdateSharedGroupData(OwnGroup(), "CreatorMachineIndex",
                               std::to_string(CPlayerData::m_CurrentSelectedMachineIndex));
  RobotDownload::UpdateTagTeamPartnerRobotData(event.m_JoinerID);
  // The team has its two players, so it comes off the list of open teams.
  PlayFabLogin::PF_AddUserTeamCreatorStatistics(false);
}

void TagTeamScreen_UI::OnPressCreatorDeclineMember(const std::string& declinedID) {
  Group::RemoveSharedGroupMembersServer(OwnGroup(), declinedID);
  EraseFirst(m_PendingJoinersIDList, declinedID);
  // Draws the rows again, so that the next applicant moves up into the free place.
  OnOpenPendingTeamStatusButton();
}

void TagTeamScreen_UI::OnCreatorCancelTeamButton() {
  Show(m_CreatorStatusScreenGroup, false);
  // The applicants go first, while the creator is still a member himself, and the list is cleared
  // only after this loop has used it.
  for (const PlayFabNameID& applicant : m_PendingJoinersIDList) {
    Group::RemoveSharedGroupMembersServer(OwnGroup(), applicant.playfabID);
  }
  Group::RemoveSharedGroupMembersServer(OwnGroup(), OwnID());
  RemoveTag("TagTeamCreatorPending");
  SetTagTeamMembership(Membership::None);
  CPlayerData::m_TagGroupID.clear();
  SetTeamName("");
  m_PendingJoinersIDList.clear();
  PlayFabLogin::PF_AddUserTeamCreatorStatistics(false);
  EvaluateMainScreenOpen();
}

// The formed team

void TagTeamScreen_UI::OnPressTeamStatButton() {
  SoundManager::PlayAudio("SFX_UIChime3");
  Show(m_TagTeamStatScreenGroup, true);
  SetText(m_Stat_PlayerNameText, CPlayerData::m_PlayerName);
  // Signed out, there is no partner record to show, and the label keeps its text.
  if (Session::m_HasLogin) SetText(m_Stat_TagPartnerPlayerNameText, OpponentRecords::m_TagPartnerRobotsData.playerName);
  SetText(m_Stat_TeamNameText, CPlayerData::m_TagTeamName);
}

void TagTeamScreen_UI::OnPressCloseTagTeamStatButton() {
  Show(m_TagTeamStatScreenGroup, false);
}

void TagTeamScreen_UI::OnPressLeaveTeamButton() {
  Show(m_LeaveTeamScreenGroup, true);
}

void TagTeamScreen_UI::OnPressCloseLeaveTeamButton() {
  Show(m_LeaveTeamScreenGroup, false);
}

void TagTeamScreen_UI::OnPressConfirmLeaveTeamButton() {
  if (Held() == Membership::Creator || Held() == Membership::Joiner) {
    Show(m_LeaveTeamScreenGroup, false);
    Show(m_TagTeamStatScreenGroup, false);
    // A creator also clears the other members out of the group. A joiner just leaves it.
    if (Held() == Membership::Creator) {
      const std::string group = CPlayerData::m_TagGroupID.empty() ? OwnGroup() : CPlayerData::m_TagGroupID;
      for (const PlayFabNameID& member : m_PendingJoinersIDList) {
        Group::RemoveSharedGroupMembersServer(group, member.playfabID);
      }
      m_PendingJoinersIDList.clear();
    }
    ResetToNoTeam();
  }
  EvaluateMainScreenOpen();
}

// Ends a team for either role, which is why both tags are removed. It runs when the player leaves,
// and also when the team's own group comes back as no longer formed because the other side has
// ended it.
void TagTeamScreen_UI::ResetToNoTeam() {
  // Has to come first, since the partner's id is cleared further down.
  Group::TagTeamLeaveTeam(RobotDownload::m_TagPartnerID);
  RemoveTag("TagTeamCreator");
  RemoveTag("TagTeamJoiner");
  SetTagTeamMembership(Membership::None);
  SetTeamName("");
  CPlayerData::m_TagGroupID.clear();
  RobotDownload::m_TagPartnerID.clear();
  OpponentRecords::m_TagPartnerRobotsData = {};
  OpponentRecords::m_TagTeamPartnerMachineData = {};
  // Without this the next team would show a partner robot before its own data has arrived.
  RobotDownload::m_FinishUpdateTagRobotData = false;
  PlayFabLogin::PF_AddUserTeamCreatorStatistics(false);
  EvaluateMainScreenOpen();
}

// The round

void TagTeamScreen_UI::EvaluateTimeLeft() {
  const float left = static_cast<float>(m_TagTeamWaitTime - CPlayerData::TagTeamTimePassed);
  // The round is over only below zero; at exactly 0 it still counts as running. The passed time
  // stays as it is until the prize is collected, so this branch is taken again on each update.
  if (left < 0) {
    SetText(m_TimerText, TimerText(0));
    m_HasReachedTime = true;
    TimerReached();
    return;
  }
  SetText(m_TimerText, TimerText(left));
}

void TagTeamScreen_UI::TimerReached() {
  if (!m_HasReachedTime) return;
  // With at least one win the round waits for the player to collect. Without any there is nothing
  // to pay, and the next round starts at once.
  if (CPlayerData::m_TagTeamData.winCount > 0) {
    OpenCollectPrizeScreen();
    return;
  }
  CPlayerData::TagTeamTimePassed = 0;
  m_HasReachedTime = false;
  UpdatePlayerTagTeamDataName();
  SetText(m_TimerText, TimerText(static_cast<float>(m_TagTeamWaitTime)));
}

void TagTeamScreen_UI::OpenCollectPrizeScreen() {
  if (m_RewardRankText) m_RewardRankText->SetText(Localization::Format("Rank %1", {std::to_string(m_PlayerRanking)}));
  Show(m_CollectPrizeScreen, true);
}

void TagTeamScreen_UI::CollectPrizes() {
  // Only a round that is over pays, and it pays once.
  if (!m_HasReachedTime || CPlayerData::m_TagTeamData.winCount <= 0) return;
  Show(m_CollectPrizeScreen, false);
  // Taken before the wins are cleared. UpdatePlayerTagTeamDataName sorts again with 0 wins, and
  // m_PlayerRanking would then hold the new, lower place: a winner would be paid as one of the
  // last.
  const int rank = m_PlayerRanking;
  NimbusAnalytic::DebugPrint("Get tag team reward based on rank : " + std::to_string(rank));
  CPlayerData::m_TagTeamData.winCount = 0;
  CPlayerData::m_TagTeamWinAmount = 0;
  // Time and flag go back together; with either one left, the round would count as over again.
  CPlayerData::TagTeamTimePassed = 0;
  m_HasReachedTime = false;
  UpdatePlayerTagTeamDataName();
  CEventManager::QueueEvent(CEventUI_TagTeamMatchesOver{rank});
  SoundManager::PlayAudio("SFX_Collect");
  const Prize prize = PrizeFor(rank);
  CrateBox::GetCrateContent(prize.crate, prize.coins, prize.gems, 1);
  EvaluateTimeLeft();
}

void TagTeamScreen_UI::RefreshPrizeText() {
  // The order has to match that of m_PrizeTexts, coins first, then gems, then honor. There may be
  // no more than seven labels, one for each value here.
  const int values[] = {m_PrizeCoin1, m_PrizeCoin2, m_PrizeCoin3, m_PrizeGem1, m_PrizeGem2, m_PrizeGem3, m_PrizeHonor};
  for (std::size_t i = 0; i < m_PrizeTexts.size(); ++i) SetText(m_PrizeTexts[i], FormatThousands(values[i]));
}

void TagTeamScreen_UI::AddFakeTeamNameData() {
  for (const TagTeamData& team : FakeTeams(CPlayerData::TagTeamTimePassed)) m_TagTeamDataList.push_back(team);
}

void TagTeamScreen_UI::UpdatePlayerTagTeamDataName() {
  // The list holds copies, so a change in the player's record shows up only when his old entry is
  // taken out and a new one put in. The bounds check covers a list that is still empty.
  if (m_PlayerIndexInArray >= 0 && m_PlayerIndexInArray < static_cast<int>(m_TagTeamDataList.size())) {
    m_TagTeamDataList.erase(m_TagTeamDataList.begin() + m_PlayerIndexInArray);
  }
  CPlayerData::m_TagTeamData.isPlayer = true;
  const int at = std::clamp(m_PlayerIndexInArray, 0, static_cast<int>(m_TagTeamDataList.size()));
  m_TagTeamDataList.insert(m_TagTeamDataList.begin() + at, CPlayerData::m_TagTeamData);
  // Ties go to the player's team, so that the order does not change from one look to the next.
  std::ranges::stable_sort(m_TagTeamDataList, [](const TagTeamData& a, const TagTeamData& b) {
    return a.winCount != b.winCount ? a.winCount > b.winCount : a.isPlayer && !b.isPlayer;
  });
  // Also records the player's new index, which the next update needs to erase the right entry.
  DisplayTagTeamDataUI();
}

void TagTeamScreen_UI::DisplayTagTeamDataUI() {
  // Runs through the whole list even when there are fewer rows to show, as the player's place may
  // lie below the last row.
  for (std::size_t i = 0; i < m_TagTeamDataList.size(); ++i) {
    const TagTeamData& record = m_TagTeamDataList[i];
    if (i < m_RankUIList.size()) {
      TagTeamData shown = record;
      if (!record.isPlayer) shown.name = Localization::Translate(record.name);
      if (record.isPlayer && record.name.empty()) shown.name = Localization::Translate("Your team");
      m_RankUIList[i]->UpdateTagTeamDataUI(shown);
    }
    if (record.isPlayer) {
      m_PlayerRanking = static_cast<int>(i) + 1;
      if (m_PlayerRankingText) {
        m_PlayerRankingText->SetText(Localization::Format("Rank %1", {std::to_string(m_PlayerRanking)}));
      }
      m_PlayerIndexInArray = static_cast<int>(i);
    }
  }
}

void TagTeamScreen_UI::OpenLevelName() {
  EvaluateGetSharedGroupData();
  // A robot without a core cannot fight, so the scene stays and an event reports it instead.
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    NimbusAnalytic::DebugPrint("Open no core screen");
    return;
  }
  SoundManager::PlayAudio("SFX_UIChime");
  // Written before the scene change is queued, so that it is already in place when the event is
  // handled.
  GameInstance::m_CurrentSceneIndex = m_CurrentScreenIndex;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{m_LevelName});
}

void TagTeamScreen_UI::OnPressRankingButton() {
  // The same button opens and closes the list.
  if (m_RankingListGroup) m_RankingListGroup->SetActive(!m_RankingListGroup->IsActive());
}

}  // namespace clank
