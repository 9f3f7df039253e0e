#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <span>

#include "drive/Script.h"
#include "engine/host/Host.h"
#include "engine/scene/Input.h"

namespace clank::drive {

/// Carries out a script's commands on the running game, through the same input and hit tests as a player.
class Driver {
 public:
  /// `clockAtLaunch` is the wall clock, in UTC seconds, at which game time was 0. Skipping moves it.
  /// `seed` is the monkey's, for its random taps. A run in real time paces its frames as a window does, for play
  /// against another game at the same time.
  Driver(Host& host, double& clockAtLaunch, std::uint64_t seed, bool isRealTime = false)
      : m_Host(host), m_ClockAtLaunch(clockAtLaunch), m_Seed(seed), m_IsRealTime(isRealTime) {}

  /// Throws when the command is wrong or fails.
  void Execute(const std::vector<Word>& words);

  /// Whether the script has asked for the game to be started again.
  bool WantsRelaunch() const { return m_WantsRelaunch; }

 private:
  using Arguments = std::span<const Word>;

  void Tap(Arguments arguments);
  void Press(Arguments arguments);
  void Move(Arguments arguments);
  void Release(Arguments arguments);
  void Drag(Arguments arguments);
  void Wheel(Arguments arguments);
  void Click(Arguments arguments);
  void Type(Arguments arguments);
  void Key(Arguments arguments);
  void Wait(Arguments arguments);
  void WaitFor(Arguments arguments);
  /// `mark FILE` makes an empty file, and `wait-file FILE [TIME]` waits for one: two games played at once tell each
  /// other so how far each has got.
  void Mark(Arguments arguments);
  void WaitFile(Arguments arguments);
  void Expect(Arguments arguments);
  void ExpectNo(Arguments arguments);
  void ExpectScene(Arguments arguments);
  /// `expect-flag NAME true|false`: a flag of the game's that nothing on screen shows.
  void ExpectFlag(Arguments arguments);
  /// Checks that no text on the canvas is cut short, having shrunk as far as it may and still not fitting its box.
  void ExpectFit(Arguments arguments);
  void List(Arguments arguments);
  void Skip(Arguments arguments);
  void Ads(Arguments arguments);
  /// Another player on the built-in server, with global points and the robots of a fixture profile.
  void Rival(Arguments arguments);
  void UGRival(Arguments arguments);
  void Admin(Arguments arguments);
  /// `online-arena host`, `guest` or `over`: a look at the online arena's layout.
  void OnlineArena(Arguments arguments);
  void Invitation(Arguments arguments);
  /// From now on, writes the online fight's robots' places to a file every frame.
  void Trace(Arguments arguments);
  void Screenshot(Arguments arguments);
  void Relaunch(Arguments arguments);
  void Quit(Arguments arguments);
  /// Taps, drags and presses keys at random for that much game time, and fails where the player would be stuck.
  void Monkey(Arguments arguments);

  /// Moves the pointer there in even steps, one a frame.
  void MoveIn(Vec2 to, int frames);
  /// Posts the event and runs the frame that takes it.
  void Send(InputEvent event);
  void RunFrame();
  void RunFor(double seconds);

  Host& m_Host;
  double& m_ClockAtLaunch;
  std::uint64_t m_Seed;
  bool m_IsRealTime = false;
  bool m_WantsRelaunch = false;
  std::unique_ptr<std::ofstream> m_Trace;
};

}  // namespace clank::drive
