/*
 * Drives the garage through taps, drags and typed text, then compares the stored profile and the
 * labels on screen. The paint test and the robot name test enter by OpenUndergroundGarage, while
 * the pilot name test loads its editor alone. Both name tests go through Rename, which needs an
 * editor node with an edit button below it.
 */
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/events/InputEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Layout.h"
#include "garage/names/PlayerRenameUI.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

void Rename(const std::string& editor, const std::string& name) {
  Tap(editor + "/edit");
  Type(name);
  PressKey(EKey::Enter);
  RunFrames(2);
}

void OpenUndergroundGarage() {
  OpenMenu("veteran");
  Tap("MainMenu/switchMode");
  RunSeconds(3);
  Tap("UGMainMenu/garage");
}

Vec2 PlaceOf(std::string_view path) {
  return Scene::Level().Find(path)->Position();
}

TEST(Paint, ASliderIsStoredOnReleaseInTheChosenTintOfTheCurrentRobot) {
  OpenUndergroundGarage();
  Tap("UGGarage/robot2");
  Tap("UGGarage/paint");
  EXPECT_TRUE(GameInstance::m_IsRobotColorDirtyList[4]);

  // A reference, so each comparison below reads the live profile and not a snapshot.
  const RobotTints& stored = CPlayerData::m_UGMachine2;
  const Vec2 pastTheEnd{1900, 500};
  PressAt(PlaceOf("red/start"));
  MoveTo(pastTheEnd);
  EXPECT_EQ(TextOf("red/percent"), "255");
  EXPECT_EQ(PlaceOf("red/handle").x, PlaceOf("red/end").x);
  // Dragging moves the handle and the label only; the profile changes on release.
  EXPECT_EQ(stored, RobotTints{});
  ReleaseAt(pastTheEnd);

  Tap("paintArm");
  Tap("ColorSliderScreen/secondary");
  // The secondary tint is still unpainted, so the slider must drop from 255 to 0 when the choice
  // changes.
  EXPECT_EQ(TextOf("red/percent"), "0");
  ClickAt(PlaceOf("blue/end"));
  RobotTints expected;
  // The first drag painted every part's primary tint red. The click on blue came after the arm and
  // its secondary tint were chosen, so it adds to that one field.
  expected.PaintAll({1, 0, 0}, {});
  expected.m_ArmSecondaryColorTint.z = 1;
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(CPlayerData::CurrentTints(), expected);

  Tap("resetColor");
  EXPECT_EQ(stored, RobotTints{});
}

TEST(Names, ARobotTakesOnlyItsOwnAnswerAndIsMarkedForUpload) {
  OpenUndergroundGarage();
  const std::string editor = "UGGarage/robotBar";
  Deliver(CEventPlayer_WaitForKeyboardInput{"For someone else"});
  Rename(editor, "");
  EXPECT_EQ(CPlayerData::m_UGMachine1.m_Name, "Undertow");

  Rename(editor, "A_b,c 7890123456789012345");
  // The underscore and the comma become spaces, and the 25 typed characters are cut to 20.
  EXPECT_EQ(CPlayerData::m_UGMachine1.m_Name, "A b c 78901234567890");
  EXPECT_TRUE(GameInstance::m_IsRobotDirtyList[3]);

  // A robot without a name asks for one, not with the profile's placeholder.
  CPlayerData::m_UGMachine2.m_Name = "";
  Tap(editor + "/robot2");
  EXPECT_EQ(TextOf(editor + "/robotName"), "Name your robot");
}

TEST(Names, APilotsNameIsCheckedAndStaysUnlessTheServerAgrees) {
  StartHost();
  InstallProfile("veteran");
  Launch();
  const std::string editor =
      Layout::Load<PlayerRenameUI>(Scene::Level(), "garage/workshop/PlayerRenameUI").Node().Name();
  Rename(editor, "   ");
  EXPECT_EQ(TextOf("nameError"), "Name can't be empty");
  // Two letters, but three bytes in UTF-8, so counting bytes would give another length.
  Rename(editor, "Öl");
  EXPECT_EQ(TextOf("nameError"), "Name is too short");
  Rename(editor, "Offline");
  EXPECT_FALSE(Shows("updating"));

  // With a player id the rename goes further than offline, yet without an agreeing answer the old
  // name must stay.
  Session::m_PlayerPlayFabID = "1";
  Rename(editor, "Unanswered");
  RunFrames(2);
  EXPECT_FALSE(Shows("updating"));
  EXPECT_EQ(TextOf("pilotName"), "Sprocket");
}

}  // namespace
}  // namespace clank::test
