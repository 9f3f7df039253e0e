// The monkey: seeded random taps, drags and keys over whatever the screens offer, to find crashes and dead ends.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/base/Enum.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

namespace clank::drive {
namespace {

using EType = InputEvent::EType;

// Controls that end the run or leave the game: quitting, updating from the store, mail and web links.
constexpr std::string_view kLeavesTheGame[] = {
    "QuitScreen/confirm",
    "BuildUpdateScreen/screenGroup/confirm",
    "BuildUpdateScreen/report/confirm",
    "deleted/confirm",
    "DevScreen/fanGroup",
    "DevScreen/fanChat",
    "DevScreen/game1",
    "DevScreen/game2",
};

constexpr EKey kOddKeys[] = {EKey::Escape, EKey::Enter, EKey::Space, EKey::Left, EKey::Right, EKey::Up};

// With nothing to tap for this long, the player is stuck.
constexpr double kLongestWithNothing = 60;
// The screens that can be tapped are the same for this long: try each control once to see whether any leads on.
constexpr double kLongestOnOneScreen = 120;
// Away from home this long, the monkey searches for the way back.
constexpr double kLongestAwayFromHome = 240;
// Screens whose controls, tried in turn, lead nowhere in this many taps are a dead end.
constexpr int kMostTriesToLeave = 300;
constexpr double kCanvasWidth = 1920;
constexpr double kCanvasHeight = 1080;

struct Control {
  std::string path;
  Vec2 point;
};

// Every control that a tap would reach now, but those that leave the game.
std::vector<Control> TappableControls() {
  std::set<std::string> leaving;
  for (const std::string_view pattern : kLeavesTheGame) {
    for (const VisibleElement& element : Matches(Word{std::string(pattern)})) leaving.insert(element.path);
  }
  std::vector<Control> controls;
  for (const VisibleElement& element : UiInspector::VisibleElements()) {
    if (element.IsTappable() && !leaving.contains(element.path)) controls.push_back({element.path, *element.tapPoint});
  }
  return controls;
}

// Which screens the controls belong to: the first name of each path.
std::set<std::string> ScreensOf(const std::vector<Control>& controls) {
  std::set<std::string> screens;
  for (const Control& control : controls) screens.insert(control.path.substr(0, control.path.find('/')));
  return screens;
}

std::string PageOf(const std::vector<Control>& controls) {
  std::string page;
  for (const Control& control : controls) page += control.path + '\n';
  return page;
}

std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "nothing" : text;
}

}  // namespace

void Driver::Monkey(Arguments arguments) {
  const double length = ParseDuration(arguments[0].text);
  std::mt19937_64 draws(m_Seed);
  const auto below = [&](std::size_t end) { return static_cast<std::size_t>(draws() % end); };
  const auto between = [&](double low, double high) {
    return low + (high - low) * static_cast<double>(draws() >> 11) / static_cast<double>(1ULL << 53);
  };

  const double end = Time::Now() + length;
  std::set<std::string> screens = ScreensOf(TappableControls());
  double screensSince = Time::Now();
  // Home is the screen that the monkey has spent the most time on, usually the menu.
  std::map<std::string, double> timeOn;
  double lastLook = Time::Now();
  double homeSince = Time::Now();
  // When it has been on the same screens or away from home too long, the monkey searches for a way out: it tries
  // the controls that it comes to, those tried least first. A page is what can be tapped; "" stands for all of them.
  std::optional<std::set<std::string>> searchingFrom;
  std::map<std::string, std::map<std::string, int>> tried;
  int searchTaps = 0;
  std::map<std::string, int> taps;
  const auto fail = [&](const std::string& problem) {
    throw std::runtime_error(fmt::format("the monkey, {:.0f} s in: {}", length - (end - Time::Now()), problem));
  };

  while (Time::Now() < end) {
    if (Application::HasQuit()) fail("the game quit after that; add the control to those the monkey leaves alone");
    for (const std::string& screen : screens) timeOn[screen] += Time::Now() - lastLook;
    lastLook = Time::Now();
    const std::vector<Control> controls = TappableControls();
    if (const std::set<std::string> now = ScreensOf(controls); now != screens) {
      screens = now;
      screensSince = Time::Now();
    }
    const auto home = std::ranges::max_element(timeOn, {}, [](const auto& entry) { return entry.second; });
    const bool isHome = home == timeOn.end() || screens.contains(home->first);
    if (isHome) homeSince = Time::Now();

    const double onOneScreen = Time::Now() - screensSince;
    // An empty set stands for home.
    if (searchingFrom && (searchingFrom->empty() ? isHome : screens != *searchingFrom)) {
      searchingFrom.reset();
      tried.clear();
      searchTaps = 0;
      screensSince = Time::Now();
    } else if (!searchingFrom && Time::Now() - homeSince > kLongestAwayFromHome) {
      searchingFrom = std::set<std::string>{};
    } else if (!searchingFrom && onOneScreen > kLongestOnOneScreen) {
      searchingFrom = screens;
    }

    if (controls.empty()) {
      if (onOneScreen > kLongestWithNothing) fail(fmt::format("nothing could be tapped for {:.0f} s", onOneScreen));
      RunFor(0.5);
      continue;
    }

    if (searchingFrom) {
      if (++searchTaps > kMostTriesToLeave) {
        fail(fmt::format("no way {} from {} in {} taps", searchingFrom->empty() ? "home" : "out", Joined(screens),
                         kMostTriesToLeave));
      }
      // The control tapped least in the search, on this page or anywhere, at random; of several, a random one.
      std::map<std::string, int>& counts = below(2) == 0 ? tried[""] : tried[PageOf(controls)];
      const auto count = [&](const Control& control) { return counts[control.path]; };
      const int fewest = count(*std::ranges::min_element(controls, {}, count));
      std::vector<const Control*> least;
      for (const Control& each : controls) {
        if (count(each) == fewest) least.push_back(&each);
      }
      const Control& control = *least[below(least.size())];
      ++tried[""][control.path];
      ++tried[PageOf(controls)][control.path];
      fmt::print("monkey: search: tap {}\n", control.path);
      Send({.type = EType::PointerDown, .position = control.point});
      Release({});
      RunFor(1);
      continue;
    }

    // Half the time, controls tapped less often so far are likelier, so that a screen full of cards does not hold the
    // monkey; the other half, all are alike, so that a way out that it has often taken stays likely.
    const bool favoursNew = below(2) == 0;
    const auto weight = [&](const Control& control) { return favoursNew ? 1.0 / (1 + taps[control.path]) : 1.0; };
    double total = 0;
    for (const Control& each : controls) total += weight(each);
    double pick = between(0, total);
    const Control* chosen = &controls.back();
    for (const Control& each : controls) {
      pick -= weight(each);
      if (pick <= 0) {
        chosen = &each;
        break;
      }
    }
    const Control& control = *chosen;
    ++taps[control.path];
    const std::size_t action = below(100);
    if (action < 80) {
      fmt::print("monkey: tap {}\n", control.path);
      Send({.type = EType::PointerDown, .position = control.point});
      Release({});
    } else if (action < 92) {
      const Vec2 to(static_cast<float>(std::clamp(control.point.x + between(-600, 600), 0.0, kCanvasWidth)),
                    static_cast<float>(std::clamp(control.point.y + between(-400, 400), 0.0, kCanvasHeight)));
      fmt::print("monkey: drag {} to {:.0f},{:.0f}\n", control.path, to.x, to.y);
      Send({.type = EType::PointerDown, .position = control.point});
      const std::vector<Word> place{Word{fmt::format("{},{}", to.x, to.y)}};
      Move(place);
      Release({});
    } else if (action < 97) {
      const EKey key = kOddKeys[below(std::size(kOddKeys))];
      fmt::print("monkey: key {}\n", EnumName(key));
      Send({.type = EType::KeyDown, .key = key});
      RunFor(between(0, 1));
      Send({.type = EType::KeyUp, .key = key});
    } else {
      fmt::print("monkey: type\n");
      Send({.type = EType::Text, .text = std::string(1 + below(12), static_cast<char>('a' + below(26)))});
    }
    std::fflush(stdout);
    RunFor(between(0.1, 1.5));
  }
}

}  // namespace clank::drive
