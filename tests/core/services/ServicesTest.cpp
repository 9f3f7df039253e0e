#include <gmock/gmock.h>

#include "core/framework/Behaviour.h"
#include "core/services/AchievementReports.h"
#include "core/services/AnalyticsReports.h"
#include "core/services/CloudSave.h"
#include "core/services/EffectSounds.h"
#include "core/services/OnlineStanding.h"
#include "core/services/PlayerTags.h"
#include "core/services/Reminders.h"
#include "core/services/ServerAccount.h"
#include "engine/scene/Scene.h"

namespace clank::test {
namespace {

struct Provided {
  const char* name;
  bool (*isProvided)();
};

// Core goes quietly without a service that is missing, so a missing one would only show as sounds, saves or reports
// that stop. Each must be in place before the first manager is made, or the calls of the launch are lost.
constexpr Provided kServices[] = {
    {"EffectSounds", Service<EffectSounds>::IsProvided},
    {"AchievementReports", Service<AchievementReports>::IsProvided},
    {"AnalyticsReports", Service<AnalyticsReports>::IsProvided},
    {"Reminders", Service<Reminders>::IsProvided},
    {"CloudSave", Service<CloudSave>::IsProvided},
    {"PlayerTags", Service<PlayerTags>::IsProvided},
    {"ServerAccount", Service<ServerAccount>::IsProvided},
    {"OnlineStanding", Service<OnlineStanding>::IsProvided},
};

TEST(CoreServices, TheGameProvidesEachBeforeAnyManagerRuns) {
  ASSERT_TRUE(Scene::FindAll<Behaviour>().empty());
  for (const Provided& service : kServices) EXPECT_TRUE(service.isProvided()) << service.name << " is not provided";
}

}  // namespace
}  // namespace clank::test
