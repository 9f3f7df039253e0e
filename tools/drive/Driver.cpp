/*
 * Turns a script line's words into actions on the running game. Execute finds the command in a
 * table, checks the number of its arguments and calls its method. Input commands post events
 * through Send, and waiting commands go through RunFor; both come down to RunFrame, so game time
 * passes only while a command runs frames. A command that fails throws, and the message says what
 * was wrong.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/app/GameInstance.h"
#include "drive/Desktop.h"
#include "drive/OnlineArena.h"
#include "drive/Rival.h"
#include "drive/Targets.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "platform/ads/StandInAdNetwork.h"

namespace clank::drive {
namespace {

using EType = InputEvent::EType;

constexpr int kFramesInAMove = 12;
// A finger that drags rests a moment where it lands and where it lifts, and takes a few frames on the way between.
constexpr int kFramesInADrag = 20;
constexpr int kFramesAtRest = 3;
constexpr double kDefaultPatience = 30;
// In game seconds, as the waits below count them; the looks fall between frames.
constexpr double kLookInterval = 0.1;
constexpr double kRealClickDelay = 0.5;

}  // namespace

void Driver::Execute(const std::vector<Word>& words) {
  struct Command {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    void (Driver::*run)(Arguments);
  };
  // The counts leave out the command's own name. A method may read arguments[i] unchecked below
  // its fewest count, but has to test the size before it reads an optional one.
  static constexpr Command kCommands[] = {
      {"tap", 1, 1, &Driver::Tap},
      {"press", 1, 1, &Driver::Press},
      {"move", 1, 1, &Driver::Move},
      {"release", 0, 0, &Driver::Release},
      {"drag", 2, 2, &Driver::Drag},
      {"wheel", 1, 1, &Driver::Wheel},
      {"click", 1, 1, &Driver::Click},
      {"type", 1, 1, &Driver::Type},
      {"key", 1, 2, &Driver::Key},
      {"wait", 1, 1, &Driver::Wait},
      {"wait-for", 1, 2, &Driver::WaitFor},
      {"mark", 1, 1, &Driver::Mark},
      {"wait-file", 1, 2, &Driver::WaitFile},
      {"expect", 1, 2, &Driver::Expect},
      {"expect-no", 1, 1, &Driver::ExpectNo},
      {"expect-scene", 2, 2, &Driver::ExpectScene},
      {"expect-flag", 2, 2, &Driver::ExpectFlag},
      {"expect-fit", 0, 0, &Driver::ExpectFit},
      {"list", 0, 0, &Driver::List},
      {"skip", 1, 1, &Driver::Skip},
      {"screenshot", 1, 1, &Driver::Screenshot},
      {"ads", 1, 1, &Driver::Ads},
      {"rival", 2, 3, &Driver::Rival},
      {"ug-rival", 2, 3, &Driver::UGRival},
      {"admin", 1, 4, &Driver::Admin},
      {"online-arena", 1, 1, &Driver::OnlineArena},
      {"invitation", 2, 2, &Driver::Invitation},
      {"trace", 1, 1, &Driver::Trace},
      {"relaunch", 0, 0, &Driver::Relaunch},
      {"quit", 0, 0, &Driver::Quit},
      {"monkey", 1, 1, &Driver::Monkey},
  };

  // A blank line does nothing, and words.front() below needs at least one word.
  if (words.empty()) return;
  const std::string& name = words.front().text;
  const auto command =
      std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Command& c) { return c.name == name; });
  if (command == std::end(kCommands)) throw std::runtime_error("there is no command " + name);

  const Arguments arguments = Arguments(words).subspan(1);
  if (arguments.size() < command->fewestArguments || arguments.size() > command->mostArguments) {
    throw std::runtime_error("wrong number of arguments for " + name);
  }
  // Once the game has quit, the one thing left to do is to start it again.
  if (Application::HasQuit() && command->run != &Driver::Relaunch) throw std::runtime_error("the game has quit");
  (this->*command->run)(arguments);
}

void Driver::Tap(Arguments arguments) {
  // Press and Release run a frame each, so the game sees the pointer down for a frame before it
  // lifts.
  Press(arguments);
  Release({});
}

void Driver::Press(Arguments arguments) {
  Send({.type = EType::PointerDown, .position = TapPointOf(arguments[0])});
}

void Driver::Move(Arguments arguments) {
  MoveIn(PlaceOf(arguments[0]), kFramesInAMove);
}

void Driver::MoveIn(Vec2 to, int frames) {
  // Read once, before the first event moves the pointer, or the steps would no longer be even.
  const Vec2 from = Input::PointerPosition();
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 leaves out the starting place and ends exactly on the target: from x = 0 to
    // 120 in 12 frames the stops are 10, 20 and so on up to 120.
    Send({.type = EType::PointerMove, .position = Lerp(from, to, static_cast<float>(frame) / frames)});
  }
}

void Driver::Release(Arguments) {
  // Posted without a frame of its own, so that the lift and the leave below reach the game in the
  // same frame, in this order.
  Input::Post({.type = EType::PointerUp, .position = Input::PointerPosition()});
  Send({.type = EType::PointerLeave});
}

// Takes 28 frames in all: 1 to press, 3 at rest, 20 on the way, 3 at rest and 1 to release.
void Driver::Drag(Arguments arguments) {
  Press(arguments);
  for (int frame = 0; frame < kFramesAtRest; ++frame) RunFrame();
  MoveIn(PlaceOf(arguments[1]), kFramesInADrag);
  for (int frame = 0; frame < kFramesAtRest; ++frame) RunFrame();
  Release({});
}

void Driver::Wheel(Arguments arguments) {
  const std::optional<float> notches = ParseFloat(arguments[0].text);
  if (!notches) throw std::runtime_error(arguments[0].text + " is no number");
  Send({.type = EType::Wheel, .position = Input::PointerPosition(), .wheel = *notches});
}

void Driver::Click(Arguments arguments) {
  ClickWithRealMouse(TapPointOf(arguments[0]));
  // This click does not go through Input::Post but comes back from the display server, so the game
  // needs some frames in which to receive it.
  RunFor(kRealClickDelay);
}

void Driver::Type(Arguments arguments) {
  // The whole text goes in as a single event, not as one for each letter.
  Send({.type = EType::Text, .text = arguments[0].text});
}

void Driver::Key(Arguments arguments) {
  const std::optional<EKey> key = ParseEnum<EKey>(arguments[0].text);
  if (!key) throw std::runtime_error("there is no key " + arguments[0].text);
  Send({.type = EType::KeyDown, .key = *key});
  // The optional second argument is how long the key is held. Without it the key is down for the
  // one frame that Send runs.
  if (arguments.size() > 1) Wait(arguments.subspan(1));
  Send({.type = EType::KeyUp, .key = *key});
}

void Driver::Wait(Arguments arguments) {
  RunFor(ParseDuration(arguments[0].text));
}

void Driver::WaitFor(Arguments arguments) {
  const double patience = arguments.size() > 1 ? ParseDuration(arguments[1].text) : kDefaultPatience;
  // Looks before it waits, so something that is already there costs no frame, and a patience of 0
  // still gets one look.
  for (double waited = 0; !IsReady(arguments[0]); waited += kLookInterval) {
    if (waited >= patience)
      throw std::runtime_error(fmt::format("{} did not come in {} s", arguments[0].text, patience));
    RunFor(kLookInterval);
  }
}

void Driver::Mark(Arguments arguments) {
  // Opening the file creates it, or empties one that is there. The temporary stream closes at the
  // end of the statement, so the file exists before the next command.
  std::ofstream(arguments[0].text).flush();
}

void Driver::WaitFile(Arguments arguments) {
  const double patience = arguments.size() > 1 ? ParseDuration(arguments[1].text) : kDefaultPatience;
  for (double waited = 0; !std::filesystem::exists(arguments[0].text); waited += kLookInterval) {
    if (waited >= patience)
      throw std::runtime_error(fmt::format("{} did not come in {} s", arguments[0].text, patience));
    // The game goes on running while it waits for the other one, so what happens in it meanwhile
    // is not held back.
    RunFor(kLookInterval);
  }
}

void Driver::Expect(Arguments arguments) {
  std::vector<VisibleElement> matches = Matches(arguments[0]);
  if (matches.empty()) throw std::runtime_error(arguments[0].text + " is not on the screen");
  if (arguments.size() > 1) {
    const std::string& text = arguments[1].text;
    // One of the element's texts has to equal the wanted text in full; a part of it is not enough.
    const auto shows = [&](const VisibleElement& e) { return std::count(e.texts.begin(), e.texts.end(), text) > 0; };
    if (std::none_of(matches.begin(), matches.end(), shows)) {
      throw std::runtime_error(fmt::format("expected \"{}\" but found {}", text, Describe(matches.front())));
    }
    // Drops the matches without the text, so that the check below cannot be met by an uncovered
    // element that shows something else.
    std::erase_if(matches, std::not_fn(shows));
  }
  // What a player reads must not lie under a pop-up or a tutorial card: one that can be seen is enough.
  const auto seen = std::find_if(matches.begin(), matches.end(), [](auto& e) { return !IsCovered(e); });
  if (seen == matches.end()) ThrowIfCovered(matches.front());
}

void Driver::ExpectNo(Arguments arguments) {
  const std::vector<VisibleElement> matches = Matches(arguments[0]);
  // A covered element counts as found too: here, unlike in Expect, nothing asks whether it can be
  // seen.
  if (!matches.empty()) throw std::runtime_error("found " + Describe(matches.front()));
}

void Driver::ExpectScene(Arguments arguments) {
  // Has to outlive ShowsScene, which reads the picture from this directory.
  const TemporaryDirectory directory;
  const std::string screenshot = directory.Path() + "/screenshot.png";
  m_Host.Screenshot(screenshot);
  if (!ShowsScene(screenshot, {PlaceOf(arguments[0]), PlaceOf(arguments[1])})) {
    throw std::runtime_error("the picture is blank there");
  }
}

void Driver::ExpectFlag(Arguments arguments) {
  struct Flag {
    std::string_view name;
    // A reference, so the table, though it is built only once, gives the flag's value at the time
    // of each command.
    const bool& value;
  };
  static const Flag kFlags[] = {{"raidWon", GameInstance::m_HasWinBossRaid}};
  const std::string& name = arguments[0].text;
  const std::string& wanted = arguments[1].text;
  if (wanted != "true" && wanted != "false") throw std::runtime_error("a flag is true or false, not " + wanted);
  const auto flag = std::ranges::find(kFlags, name, &Flag::name);
  if (flag == std::end(kFlags)) throw std::runtime_error("there is no flag " + name);
  if (flag->value != (wanted == "true")) throw std::runtime_error(fmt::format("{} is {}", name, flag->value));
}

void Driver::ExpectFit(Arguments) {
  // Gathers every text that does not fit before it throws, so one run reports them all.
  std::string cutShort;
  for (const VisibleElement& element : UiInspector::VisibleElements()) {
    for (const std::string& text : element.object->GetComponent<UiElement>()->CutShortTexts()) {
      cutShort += fmt::format("\n  {} \"{}\"", element.path, text);
    }
  }
  if (!cutShort.empty()) throw std::runtime_error("texts are cut short:" + cutShort);
}

void Driver::List(Arguments) {
  for (const VisibleElement& element : UiInspector::VisibleElements()) fmt::print("{}\n", Describe(element));
  // Output to a pipe or a file is buffered, and a reader on the other end should get the list
  // before the next command.
  std::fflush(stdout);
}

void Driver::Skip(Arguments arguments) {
  const double seconds = ParseDuration(arguments[0].text);
  Application::SetPaused(true);
  // Moves the wall clock and not game time. The clock reads this value plus game time: with 1000
  // and 20 it shows 1020, and after skipping 3600 it shows 4620. The change falls between pausing
  // and resuming, so to the game it is time spent in the background, and the frame below lets it
  // react.
  m_ClockAtLaunch += seconds;
  Application::SetPaused(false);
  RunFrame();
}

void Driver::Ads(Arguments arguments) {
  const std::string& outcome = arguments[0].text;
  // Sets whether ads can be had at all, so it works with no ad showing. The outcomes below need
  // one on the screen.
  if (outcome == "fill" || outcome == "no-fill") return StandInAdNetwork::SetFills(outcome == "fill");
  if (!StandInAdNetwork::IsShowing()) throw std::runtime_error("no ad is showing");
  if (outcome == "finish") return StandInAdNetwork::FinishShowing();
  if (outcome == "skip") return StandInAdNetwork::SkipShowing();
  throw std::runtime_error("ads takes fill, no-fill, finish or skip, not " + outcome);
}

void Driver::Rival(Arguments arguments) {
  const std::optional<int> points = ParseInt(arguments[1].text);
  if (!points || *points < 0) throw std::runtime_error(arguments[1].text + " is no number of points");
  // The third argument names the fixture profile, with "starter" as the default.
  AddRival(arguments[0].text, *points, arguments.size() > 2 ? arguments[2].text : "starter");
}

void Driver::UGRival(Arguments arguments) {
  const std::optional<int> wins = ParseInt(arguments[1].text);
  if (!wins || *wins < 0) throw std::runtime_error(arguments[1].text + " is no number of wins");
  AddUGRival(arguments[0].text, *wins, arguments.size() > 2 ? arguments[2].text : "collector");
}

void Driver::Admin(Arguments arguments) {
  std::vector<std::string> words;
  for (const auto& word : arguments) words.push_back(word.text);
  // Printed as it comes, with no line break added.
  fmt::print("{}", RunServerAdmin(words));
  std::fflush(stdout);
}

void Driver::OnlineArena(Arguments arguments) {
  const std::string& what = arguments[0].text;
  if (what == "host" || what == "guest") return OpenOnlineArena(what == "host");
  if (what == "over") return EndOnlineArena();
  throw std::runtime_error("online-arena takes host, guest or over, not " + what);
}

void Driver::Invitation(Arguments arguments) {
  ShowInvitation(arguments[0].text, arguments[1].text);
}

void Driver::Trace(Arguments arguments) {
  // A second trace takes the place of the first, whose stream is closed as it is destroyed.
  // RunFrame writes for as long as this pointer is set.
  m_Trace = std::make_unique<std::ofstream>(arguments[0].text);
  if (!*m_Trace) throw std::runtime_error("cannot write " + arguments[0].text);
}

void Driver::Screenshot(Arguments arguments) {
  // Runs no frame of its own, so a change is pictured only if earlier commands have let the game
  // carry it out.
  m_Host.Screenshot(arguments[0].text);
}

void Driver::Relaunch(Arguments) {
  // Only leaves a note. The loop that feeds the driver sees it after this command, ends this
  // process and goes on with the next line in a new one.
  m_WantsRelaunch = true;
}

void Driver::Quit(Arguments) {
  Application::QuitNow();
}

void Driver::Send(InputEvent event) {
  // Posted first, so that the frame that follows already takes the event.
  Input::Post(std::move(event));
  RunFrame();
}

void Driver::RunFrame() {
  // A visible window needs real pacing to be watched, and a game that plays against another needs
  // it to keep step. Otherwise frames run as fast as they can.
  Host::HasWindow() || m_IsRealTime ? m_Host.StepInRealTime() : m_Host.Step();
  // Written after the step, so the trace holds the places as the frame left them.
  if (m_Trace) TraceOnlineArena(*m_Trace);
}

void Driver::RunFor(double seconds) {
  // Counts whole frames: a time shorter than half a frame rounds to 0 and runs none.
  for (int left = RoundToInt(seconds * Time::kFramesPerSecond); left > 0; --left) RunFrame();
}

}  // namespace clank::drive
