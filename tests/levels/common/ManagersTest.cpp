#include <gmock/gmock.h>

#include "core/framework/Behaviour.h"
#include "engine/scene/Scene.h"
#include "levels/common/Managers.h"

namespace clank::test {
namespace {

// A service that is missing would only show as sounds, saves or reports that stop. Each must be in place before the
// first manager is made, or the calls of the launch would be lost.
TEST(CoreServices, TheGameProvidesEachBeforeAnyManagerRuns) {
  ASSERT_TRUE(Scene::FindAll<Behaviour>().empty());
  EXPECT_THAT(MissingCoreServices(), testing::IsEmpty());
}

}  // namespace
}  // namespace clank::test
