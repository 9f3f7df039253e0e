/*
 * Walks the enumerations, the image tables and the quoted sound ids and checks that each name
 * leads to content that shows or sounds. The single test drives everything: it passes leg
 * families, weapons and picture paths to the Expect helpers, and checks chips, effects and sounds
 * itself. The helpers judge models through HasFaces, ShowsSomething and HasTrigger. Nearly all
 * checks are non-fatal and carry the name or path, so one run can report many gaps together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "battle/effects/PoolObjectType.h"
#include "core/assets/ColorSet_ScriptableObject.h"
#include "core/assets/CrateImage_ScriptableObject.h"
#include "core/assets/PartImage_ScriptableObject.h"
#include "core/parts/PartTables.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioClip.h"
#include "engine/model/Model.h"
#include "engine/storage/Content.h"
#include "support/Fixtures.h"

namespace clank {
namespace {

using Images = PartImage_ScriptableObject;

// A null mesh counts as having no faces, so a FindMesh result can be passed in directly. One
// filled triangle slot is enough, even if the others are empty.
bool HasFaces(const std::shared_ptr<const Mesh>& mesh) {
  return mesh && std::ranges::any_of(mesh->triangles, [](const auto& slot) { return !slot.empty(); });
}

// An inactive node hides its whole branch: the children are not looked at, so faces below it do
// not count.
bool ShowsSomething(const ModelNode& node) {
  return node.isActive && (HasFaces(node.mesh) || std::ranges::any_of(node.children, ShowsSomething));
}

// Unlike ShowsSomething, this ignores isActive, so bounds on an inactive node still count as a
// trigger.
bool HasTrigger(const ModelNode& node) {
  return node.bounds || std::ranges::any_of(node.children, HasTrigger);
}

void ExpectPicture(const std::string& path) {
  // A blank picture packs into far less than this.
  const std::size_t leastBytes = path.ends_with(".png") ? 1000 : 100;
  // A missing file counts as 0 bytes, so it fails the same comparison without being read. The
  // limit is exclusive: a .png of exactly 1000 bytes fails.
  EXPECT_GT(Content::Exists(path) ? Content::ReadText(path).size() : 0, leastBytes) << path;
}

void ExpectFamily(ELeg model) {
  const Model& family = Model::Load("robots/" + std::string(EnumName(model)));
  const bool hasTreads = PartTables::m_LegData[model].m_LegTypeIndex == LegDataStruct::kTreads;
  SCOPED_TRACE(family.root.name);
  for (const char* piece : {"Head", "Chest", "Pelvis", "Clavicle", "Shoulder", "Elbow", "Wrist"}) {
    EXPECT_TRUE(HasFaces(family.FindMesh(piece))) << piece;
  }
  // Leg and Feet must have faces exactly when the family has no treads, so a leftover mesh of the
  // wrong kind fails as well as a missing one.
  EXPECT_EQ(HasFaces(family.FindMesh("Leg")), !hasTreads);
  EXPECT_EQ(HasFaces(family.FindMesh("Feet")), !hasTreads);
  // This has to be fatal: once HasFaces is true the mesh is known not to be null, which the
  // dereference below depends on.
  ASSERT_EQ(HasFaces(family.FindMesh("TankLeg")), hasTreads);
  if (hasTreads) {
    // HasFaces is already content with slot 0 alone, so slot 1 needs its own check.
    EXPECT_FALSE(family.FindMesh("TankLeg")->triangles.at(1).empty()) << "no belt";
  }
}

void ExpectWeapon(EWeapon weapon) {
  const std::string name(EnumName(weapon));
  const bool isRanged = PartTables::m_Data[weapon].m_WeaponType == EWeaponType::Projectile;
  SCOPED_TRACE(name);
  const ModelNode& model = Model::Load("Weapon/" + name).root;
  // A projectile weapon is expected to carry its trigger on the projectile's model, any other
  // weapon on its own.
  const ModelNode& hitter = isRanged ? Model::Load("Projectile/P_" + name).root : model;
  // Stands before the early return, so EWeapon::None also needs a model with a trigger, though not
  // a visible one.
  EXPECT_TRUE(HasTrigger(hitter));
  if (weapon == EWeapon::None) return;  // The fist is part of the arm.
  EXPECT_TRUE(ShowsSomething(model));
  EXPECT_TRUE(ShowsSomething(hitter));
}

/// Sounds have no enumeration: code and content ask for them by id.
std::set<std::string> SoundIdsInUse() {
  // Both quotes must enclose the id directly. Group 1 is the id with its prefix, so "SFX_Hit" in
  // quotes yields SFX_Hit; an id pieced together at run time is not found.
  const std::regex quotedId("\"((SFX|BGM)_\\w+)\"");
  std::set<std::string> ids;
  for (const char* folder : {"../../src", "../../content"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::FixturePath(folder))) {
      if (!entry.is_regular_file() || entry.path().extension() == ".png") continue;
      std::ifstream file(entry.path());
      std::smatch match;
      for (std::string line; std::getline(file, line);) {
        // A plain search spares most lines the much slower regular expression.
        if (line.find("SFX_") == std::string::npos && line.find("BGM_") == std::string::npos) continue;
        // Continuing with the suffix collects several ids from one line. It becomes a new string
        // before the line is overwritten, because the match points into the old text.
        for (; std::regex_search(line, match, quotedId); line = match.suffix()) ids.insert(match[1]);
      }
    }
  }
  return ids;
}

TEST(ContentCompleteness, EverythingThatIsNamedCanBeSeenOrHeard) {
  for (const ELeg family : EnumValues<ELeg>()) {
    if (family != ELeg::None) ExpectFamily(family);
  }
  for (const EWeapon weapon : EnumValues<EWeapon>()) ExpectWeapon(weapon);
  for (const EChip chip : EnumValues<EChip>()) {
    if (chip == EChip::None) continue;
    const Clip& clip = Clip::Load("robot/chips/" + std::string(EnumName(chip)));
    EXPECT_TRUE(clip.loops && !clip.tracks.empty()) << EnumName(chip);
  }
  for (const PoolObjectType effect : EnumValues<PoolObjectType>()) {
    if (effect == PoolObjectType::none || effect == PoolObjectType::projectile) continue;
    EXPECT_TRUE(Content::Exists("effects/" + std::string(EnumName(effect)) + ".json")) << EnumName(effect);
  }

  for (Images::List* list :
       {&Images::m_WeaponImageList, &Images::m_ChipImageList, &Images::m_CoreImageList, &Images::m_HeadImageList,
        &Images::m_ArmImageList, &Images::m_LegImageList, &Images::m_DamageTypeImageList,
        &Images::m_ElementTypeImageList, &Images::m_TuneTypeImageList}) {
    std::ranges::for_each(list->Rows(), ExpectPicture);
  }
  std::ranges::for_each(ColorSet_ScriptableObject::m_UGRankSpriteList, ExpectPicture);
  for (const ECrateType crate : EnumValues<ECrateType>())
    ExpectPicture(CrateImage_ScriptableObject::GetCrateSprite(crate));

  const std::set<std::string> sounds = SoundIdsInUse();
  // Without this, a scan that finds nothing would let the loop below pass without a single check.
  EXPECT_FALSE(sounds.empty());
  for (const std::string& id : sounds) EXPECT_TRUE(AudioClip::Load("SFX/" + id)) << id;
}

}  // namespace
}  // namespace clank
