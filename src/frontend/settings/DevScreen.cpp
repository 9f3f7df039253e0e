/*
 * Builds a popup of link buttons from a table that pairs each button with an address from the
 * settings. The same table answers HasLinks(), which needs no instance. It is put together anew on
 * each call, while the buttons keep the addresses that Awake() found.
 */
#include "frontend/settings/DevScreen.h"

#include <algorithm>
#include <array>

#include "economy/analytics/NimbusAnalytic.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "frontend/widgets/Popups.h"
#include "platform/settings/Settings.h"

namespace clank {
namespace {

struct Link {
  const char* button;
  std::string address;
};

// Every platform other than "Android" reads the IOS keys: the first game is "otherGame1Android"
// there and "otherGame1IOS" elsewhere.
std::array<Link, 4> Links() {
  const std::string store = Settings::Get("platform") == "Android" ? "Android" : "IOS";
  return {{{"fanGroup", Settings::Get("fanGroup")},
           {"fanChat", Settings::Get("fanChat")},
           {"game1", Settings::Get("otherGame1" + store)},
           {"game2", Settings::Get("otherGame2" + store)}}};
}

}  // namespace

bool DevScreen::HasLinks() {
  return std::ranges::any_of(Links(), [](const Link& link) { return !link.address.empty(); });
}

void DevScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  Find<Button>("close")->OnClick(this, &DevScreen::CloseScreen);
  // This button is bound twice, here to the analytics call and in the loop below to its address.
  Find<Button>("fanChat")->OnClick(this, NimbusAnalytic::JoinDiscord);
  for (const Link& link : Links()) {
    Find(link.button)->SetActive(!link.address.empty());
    Find<Button>(link.button)->OnClick(this, Application::OpenUrl, link.address);
  }
}

void DevScreen::OpenScreen() {
  OpenPopup(m_ScreenGroup);
}

void DevScreen::CloseScreen() {
  ClosePopup(m_ScreenGroup);
}

}  // namespace clank
