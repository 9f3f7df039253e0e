/*
 * Works the settings page through its ticks, sliders, languages, links and account actions, and
 * compares what it shows with the state behind it in SoundManager, CPlayerData, Localization and
 * GameInstance. Most tests enter through OpenSettings, which goes by way of the main menu; the
 * deletion test walks a new player there step by step. Because that state is global, a profile or
 * setting has to be in place before the page opens.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/text/Localization.h"
#include "frontend/sound/SoundManager.h"
#include "platform/settings/Settings.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

void OpenSettings(std::string_view profile = "starter") {
  OpenMenu(profile);
  Tap("MainMenu/settings");
}

TEST(SettingsScreen, EachTickFlipsItsOption) {
  OpenSettings();
  // Each name is paired with a way to read the option itself, so the tick's mark is compared with
  // the real state. The fight display is stored as a disabling flag and is therefore negated, and
  // the lights are on when the bright hangar shows and the dark one does not.
  const std::pair<std::string, bool (*)()> options[] = {
      {"music", [] { return SoundManager::MusicVolume() == 1; }},
      {"effects", [] { return SoundManager::SFXVolume() == 1; }},
      {"notifications", [] { return CPlayerData::m_EnablePushNotification; }},
      {"lights", [] { return Shows("BaseHangar/Hangar") && !Shows("DarkHangar"); }},
      {"autoFight", [] { return CPlayerData::m_IsEnableAutoFight; }},
      {"fightDisplay", [] { return !CPlayerData::m_IsDisableFightUI; }}};
  for (const auto& [name, isOn] : options) {
    const std::string tick = "SettingsScreen/" + name;
    // Two presses cover both directions, whatever state the option starts in, and leave it as it
    // was found.
    for (int press = 0; press < 2; ++press) {
      const bool wasOn = isOn();
      EXPECT_EQ(Shows(tick + "/mark"), wasOn) << name;
      Tap(tick);
      EXPECT_NE(isOn(), wasOn) << name;
    }
  }
}

TEST(SettingsScreen, ASliderSetsTheVolumeAndTheTickThenRestoresIt) {
  OpenSettings();
  Tap("musicVolume/track");
  // The tap on the track is expected to set half volume; the effects volume must not move with it.
  EXPECT_NEAR(SoundManager::MusicVolume(), 0.5f, 0.01f);
  EXPECT_EQ(SoundManager::SFXVolume(), 1);
  // The tick counts as on only at full volume, so at one half a tap switches music on, to 100, and
  // not off.
  Tap("SettingsScreen/music");
  EXPECT_EQ(TextOf("musicVolume/percent"), "100");
}

TEST(SettingsScreen, AutoFightSelectsAutomaticControl) {
  OpenSettings();
  // Manual control is chosen first so that there is something for automatic fighting to undo, both
  // in the profile and on the page.
  Tap("manual");
  EXPECT_TRUE(CPlayerData::m_IsManualControlMode && Shows("manual/mark"));
  Tap("autoFight");
  EXPECT_FALSE(CPlayerData::m_IsManualControlMode || Shows("manual/mark"));
}

TEST(SettingsScreen, EveryLanguageHasItsButton) {
  OpenSettings();
  Tap("language");
  std::vector<std::string_view> chosen;
  for (const Ref<GameObject>& button : Scene::Level().Find("languages")->Children()) {
    // The list also has children that are no language buttons; those lack a mark and are passed
    // over.
    if (!button->TryFind("mark")) continue;
    Tap(button->Name());
    EXPECT_TRUE(Shows(button->Name() + "/mark"));
    chosen.push_back(Localization::CurrentLanguageCode());
  }
  // The check runs from the languages to the buttons: a language that no button selected fails,
  // and the code is read after the tap, so a button wired to another language is caught too.
  for (const Language& language : Localization::Languages()) EXPECT_THAT(chosen, testing::Contains(language.code));
}

/// The half of the canvas, which is 1920 wide in tests, that the middle of a shown item lies in.
std::string SideOf(std::string_view path) {
  const std::optional<VisibleElement> element = UiInspector::Inspect(*Scene::Level().Find(path));
  if (!element) return "hidden";
  // A middle at exactly 960 counts as right. A hidden item gives a word that equals neither side,
  // so it fails either expectation.
  return element->bounds.Center().x < 960 ? "left" : "right";
}

TEST(SettingsScreen, ArabicPutsTheHeadersThePursesAndThePilotOnTheOtherSide) {
  OpenSettings();
  Tap("language");
  // English comes second to show that the mirrored page also turns back.
  for (const auto& [language, start, end] :
       {std::tuple{"Arabic", "right", "left"}, std::tuple{"English", "left", "right"}}) {
    Tap(language);
    // A page built before the change follows it.
    EXPECT_EQ(SideOf("SettingsScreen/back"), start) << language;
    EXPECT_EQ(SideOf("SettingsScreen/title"), start) << language;
    EXPECT_EQ(SideOf("SettingsScreen/version"), end) << language;
  }
  Tap("Arabic");
  Tap("languages/close");
  Tap("SettingsScreen/back");
  EXPECT_EQ(SideOf("MainMenu/pilotName"), "right");
  EXPECT_EQ(SideOf("MainMenu/settings"), "right");
  EXPECT_EQ(SideOf("BalanceBar/coins"), "left");
  EXPECT_EQ(SideOf("BalanceBar/gems"), "left");
  // The shop is opened after the change of language, so its headers are checked as well as those
  // already on screen.
  Tap("MainMenu/shop");
  EXPECT_EQ(SideOf("Shop/screenGroup/back"), "right");
  EXPECT_EQ(SideOf("workshopTitle"), "right");
}

TEST(SettingsScreen, OnlyLinksThatAreSetShow) {
  // Only this link is given an address; the fan group has none and so must offer no button.
  Settings::Set("fanChat", "https://chat.example/pilots");
  OpenSettings();
  const auto& urls = OpenedUrls();
  Tap("links");
  EXPECT_FALSE(Shows("fanGroup"));
  Tap("fanChat");
  EXPECT_THAT(urls, testing::ElementsAre("https://chat.example/pilots"));
}

TEST(SettingsScreen, ADeletionCanBeTakenBack) {
  OpenMenu("");
  // A player who skipped the tutorial, so that the menu is open as soon as the name is in.
  CPlayerData::m_TutorialIndex = 17;
  // The name page is confirmed twice: the first press replaces the new profile's placeholder name
  // and keeps the page open, the second accepts the replacement.
  for (const char* step : {"newPlayer", "NamePage/confirm", "NamePage/confirm", "GDPR_Screen/confirm",
                           "MainMenu/settings", "SettingsScreen/delete", "deletePrompt/confirm", "deleted/cancel"}) {
    Tap(step);
  }
  EXPECT_TRUE(CPlayerData::m_IsDeletingAccount);
  // The same button now leads to the prompt for keeping the account, because a deletion is
  // pending.
  for (const char* step : {"SettingsScreen/delete", "keepPrompt/confirm", "kept/confirm"}) Tap(step);
  EXPECT_FALSE(CPlayerData::m_IsDeletingAccount);
}

TEST(SettingsScreen, ResettingStartsAgainWithATestersGemsOnlyForTheirOwnTag) {
  OpenSettings("veteran");
  // Both deliveries carry these same tags and differ only in the player they are for, so the ID
  // alone decides.
  const protocol::GetPlayerTagsResult tags{"", {"title.1.ClaimedBetaTestReward"}};
  Deliver(CFabEvent_GetPlayerTagsSuccess{"SOMEONE ELSE", tags});
  EXPECT_FALSE(GameInstance::m_IsBetaTester);
  Deliver(CFabEvent_GetPlayerTagsSuccess{Session::m_PlayerPlayFabID, tags});

  Tap("SettingsScreen/reset");
  Tap("resetPrompt/confirm");
  RunSeconds(5);
  EXPECT_EQ(TextOf("MainMenu/tier"), "1");
  // The 3,000 gems come with the reset profile, next to a tier that is back at 1.
  EXPECT_EQ(TextOf("BalanceBar/gems"), "3,000");
}

}  // namespace
}  // namespace clank::test
