/*
 * Hands out the achievement service in use and implements the built-in one. The definitions come
 * from a content table that is read once; the completed ids sit in a set that is read from the
 * data directory on first need and written back on a first completion. Load and ReportProgress
 * check the sign-in during the call itself, then leave the answer to the service queue, so the
 * caller does not hear it before the call returns.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/Content.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/Layout.h"
#include "platform/account/GameService.h"
#include "platform/achievements/AchievementScreens.h"
#include "platform/achievements/Achievements.h"
#include "platform/services/ServiceQueue.h"

namespace clank {
namespace {

constexpr std::string_view kFile = "achievements.json";
constexpr std::string_view kNotSignedIn = "The player is not signed in to the game service";
constexpr double kComplete = 100;

std::unique_ptr<AchievementService> service;
std::optional<std::set<std::string, std::less<>>> completed;

// The set is created before the file is read, so a missing or broken file is tried once and then
// counts as nothing completed. After a failed parse the set is cleared, since some ids may have
// gone in before the exception.
std::set<std::string, std::less<>>& Completed() {
  if (completed) return *completed;
  completed.emplace();
  if (const auto text = DataDirectory::Read(kFile)) {
    try {
      nlohmann::json::parse(*text).at("completed").get_to(*completed);
    } catch (const nlohmann::json::exception&) {
      DataDirectory::SetAside(kFile);
      completed->clear();
    }
  }
  return *completed;
}

const AchievementCentre::Definition* Find(std::string_view id) {
  const auto& all = AchievementCentre::Definitions();
  const auto found = std::find_if(all.begin(), all.end(), [id](const auto& entry) { return entry.id == id; });
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

AchievementService& Achievements() {
  if (!service) service = std::make_unique<AchievementCentre>();
  return *service;
}

// Destroys the service that was set before, so a reference from Achievements() must not be kept
// across this call. Null makes the next Achievements() create an AchievementCentre again.
void UseAchievementService(std::unique_ptr<AchievementService> replacement) {
  service = std::move(replacement);
}

const std::vector<AchievementCentre::Definition>& AchievementCentre::Definitions() {
  static const std::vector<Definition> definitions = [] {
    std::vector<Definition> read;
    for (const ContentValue& entry : Content::Load("tables/Achievements.json").Items()) {
      read.push_back(
          {entry["id"].As<std::string>(), entry["title"].As<std::string>(), entry["description"].As<std::string>()});
    }
    return read;
  }();
  return definitions;
}

bool AchievementCentre::IsCompleted(std::string_view id) {
  return Completed().contains(id);
}

void AchievementCentre::Load(LoadAnswer answer) {
  if (!GameService::IsAuthenticated()) {
    AnswerNextFrame([answer = std::move(answer)] { answer({}, std::string(kNotSignedIn)); });
    return;
  }
  std::vector<AchievementRecord> records;
  // The records are copied now, so the answer shows what was completed at the time of the call,
  // not of the frame that delivers it.
  for (const Definition& definition : Definitions()) records.push_back({definition.id, IsCompleted(definition.id)});
  AnswerNextFrame([answer = std::move(answer), records = std::move(records)] { answer(records, ""); });
}

// Only the first report of 100 or more inserts the id, and that insertion triggers the write and
// the banner. A second 100 finds the id present and just answers without an error, as does a
// report of 60, which is not stored.
void AchievementCentre::ReportProgress(std::string_view id, double percent, std::function<void(std::string)> done) {
  std::string error;
  const Definition* definition = Find(id);
  if (!GameService::IsAuthenticated()) {
    error = kNotSignedIn;
  } else if (!definition) {
    error = "There is no achievement " + std::string(id);
  } else if (percent >= kComplete && Completed().emplace(id).second) {
    (void)DataDirectory::Write(kFile, nlohmann::json{{"completed", Completed()}}.dump(2));
    if (Layout::IsAvailable()) AchievementBanner::Show(definition->title);
  }
  if (done) AnswerNextFrame([done = std::move(done), error] { done(error); });
}

void AchievementCentre::ShowList(std::function<void()> closed) {
  AchievementList::Open(std::move(closed));
}

}  // namespace clank
