/*
 * The weapon table is compared with the models, effects and sounds that its rows depend on. Each
 * test walks the whole weapon enum, so a new enumerator is checked without further work here.
 * Models and shots are instantiated in the level as copies, and the table row decides which parts
 * each of them must have.
 */
#include <gtest/gtest.h>

#include "battle/weapons/ProjectileDataHolder.h"
#include "core/parts/PartTables.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Enum.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/Frames.h"

namespace clank {
namespace {

// The path is built from the enumerator's name, so the two have to be spelled alike. None needs a
// model too, though an empty one.
GameObject& ModelOf(EWeapon weapon) {
  return Model::Instantiate(Scene::Level(), "Weapon/" + std::string(EnumName(weapon)));
}

bool DrawsSomething(const GameObject& model) {
  return !model.GetComponentsInChildren<MeshRenderer>().empty();
}

TEST(WeaponContent, EveryWeaponHasTheModelThatItsKindNeeds) {
  for (const EWeapon weapon : EnumValues<EWeapon>()) {
    SCOPED_TRACE(EnumName(weapon));
    const WeaponDataStruct& row = PartTables::m_Data[weapon];
    const GameObject& model = ModelOf(weapon);
    EXPECT_EQ(DrawsSomething(model), weapon != EWeapon::None);

    // A shield's striking part is its second child, so bounds found elsewhere in its model do not
    // count.
    const GameObject& striker = row.m_WeaponType == EWeaponType::ENShield ? *model.Child(1) : model;
    // The comparison works both ways: a ranged weapon must have no bounds of its own, and every
    // other kind must have some.
    EXPECT_EQ(striker.GetComponentsInChildren<ModelBounds>().empty(), row.m_WeaponType == EWeaponType::Projectile);
    if (row.m_ProjectileData.hasChargeFX) {
      // The place matters as well as the name: the charge effect has to be the first child.
      EXPECT_EQ(model.Child(0)->Name(), "Charge");
    }
  }
}

TEST(WeaponContent, EverySpinnerHasATriggerThatOrbits) {
  for (const EWeapon weapon : EnumValues<EWeapon>()) {
    if (PartTables::m_Data[weapon].m_DamageType != EDamageType::Spinner) continue;
    const GameObject& trigger = ModelOf(weapon).GetComponentsInChildren<ModelBounds>().at(0)->Node();
    const Vec3 before = trigger.Position();
    test::RunSeconds(0.15f);
    // World positions are compared, so a trigger that merely turns about its own centre does not
    // pass.
    EXPECT_GT(glm::distance(trigger.Position(), before), 0.15f) << EnumName(weapon);
  }
}

TEST(WeaponContent, EveryRangedWeaponHasAShotThatIsSeenHeardAndFelt) {
  for (const EWeapon weapon : EnumValues<EWeapon>()) {
    const WeaponDataStruct& row = PartTables::m_Data[weapon];
    if (row.m_WeaponType != EWeaponType::Projectile) continue;
    SCOPED_TRACE(EnumName(weapon));
    const ProjectileDataHolder& shot = ProjectileDataHolder::Instantiate(Scene::Level(), weapon);
    EXPECT_TRUE(DrawsSomething(shot.Node()));
    // The trigger has to hang directly under the shot's root, not deeper inside its model.
    EXPECT_EQ(shot.Find<ModelBounds>("Trigger")->Node().Parent(), Ref(shot.Node()));
    EXPECT_TRUE(AudioClip::Load("SFX/" + shot.m_BeginSFXName));
    EXPECT_TRUE(AudioClip::Load("SFX/" + shot.m_DestroyedSFXName));

    // A following effect remembers its target, and would drag any other user's effect there.
    EXPECT_EQ(shot.m_BeginSpawnFX == PoolObjectType::sonicBlasterFX, row.m_ProjectileData.followWeapon);
    EXPECT_NE(shot.m_HitFX, PoolObjectType::sonicBlasterFX);
  }
}

}  // namespace
}  // namespace clank
