/*
 * Feeds touches and keys into the same CGameMode methods, through one table that pairs a button's
 * name with its keys and its handler. Awake hooks the buttons up once, and Update polls the keys
 * on frames that have input. Both leave at once when m_IsThroughRoom is set, so the flag has to be
 * set before Awake. While the tap catcher is up, no keys but the start keys work.
 */
#include "battle/display/FightControls.h"

#include <algorithm>

#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "engine/scene/Input.h"
#include "engine/ui/TouchArea.h"

namespace clank {
namespace {

using Keys = std::array<EKey, 2>;

struct Control {
  std::string_view button;
  Keys keys;
  void (CGameMode::*press)() const;
};

constexpr Keys kLeftKeys{EKey::Left, EKey::A};
constexpr Keys kRightKeys{EKey::Right, EKey::D};
constexpr Keys kStartKeys{EKey::Space, EKey::Enter};

constexpr Control kControls[] = {
    {"boostLeft", kLeftKeys, &CGameMode::OnPressBoostLeftButton},
    {"boostRight", kRightKeys, &CGameMode::OnPressBoostRightButton},
    {"boostUp", {EKey::Up, EKey::W}, &CGameMode::OnPressBoostUpButton},
    {"switchChip", {EKey::Down, EKey::S}, &CGameMode::OnPressSwitchChipButton},
    {"attack", kStartKeys, &CGameMode::OnPressAttackButton},
};

bool Any(const Keys& keys, bool (*test)(EKey)) {
  return std::ranges::any_of(keys, test);
}

}  // namespace

void FightControls::Awake() {
  if (m_IsThroughRoom) return;
  const Ref<CGameMode> match = CGameMode::Instance();
  m_TapCatcher = Find("tapCatcher");
  Find<TouchArea>("tapCatcher")->OnClick(match, &CGameMode::TapScreenStartGame);
  for (const Control& control : kControls) Find<TouchArea>(control.button)->OnPress(match, control.press);
}

void FightControls::Update() {
  if (m_IsThroughRoom || Input::Events().empty()) return;
  CGameMode& match = *CGameMode::Instance();
  if (m_TapCatcher->IsActiveInHierarchy()) {
    if (Any(kStartKeys, Input::WasKeyPressed)) match.TapScreenStartGame();
    // Space and Enter both start the match and attack, so without this return the press that
    // starts the match could attack too.
    return;
  }

  // A key works exactly when its button is there to press.
  for (const Control& control : kControls) {
    if (Any(control.keys, Input::WasKeyPressed) && Find(control.button)->IsActiveInHierarchy())
      (match.*control.press)();
  }
  // Walking stops when the last side key goes up: with Left and A both down, letting go of A
  // changes nothing.
  const bool isSteering = Any(kLeftKeys, Input::IsKeyHeld) || Any(kRightKeys, Input::IsKeyHeld);
  if (!isSteering && (Any(kLeftKeys, Input::WasKeyReleased) || Any(kRightKeys, Input::WasKeyReleased))) {
    match.SelectedPlayerRobot().OnTouchReleased();
  }
}

}  // namespace clank
