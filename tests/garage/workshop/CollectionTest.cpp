/*
 * Walks the collection book page by page and then the cards that announce new parts. The first
 * test reads names, pictures and hints from the cells of the open page. The second raises the
 * player's reincarnation count, has GameInstance work out the new parts, and sends them as events,
 * checking both the book and the order of the cards.
 */
#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "garage/collection/Collection.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

TEST(Collection, TheBookShowsWhatTheStoryHasUnlockedAndHowToGetTheRest) {
  OpenMenu("veteran");
  const auto cell = [](int index) { return Scene::Level().Find("cells")->Child(index); };
  Tap("MainMenu/garage");
  Tap("Garage/book");
  Tap("robotParts");
  // The veteran has beaten three bosses.
  EXPECT_EQ(TextOf("unlockedCount"), "24 / 72");
  Tap("nextPage");
  Tap("nextPage");
  EXPECT_EQ(cell(1)->Find<Label>("partName")->Text(), "Ronin Core");
  EXPECT_EQ(cell(4)->Find<Label>("partName")->Text(), "Orca Head");
  Tap("nextPage");
  // The fourth page starts with a locked body: its name is masked, its picture is black, and the
  // description tells how to earn it.
  EXPECT_EQ(cell(0)->Find<Label>("partName")->Text(), "?????");
  EXPECT_EQ(cell(0)->Find<Image>("picture")->Tint(), kBlack);
  EXPECT_EQ(cell(0)->Find<Label>("description")->Text(), "Beat story boss 4");

  Tap("UnlockedPartsScreen/back");
  Tap("UnlockedPartsScreen/weapons");
  EXPECT_EQ(TextOf("UnlockedPartsScreen/page"), "1 / 9");
  for (int page = 1; page < 9; ++page) {
    EXPECT_EQ(cell(0)->Find("baseMark")->IsActive(), page <= 4);
    Tap("nextPage");
  }
  // The last page is only partly filled: the seventh cell is in use and the eighth is not, and
  // there is no way further on.
  EXPECT_TRUE(cell(6)->IsActive());
  EXPECT_FALSE(cell(7)->IsActive());
  EXPECT_FALSE(Scene::Level().Find<Button>("nextPage")->IsInteractable());
  Tap("UnlockedPartsScreen/back");
  Tap("UnlockedPartsScreen/back");
  EXPECT_FALSE(Shows("UnlockedPartsScreen/screenGroup"));
}

TEST(Collection, AnEarnedBodyIsInTheBookBeforeItsCardsAreSeenAndALaterAnnouncementWaits) {
  OpenMenu("veteran");
  const auto& finished = Heard<CEventPlayer_ShowUnlockedPartScreenFinish>();
  // An announcement without parts must not open the screen at all.
  Deliver(CEventPlayer_ShowUnlockedPartScreen{});
  EXPECT_FALSE(Shows("PartUnlockedScreen/screenGroup"));

  CPlayerData::m_ReincarnationCount = 1;
  GameInstance::EvaluatePartsToBeUnlocked();
  PartList parts = GameInstance::m_PartsToBeUnlocked;
  ASSERT_EQ(parts.size(), 4U);
  Deliver(CEventPlayer_ShowUnlockedPartScreen{parts});
  for (const CollectionEntry& entry : RobotPartCollection()) {
    // Reads both ways: base bodies must all be unlocked, and underground ones exactly when a
    // single reincarnation is what they ask for.
    EXPECT_EQ(entry.isUnlocked, !entry.isUnderground || entry.Description() == "Reincarnate once");
  }

  parts.push_back(MakePart(EPartSlot::Weapon, static_cast<int>(EWeapon::GigaBlade)));
  // Sent while the first four cards are still waiting. The five must come in order, with one
  // finish event after the last and none between the two announcements.
  Deliver(CEventPlayer_ShowUnlockedPartScreen{{parts.back()}});
  for (const PartPtr& part : parts) {
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(TextOf("PartUnlockedScreen/partName"), part->GetName());
    Tap("PartUnlockedScreen/continue");
  }
  EXPECT_EQ(finished.size(), 1U);
}

}  // namespace
}  // namespace clank::test
