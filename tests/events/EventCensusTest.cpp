// Every event leads somewhere: one that is sent is heard, and one that is heard is sent. The bus's census knows what
// the linked game sends and hears; the sources say which events there are, so that one nobody uses shows as well.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "core/framework/EventCensus.h"

namespace clank {
namespace {

/// Events that only the features still to come send or hear, with the feature that will connect them.
struct Awaited {
  std::string_view event;
  std::string_view topic;
};
constexpr std::string_view kTopics[] = {"underground", "titles", "social", "raid"};
constexpr Awaited kAwaited[] = {
    // The quick fight's defences, whose screen nothing opens.
    {"CEventUI_OpenDefendedCountScreen", "underground"},
    // Friends, and the tag-team events that nothing hears.
    {"CFabEvent_RemoveFriendSuccess", "social"},
    {"CEventUI_RenameTagTeamName", "social"},
    {"CEventUI_TagTeamMatchesOver", "social"},
};

/// There are far more than this; fewer means that the declarations have changed their form.
constexpr std::size_t kFewestDeclared = 50;

/// The names of the events that the game's sources declare: every struct or class named CEvent... or CFabEvent...
std::set<std::string> DeclaredEvents() {
  static const std::regex declaration(R"((?:struct|class)\s+(C(?:Fab)?Event\w+)\s*(?:final\s*)?\{)");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CLANKFRAY_SOURCE_DIR)) {
    if (entry.path().extension() != ".h") continue;
    std::ostringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator found(source.begin(), source.end(), declaration), end; found != end; ++found) {
      names.insert((*found)[1]);
    }
  }
  return names;
}

const Awaited* FindAwaited(std::string_view event) {
  for (const Awaited& awaited : kAwaited) {
    if (awaited.event == event) return &awaited;
  }
  return nullptr;
}

/// What is wrong with an event that is not awaited, or nothing.
std::string_view Fault(const EventCensus::Uses& uses) {
  if (uses.isSent && uses.isHeard) return {};
  if (uses.isSent) return "is sent and never heard";
  if (uses.isHeard) return "is heard and never sent";
  return "is neither sent nor heard: delete it";
}

EventCensus::Uses UsesOf(const std::string& event) {
  const auto found = EventCensus::All().find(event);
  return found == EventCensus::All().end() ? EventCensus::Uses{} : found->second;
}

TEST(Events, EachOneThatIsSentIsHeardAndEachOneThatIsHeardIsSent) {
  const std::set<std::string> declared = DeclaredEvents();
  ASSERT_GE(declared.size(), kFewestDeclared) << "Are events declared in another form now?";
  ASSERT_GE(EventCensus::All().size(), kFewestDeclared) << "Is the whole game linked in?";

  std::set<std::string> events = declared;
  for (const auto& [event, uses] : EventCensus::All()) events.insert(event);

  std::vector<std::string> faults;
  for (const std::string& event : events) {
    const std::string_view fault = Fault(UsesOf(event));
    if (!fault.empty() && !FindAwaited(event)) faults.push_back(event + " " + std::string(fault));
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << "Connect each, or delete it; only a feature still to come may wait.";
}

TEST(Events, TheAwaitedOnesAreDeclaredAndNotYetConnected) {
  const std::set<std::string> declared = DeclaredEvents();
  for (const Awaited& awaited : kAwaited) {
    const std::string event(awaited.event);
    EXPECT_TRUE(declared.contains(event)) << event << " is no longer declared: take it off the list";
    EXPECT_THAT(kTopics, testing::Contains(awaited.topic)) << event;
    const EventCensus::Uses uses = UsesOf(event);
    EXPECT_FALSE(uses.isSent && uses.isHeard) << event << " is connected now: take it off the list";
  }
}

}  // namespace
}  // namespace clank
