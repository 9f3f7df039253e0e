/*
 * Turns the JSON tables of parts into rows that are indexed by model, and finds the row that
 * belongs to a part. Each static table holds a loader, which passes a file path and a row reader
 * to ReadTable, or to ReadArmourTable where the first row must be all zeros. ReadTable matches the
 * file's rows to the model enum by position and name, reads the shared texts, then lets the reader
 * check and store the numbers. RowOf and ArmourRowOf later use a part's model number as an index,
 * which works only because of that strict order.
 */
#include "core/parts/PartTables.h"

#include <fmt/core.h>

#include "core/parts/BasePartDataStruct.h"
#include "engine/storage/Content.h"

namespace clank {
namespace {

// The limits within which the formulas behave. Past kMaxWeaponWeight, for one, a weapon would lose damage with each
// level.
constexpr int kMaxHp = 150;
// Bounds energy both ways: a core gives from 0 to 100, while the parts that draw energy hold from
// -100 to 0.
constexpr int kMaxEnergy = 100;
constexpr int kMaxBodyWeight = 5;
constexpr int kMaxChipSlots = 3;
constexpr float kMaxWeaponWeight = 25;
constexpr float kMaxDamage = 500;
constexpr float kMaxForce = 200;
constexpr float kMaxShotSpeed = 50;
// Stays above zero, so that neither the interval nor the lifetime of a shot can be 0.
constexpr float kMinSeconds = 0.05f;
constexpr float kMaxSeconds = 10;

// T comes from the type of `high`, so kMaxBodyWeight reads an int and kMaxForce a float. A missing
// key gives 0; one that is present must lie between 0 and `high`.
template <class T>
T OptionalNumber(const ContentValue& row, std::string_view key, T high) {
  return row.Has(key) ? row[key].InRange<T>(0, high) : 0;
}

void ReadTexts(const ContentValue& row, PartRow& part) {
  // All three texts are read without a Has check, but only the name is refused when empty.
  part.m_Name = row["name"].As<std::string>();
  if (part.m_Name.empty()) row["name"].Fail("must not be empty");
  part.m_Description = row["description"].As<std::string>();
  part.m_UnlockDescription = row["unlock"].As<std::string>();
}

/// The file is one record with a row for each member of `Model`, in order.
template <class Model, class Row>
std::vector<Row> ReadTable(std::string_view path, void (*read)(const ContentValue&, Row&)) {
  const ContentValue file = Content::Load(path);
  const auto members = file.Members();
  std::vector<Row> rows;
  for (const std::string_view model : kEnumNames<Model>) {
    // rows.size() doubles as the index of the next expected row. Fail must not return here,
    // because the next line would then read past the end of `members`.
    if (rows.size() == members.size()) file.Fail(fmt::format("the row \"{}\" is missing", model));
    const auto& [name, row] = members[rows.size()];
    // With two rows read, the third member must carry the name of the third model. A swapped pair
    // is therefore caught at its first row, before it can give a model another one's numbers.
    if (name != model) row.Fail(fmt::format("row {} must be \"{}\"", rows.size(), model));
    ReadTexts(row, rows.emplace_back());
    read(row, rows.back());
  }
  // Rows beyond the last model have no index to stand for. With 5 models and 6 members, members[5]
  // is the one reported.
  if (members.size() > rows.size()) members[rows.size()].second.Fail("there is no such model");
  return rows;
}

/// The same, for a table whose first row fills empty slots and so must add nothing to a robot.
template <class Model, class Row>
std::vector<Row> ReadArmourTable(std::string_view path, void (*read)(const ContentValue&, Row&)) {
  std::vector<Row> rows = ReadTable<Model>(path, read);
  // Needs a model enum with at least one name, since front() of an empty vector is undefined.
  const Row& none = rows.front();
  bool isZero = none.m_HP == 0 && none.m_Energy == 0 && none.m_Weight == 0;
  // The test is compiled for heads alone, so the other row types need no m_ChipSlotCount.
  if constexpr (std::is_same_v<Row, HeadDataStruct>) isZero = isZero && none.m_ChipSlotCount == 0;
  // The finished rows no longer know their place in the file, so it is loaded again to report the
  // error at the offending row.
  if (!isZero) Content::Load(path)["None"].Fail("every number must be 0");
  return rows;
}

// Reads the numbers that all armour kinds share. The caller's energy bounds fix the sign: a core
// passes 0 and 100, an arm -100 and 0. Only "hp" is required; energy and weight fall back to 0.
void ReadArmour(const ContentValue& row, ArmourRow& part, int minEnergy, int maxEnergy) {
  part.m_HP = row["hp"].InRange(0, kMaxHp);
  part.m_Energy = row.Has("energy") ? row["energy"].InRange(minEnergy, maxEnergy) : 0;
  part.m_Weight = OptionalNumber(row, "weight", kMaxBodyWeight);
}

void ReadCore(const ContentValue& row, CoreDataStruct& core) {
  row.AllowOnly({"name", "description", "unlock", "hp", "energy", "weight"});
  ReadArmour(row, core, 0, kMaxEnergy);
}

// A head uses no energy: stripping an overloaded robot leaves it on, and has to be enough.
void ReadHead(const ContentValue& row, HeadDataStruct& head) {
  row.AllowOnly({"name", "description", "unlock", "hp", "weight", "chipSlots"});
  ReadArmour(row, head, 0, 0);
  head.m_ChipSlotCount = row["chipSlots"].InRange(0, kMaxChipSlots);
}

void ReadArm(const ContentValue& row, ArmDataStruct& arm) {
  row.AllowOnly({"name", "description", "unlock", "hp", "energy", "weight"});
  ReadArmour(row, arm, -kMaxEnergy, 0);
}

void ReadLeg(const ContentValue& row, LegDataStruct& leg) {
  row.AllowOnly({"name", "description", "unlock", "hp", "energy", "weight", "treads"});
  ReadArmour(row, leg, -kMaxEnergy, 0);
  leg.m_LegTypeIndex = row.Get("treads", false) ? LegDataStruct::kTreads : LegDataStruct::kWalker;
}

// "weight" is not among the allowed keys, so ReadArmour leaves a chip's weight at 0.
void ReadChip(const ContentValue& row, ChipDataStruct& chip) {
  row.AllowOnly({"name", "description", "unlock", "hp", "energy"});
  ReadArmour(row, chip, -kMaxEnergy, 0);
}

/// The paths of ProjectileData by the names that the table uses.
enum class EFlight { Straight = ProjectileData::kStraight, Arc = ProjectileData::kArc, Twin = ProjectileData::kTwin };

// Copies the knockback, damage type and element from the weapon, so those fields must be filled in
// before the call. The mere presence of "follow" or "charge" switches its feature on, even when
// the value given is zero.
ProjectileData ReadShot(const ContentValue& shot, const WeaponDataStruct& weapon) {
  shot.AllowOnly({"speed", "interval", "flight", "lifetime", "recoil", "recoilAlongShot", "follow", "muzzle", "turn",
                  "spread", "aimed", "charge"});
  return {
      .speed = shot["speed"].InRange(0.0f, kMaxShotSpeed),
      .fireRate = shot["interval"].InRange(kMinSeconds, kMaxSeconds),
      .moveType = static_cast<int>(shot.Get("flight", EFlight::Straight)),
      .duration = shot["lifetime"].InRange(kMinSeconds, kMaxSeconds),
      .knockbackForce = weapon.m_KnockbackForce,
      .selfKnockbackForce = OptionalNumber(shot, "recoil", kMaxForce),
      .knockbackUseWeaponDirection = shot.Get("recoilAlongShot", false),
      .followWeapon = shot.Has("follow"),
      .followWeaponOffsetPos = shot.Get("follow", Vec3(0)),
      .spawnPositionOffset = shot.Get("muzzle", Vec3(0)),
      .spawnRotationOffset = shot.Get("turn", Vec3(0)),
      .randomRotationOffset = shot.Get("spread", Vec3(0)),
      .spawnAtWeaponRotation = shot.Get("aimed", false),
      .hasChargeFX = shot.Has("charge"),
      .chargeFXMaxScale = shot.Get("charge", 0.0f),
      .m_DamageType = weapon.m_DamageType,
      .m_ElementType = weapon.m_ElementType,
      .m_ElementDamage = weapon.m_ElementDamage,
  };
}

enum class EMount { Hand, Shoulder };

void ReadWeapon(const ContentValue& row, WeaponDataStruct& weapon) {
  row.AllowOnly({"name", "description", "unlock", "mount", "type", "damageType", "damage", "energy", "weight",
                 "knockback", "element", "strength", "display", "shake", "shot", "shoulderOffset", "shoulderTurn"});
  // A mount of Hand becomes the slot Weapon; there is no separate slot for it here.
  weapon.m_WeaponSlot = row["mount"].As<EMount>() == EMount::Shoulder ? EPartSlot::ShoulderWeapon : EPartSlot::Weapon;
  weapon.m_WeaponType = row["type"].As<EWeaponType>();
  weapon.m_DamageType = row.Get("damageType", EDamageType::None);
  const std::vector<ContentValue> damage = row["damage"].Items(2);
  weapon.m_MinDamage = damage[0].InRange(1.0f, kMaxDamage);
  // The minimum just read is the lower bound of the maximum: 20 and 20 pass, 20 and 15 fail.
  weapon.m_MaxDamage = damage[1].InRange(weapon.m_MinDamage, kMaxDamage);
  // The type is spelled out because both bounds are ints, and a fraction may be given.
  weapon.m_Energy = row["energy"].InRange<float>(-kMaxEnergy, 0);
  weapon.m_Weight = row["weight"].InRange(1.0f, kMaxWeaponWeight);
  weapon.m_KnockbackForce = OptionalNumber(row, "knockback", kMaxForce);
  weapon.m_ElementType = row.Get("element", EElementType::Neutral);
  // A neutral weapon keeps the default m_ElementDamage, and its "strength" is not read. Any other
  // element must state one from 0 to 1.
  if (weapon.m_ElementType != EElementType::Neutral) weapon.m_ElementDamage = row["strength"].InRange(0.0f, 1.0f);
  weapon.m_AtkDisplayMultiplier = row.Get("display", 0.0f);
  weapon.m_CameraShakeMultiplier = row.Get("shake", 0.0f);
  weapon.m_ShoulderPositionOffset = row.Get("shoulderOffset", Vec3(0));
  weapon.m_ShoulderRotationOffset = row.Get("shoulderTurn", Vec3(0));
  if (weapon.m_WeaponType == EWeaponType::Projectile) {
    // Comes last, since ReadShot copies fields that the lines above have set.
    weapon.m_ProjectileData = ReadShot(row["shot"], weapon);
  } else if (row.Has("shot")) {
    row["shot"].Fail("only a weapon of the type \"Projectile\" fires");
  }
}

}  // namespace

ContentTable<WeaponDataStruct> PartTables::m_Data([] {
  // Uses the plain ReadTable: row 0 is a real weapon, and ReadWeapon demands a damage and weight
  // of at least 1, which an all-zero row would fail.
  return ReadTable<EWeapon>("tables/parts/Weapons.json", ReadWeapon);
});
ContentTable<CoreDataStruct> PartTables::m_CoreData([] {
  return ReadArmourTable<ECore>("tables/parts/Cores.json", ReadCore);
});
ContentTable<HeadDataStruct> PartTables::m_HeadData([] {
  return ReadArmourTable<EHead>("tables/parts/Heads.json", ReadHead);
});
ContentTable<ArmDataStruct> PartTables::m_ArmData([] {
  return ReadArmourTable<EArm>("tables/parts/Arms.json", ReadArm);
});
ContentTable<LegDataStruct> PartTables::m_LegData([] {
  return ReadArmourTable<ELeg>("tables/parts/Legs.json", ReadLeg);
});
ContentTable<ChipDataStruct> PartTables::m_ChipData([] {
  return ReadArmourTable<EChip>("tables/parts/Chips.json", ReadChip);
});

// Only the kind Weapon leads to the weapon table. A mount such as ShoulderWeapon falls through to
// ArmourRowOf and gives null.
const PartRow* PartTables::RowOf(const BasePartDataStruct& part) {
  if (part.m_PartType == EPartSlot::Weapon) return &m_Data[part.m_WeaponIndex];
  return ArmourRowOf(part);
}

const ArmourRow* PartTables::ArmourRowOf(const BasePartDataStruct& part) {
  // The kind decides which index field of the part is read; the others are ignored.
  switch (part.m_PartType) {
    case EPartSlot::Head:
      return &m_HeadData[part.m_HeadIndex];
    case EPartSlot::Core:
      return &m_CoreData[part.m_CoreIndex];
    case EPartSlot::Arm:
      return &m_ArmData[part.m_ArmIndex];
    case EPartSlot::Leg:
      return &m_LegData[part.m_LegIndex];
    case EPartSlot::Chip:
      return &m_ChipData[part.m_ChipIndex];
    default:
      return nullptr;
  }
}

void PartTables::LoadPartTables() {
  // The returned rows are dropped; the calls are made for the reading and checking alone.
  m_Data.Rows();
  m_CoreData.Rows();
  m_HeadData.Rows();
  m_ArmData.Rows();
  m_LegData.Rows();
  m_ChipData.Rows();
}

}  // namespace clank
