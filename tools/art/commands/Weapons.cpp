/*
 * Draws weapons in two ways that share WeaponsNamed and AddModel. DrawWeapons shows each model by
 * itself and frames it anew. DrawArmed hangs the model on a robot, flies a shot from it if it is a
 * projectile weapon, and takes the picture from one fixed view. Labels, slots, types and
 * projectile data come from PartTables.
 */
#include "art/main/Command.h"
#include "art/studio/Mannequin.h"
#include "art/studio/Sheet.h"
#include "battle/weapons/ProjectileDataHolder.h"
#include "core/parts/PartTables.h"
#include "engine/base/Enum.h"
#include "engine/model/Model.h"

namespace clank::art {
namespace {

constexpr ECore kBearer = ECore::Medium;
constexpr Angle kShowAngle{68, 12};
/// The fight's view of a robot that faces right, and of the room in front of it.
constexpr Vec3 kSideViewPosition{10, 1.4f, 1.1f};
constexpr float kSideFieldOfView = 18;
/// How far a shot has flown in its picture.
constexpr float kShotDistance = 1.4f;

// No names means every weapon. An unknown name throws here, before the first picture is taken, and
// so ends the whole command.
std::vector<EWeapon> WeaponsNamed(const std::vector<std::string>& names) {
  constexpr auto kAll = EnumValues<EWeapon>();
  if (names.empty()) return {kAll.begin(), kAll.end()};
  std::vector<EWeapon> weapons;
  for (const std::string& name : names) {
    const std::optional<EWeapon> weapon = ParseEnum<EWeapon>(name);
    if (!weapon) throw std::runtime_error("there is no weapon named " + name);
    weapons.push_back(*weapon);
  }
  return weapons;
}

GameObject& AddModel(GameObject& parent, EWeapon weapon) {
  return Model::Instantiate(parent, "Weapon/" + std::string(EnumName(weapon)));
}

void DrawWeapons(Studio& studio, const Request& request) {
  const int height = request.size > 0 ? request.size : 180;
  const QSize size(height * 4 / 3, height);
  Sheet sheet(request.columns > 0 ? request.columns : 8);
  for (const EWeapon weapon : WeaponsNamed(request.names)) {
    GameObject& subject = studio.NewSubject();
    AddModel(subject, weapon);
    // With no weapon, the bearer's arm is shown; a new mannequin is bare, so no other body part is
    // put on.
    if (weapon == EWeapon::None) Mannequin(subject).Wear(EPartSlot::Arm, kBearer);
    studio.Frame(kShowAngle, size);
    sheet.Add(studio.Shoot(size), PartTables::m_Data[weapon].m_Name);
  }
  sheet.Save(request.out.empty() ? "docs/images/weapons.png" : request.out);
}

/// Carries a shot straight out from the muzzle, drawing every frame so that its trail is laid.
void FlyShot(Studio& studio, GameObject& model, EWeapon weapon, QSize size) {
  const ProjectileData& data = PartTables::m_Data[weapon].m_ProjectileData;
  GameObject& shot = ProjectileDataHolder::Instantiate(model, weapon).Node();
  // The table's x is the distance forward and its y the height, so x goes to the model's z axis.
  const Vec3 muzzle{0, data.spawnPositionOffset.y, data.spawnPositionOffset.x};
  const Quat heading = Euler(data.spawnRotationOffset);
  // With 0.3 covered in a frame, the shot is drawn at 0, 0.3, 0.6, 0.9 and 1.2, and the loop ends
  // at 1.5. The speed must be above zero for it to end.
  for (float flown = 0; flown < kShotDistance; flown += data.speed * Time::kDeltaTime) {
    shot.SetLocalPose({muzzle + heading * kForward * flown, heading});
    studio.Run(Time::kDeltaTime);
    // Only the act of drawing counts here, so an eighth of the size will do.
    studio.Grab(size / 8);
  }
}

void DrawArmed(Studio& studio, const Request& request) {
  const int height = request.size > 0 ? request.size : 240;
  const QSize size(height * 4 / 3, height);
  Sheet sheet(request.columns);
  // Set once for the whole sheet, so that all weapons appear at the same scale.
  studio.Aim({kSideViewPosition, LookRotation(-kRight)}, kSideFieldOfView);
  for (const EWeapon weapon : WeaponsNamed(request.names)) {
    const WeaponDataStruct& row = PartTables::m_Data[weapon];
    Mannequin robot(studio.NewSubject());
    robot.WearAll(EnumName(kBearer));
    const bool isForShoulder = row.m_WeaponSlot == EPartSlot::ShoulderWeapon;
    GameObject& model = AddModel(*robot.Node().Find(isForShoulder ? "RShoulderWeapon" : "RWeapon"), weapon);
    if (row.m_WeaponType == EWeaponType::Projectile) FlyShot(studio, model, weapon, size);
    sheet.Add(studio.Shoot(size), row.m_Name);
  }
  sheet.Save(request.out.empty() ? "armed.png" : request.out);
}

const Command kWeapons("weapons", "Draws the named weapons, or all of them", DrawWeapons);
const Command kArmed("armed", "Draws weapons on a robot from the side, each with its shot", DrawArmed);

}  // namespace
}  // namespace clank::art
