#include "backend/gateway/PlayFabLogin.h"
#include "battle/menu/MainScreenCamera.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "garage/names/PlayerRenameUI.h"
#include "garage/names/RobotRenameUI.h"
#include "garage/paint/ColorSliderScreen.h"
#include "garage/workshop/Tapping.h"
#include "levels/robots/RobotModel.h"

namespace clank::test {
namespace {

void Rename(const Component& editor, const std::string& name) {
  TapOn(editor, "edit");
  Type(name);
  PressKey(EKey::Enter);
  RunFrames(2);
}

TEST(Paint, ASliderIsStoredOnReleaseInTheChosenTintOfTheCurrentRobot) {
  LaunchVeteran();
  CPlayerData::m_CurrentGameMode = EGameMode::UG;
  CPlayerData::m_CurrentSelectedUGMachineIndex = 1;
  GameObject& camera = Scene::Level().CreateChild("Camera");
  camera.AddComponent<Camera>(30.0f);
  auto& screen = Layout::Load<ColorSliderScreen>(Scene::Level(), "garage/workshop/ColorSliderScreen");
  screen.m_MainCamera = camera.AddComponent<MainScreenCamera>();
  screen.m_UGRobot = BuildDisplayRobot(Scene::Level()).rig;
  screen.OpenScreen();
  RunFrames(1);
  EXPECT_TRUE(GameInstance::m_IsRobotColorDirtyList[4]);

  const RobotTints& stored = CPlayerData::m_UGMachine2;
  const Vec2 pastTheEnd{1900, 500};
  PressAt(screen.Find("red/start")->Position());
  MoveTo(pastTheEnd);
  EXPECT_EQ(TextOf(screen, "red/percent"), "255");
  EXPECT_EQ(screen.Find("red/handle")->Position().x, screen.Find("red/end")->Position().x);
  EXPECT_EQ(stored, RobotTints{});
  ReleaseAt(pastTheEnd);

  TapOn(screen, "paintArm");
  TapOn(screen, "secondary");
  EXPECT_EQ(TextOf(screen, "red/percent"), "0");
  ClickAt(screen.Find("blue/end")->Position());
  RobotTints expected;
  expected.PaintAll({1, 0, 0}, {});
  expected.m_ArmSecondaryColorTint.z = 1;
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(CPlayerData::CurrentTints(), expected);

  TapOn(screen, "resetColor");
  EXPECT_EQ(stored, RobotTints{});
}

TEST(Names, ARobotTakesOnlyItsOwnAnswerAndIsMarkedForUpload) {
  LaunchVeteran();
  const auto& editor =
      Layout::Load(Scene::Level(), "garage/workshop/RobotBar").AddComponent<RobotRenameUI>(EGameMode::UG);
  Deliver(CEventPlayer_WaitForKeyboardInput{"For someone else"});
  Rename(editor, "");
  EXPECT_EQ(CPlayerData::m_UGMachine1.m_Name, "Undertow");

  Rename(editor, "A_b,c 7890123456789012345");
  EXPECT_EQ(CPlayerData::m_UGMachine1.m_Name, "A b c 78901234567890");
  EXPECT_TRUE(GameInstance::m_IsRobotDirtyList[3]);
}

TEST(Names, APilotsNameIsCheckedAndStaysUnlessTheServerAgrees) {
  LaunchVeteran();
  const auto& editor = Layout::Load<PlayerRenameUI>(Scene::Level(), "garage/workshop/PlayerRenameUI");
  Rename(editor, "   ");
  EXPECT_EQ(TextOf(editor, "nameError"), "Name can't be empty");
  Rename(editor, "Öl");
  EXPECT_EQ(TextOf(editor, "nameError"), "Name is too short");
  Rename(editor, "Offline");
  EXPECT_FALSE(Shows(editor, "updating"));

  PlayFabLogin::m_PlayerPlayFabID = "1";
  Rename(editor, "Unanswered");
  RunFrames(2);
  EXPECT_FALSE(Shows(editor, "updating"));
  EXPECT_EQ(TextOf(editor, "pilotName"), "Sprocket");
}

}  // namespace
}  // namespace clank::test
