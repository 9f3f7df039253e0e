#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "garage/collection/PartUnlockedScreen.h"
#include "garage/collection/UnlockedPartsScreen.h"
#include "garage/workshop/Tapping.h"

namespace clank::test {
namespace {

TEST(Collection, TheBookShowsWhatTheStoryHasUnlockedAndHowToGetTheRest) {
  LaunchVeteran();
  auto& book = Layout::Load<UnlockedPartsScreen>(Scene::Level(), "garage/collection/UnlockedPartsScreen");
  const auto cell = [&](int index) { return book.Find("cells")->Child(index); };
  book.OpenScreen();
  TapOn(book, "robotParts");
  EXPECT_EQ(TextOf(book, "unlockedCount"), "16 / 72");
  TapOn(book, "nextPage");
  TapOn(book, "nextPage");
  EXPECT_EQ(cell(1)->Find<Label>("partName")->Text(), "Ronin Core");
  EXPECT_EQ(cell(4)->Find<Label>("partName")->Text(), "?????");
  EXPECT_EQ(cell(4)->Find<Image>("picture")->Tint(), kBlack);
  EXPECT_EQ(cell(4)->Find<Label>("description")->Text(), "Beat story boss 3");

  TapOn(book, "back");
  TapOn(book, "weapons");
  EXPECT_EQ(TextOf(book, "page"), "1 / 9");
  for (int page = 1; page < 9; ++page) {
    EXPECT_EQ(cell(0)->Find("baseMark")->IsActive(), page <= 4);
    TapOn(book, "nextPage");
  }
  EXPECT_TRUE(cell(6)->IsActive());
  EXPECT_FALSE(cell(7)->IsActive());
  EXPECT_FALSE(book.Find<Button>("nextPage")->IsInteractable());
  TapOn(book, "back");
  TapOn(book, "back");
  EXPECT_FALSE(Shows(book, "screenGroup"));
}

TEST(Collection, AnEarnedBodyIsInTheBookBeforeItsCardsAreSeenAndALaterAnnouncementWaits) {
  LaunchVeteran();
  const auto& popup = Layout::Load<PartUnlockedScreen>(Scene::Level(), "garage/collection/PartUnlockedScreen");
  const auto& finished = Heard<CEventPlayer_ShowUnlockedPartScreenFinish>();
  Deliver(CEventPlayer_ShowUnlockedPartScreen{});
  EXPECT_FALSE(Shows(popup, "screenGroup"));

  CPlayerData::m_ReincarnationCount = 1;
  GameInstance::EvaluatePartsToBeUnlocked();
  PartList parts = GameInstance::m_PartsToBeUnlocked;
  ASSERT_EQ(parts.size(), 4U);
  Deliver(CEventPlayer_ShowUnlockedPartScreen{parts});
  for (const CollectionEntry& entry : RobotPartCollection()) {
    EXPECT_EQ(entry.isUnlocked, !entry.isUnderground || entry.Description() == "Reincarnate once");
  }

  parts.push_back(MakePart(EPartSlot::Weapon, static_cast<int>(EWeapon::GigaBlade)));
  Deliver(CEventPlayer_ShowUnlockedPartScreen{{parts.back()}});
  for (const PartPtr& part : parts) {
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(TextOf(popup, "partName"), part->GetName());
    TapOn(popup, "continue");
  }
  EXPECT_EQ(finished.size(), 1U);
}

}  // namespace
}  // namespace clank::test
