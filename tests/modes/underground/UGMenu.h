#pragma once

#include "modes/Ladder.h"
#include "modes/opponents/RobotUpload.h"
#include "modes/underground/UndergroundLeague.h"
#include "support/Menu.h"

// The underground menu of the veteran, whose underground is open, on a built-in server with league rivals.

namespace clank::test {

class UGMenu : public Ladder {
 protected:
  void SetUp() override {
    StartHost();
    Ladder::SetUp();
    Join("Opening");  // The season begins with the first request, and the house players join it.
    // The rivals are the tests' own, so that they know whom the league draws.
    EXPECT_NE(Admin({"house-off"}), "House players switched off: 0\n");
  }

  /// A player on the league's board, `wins` fights past the start of a season, with three robots that can fight.
  static std::string AddRival(const std::string& name, int wins = 0) {
    const std::string id = Join(name);
    CallServerFunction("ResetUGLeagueElo");
    for (int i = 0; i < wins; ++i) CallServerFunction("AddUGLeagueElo", {{"ugEloPointAdd", 1}});
    const std::string robot = Robot(name, 1, 10, EGameMode::UG);
    RobotUpload::SetUserReadOnlyUGRobotData({robot, robot, robot}, {});
    Settle();
    return id;
  }

  /// Signs in as the player, `wins` fights into the season, and opens the underground menu.
  static void OpenUndergroundMenu(int wins = 0) {
    Join("Sprocket");
    CallServerFunction("ResetUGLeagueElo");
    for (int i = 0; i < wins; ++i) CallServerFunction("AddUGLeagueElo", {{"ugEloPointAdd", 1}});
    Settle();
    // What a sign-in would fetch of the league.
    UndergroundLeague::GetUGLeagueEloLeaderboardAroundPlayer(UndergroundLeague::kCurrentSeason);
    Settle();
    RegisterLevels();
    Scene::LoadLevel("Start");
    RunFrames(1);
    WaitForCurtain();
    Tap("MainMenu/switchMode");
    RunSeconds(3);
    ASSERT_TRUE(Shows("UGMainMenu/league"));
  }

  static bool IsTappable(std::string_view path) {
    const Ref<GameObject> found = Scene::Level().TryFind(path);
    if (!found || !found->IsActiveInHierarchy()) return false;
    const std::optional<VisibleElement> element = UiInspector::Inspect(*found);
    return element && element->IsTappable();
  }

  /// Opens the crate that the menu shows, and takes what was in it.
  static void OpenCrate() {
    ASSERT_TRUE(RunUntil([] { return IsTappable("ItemGainedUIScreen/openCrate"); }));
    Tap("openCrate");
    Tap("collectAll");
    ASSERT_TRUE(RunUntil([] { return IsTappable("closeArea") || IsTappable("collect"); }));
    Tap(IsTappable("collect") ? "collect" : "closeArea");
    RunFrames(2);
  }

  /// The league screen, once it shows the next opponent.
  static void OpenLeague() {
    Tap("UGMainMenu/league");
    ASSERT_TRUE(Shows("UGLeagueScreen/screenGroup"));
    ASSERT_TRUE(RunUntil([] { return !Shows("UGLeagueScreen/opponentLoading"); }, 20));
  }
};

}  // namespace clank::test
