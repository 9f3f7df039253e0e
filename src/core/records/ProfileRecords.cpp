/*
 * Turns parts, part lists, robots, tints and integer lists into separated text and back, and
 * checks such texts. VisitFields sets the field order once for writing, reading and checking a
 * part, so the three cannot drift apart. Records nest: a list or robot joins part records that
 * carry their own inner separator. The readers are lenient and put 0 or a default where a field is
 * unreadable, while the Check functions stop at the first problem and describe it.
 */
#include "core/records/ProfileRecords.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "core/generation/RobotText.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace clank {
namespace {

/// The fields of a part record, in order.
template <class Visit>
void VisitFields(BasePartDataStruct& part, Visit visit) {
  // This order is the text format itself. Moving or inserting a field makes existing records read
  // into the wrong members, and a new field also changes kPartFieldCount.
  const auto fields =
      std::tie(part.m_PartType, part.m_CoreIndex, part.m_HeadIndex, part.m_ArmIndex, part.m_LegIndex,
               part.m_WeaponIndex, part.m_ChipIndex, part.m_WeaponSlot, part.m_ChipSlot, part.m_HP, part.m_MinDamage,
               part.m_Energy, part.m_CurrentExp, part.m_Level, part.m_PartGrade, part.m_StarsAmount, part.m_TuneType,
               part.m_TuneLevel, part.m_PartRarity, part.m_IsExtraStarSkill, part.m_GameMode, part.m_IsLocked);
  // The tuple holds references, so a visitor that takes its argument by reference writes straight
  // into the part. The comma fold visits the fields from left to right.
  std::apply([&visit](auto&... field) { (visit(field), ...); }, fields);
}

// Never fails: text that is no number counts as 0, an enum number without a member becomes T{},
// and a bool is true for 1 alone, so "2" reads as false.
template <class T>
T ReadField(std::string_view text) {
  const int number = ParseInt(text).value_or(0);
  if constexpr (std::is_enum_v<T>) {
    return EnumFromInt<T>(number).value_or(T{});
  } else if constexpr (std::is_same_v<T, bool>) {
    return number == 1;
  } else {
    return number;
  }
}

/// The elements of a list that end in ",". Whatever follows the last was cut short.
std::vector<std::string_view> WholeElements(std::string_view text) {
  // With "a,b," the split ends in an empty piece, which is dropped, leaving a and b. With "a,b"
  // the dropped piece is b, since a missing comma means that it may be incomplete.
  std::vector<std::string_view> elements = Split(text, ',');
  elements.pop_back();
  return elements;
}

/// The fields of a record, whether or not the last has its separator.
std::vector<std::string_view> AllFields(std::string_view text, char separator) {
  // Both "1_2_" and "1_2" give two fields. Without this step the first would give a third, empty
  // one.
  if (text.ends_with(separator)) text.remove_suffix(1);
  return Split(text, separator);
}

// Parts that the inventory text holds whatever its limit is.
bool IsAlwaysKept(const BasePartDataStruct& part) {
  return part.m_IsLocked || part.m_PartRarity == EPartRarity::Rare || part.m_PartRarity == EPartRarity::Legendary;
}

// Must equal the number of members tied in VisitFields, because CheckBasePart indexes the split
// fields by it.
constexpr std::size_t kPartFieldCount = 22;
// The name and the eleven slots.
constexpr std::size_t kMachineElementCount = 12;

/// The kind of part that goes into each slot, in the order of kMachineSlots.
constexpr std::array<EPartSlot, kMachineSlots.size()> kSlotKinds{
    EPartSlot::Core,   EPartSlot::Head,   EPartSlot::Arm,  EPartSlot::Leg,  EPartSlot::Weapon, EPartSlot::Weapon,
    EPartSlot::Weapon, EPartSlot::Weapon, EPartSlot::Chip, EPartSlot::Chip, EPartSlot::Chip};

/// Why the field cannot be read as a T, or an empty text.
template <class T>
std::string FieldProblem(std::string_view text) {
  // Mirrors the branches of ReadField, but reports each case that ReadField would replace with a
  // default.
  const std::optional<int> number = ParseInt(text);
  if (!number) return fmt::format("\"{}\" is no whole number", text);
  if constexpr (std::is_enum_v<T>) {
    if (!EnumFromInt<T>(*number)) return fmt::format("{} is unknown to this version of the game", *number);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (*number != 0 && *number != 1) return fmt::format("{} is neither 1 nor 0", *number);
  }
  return "";
}

/// The fields of a text in which every field ends in the separator. None when the last one lacks it.
std::optional<std::vector<std::string_view>> EndedFields(std::string_view text, char separator) {
  // Stricter than AllFields: "1_2_" gives two fields and "1_2" gives none. An empty text gives
  // none too, so checks that accept an empty list return before they come here.
  if (!text.ends_with(separator)) return std::nullopt;
  text.remove_suffix(1);
  return Split(text, separator);
}

std::string CountProblem(std::size_t count, std::size_t expected, std::string_view what) {
  return count == expected ? "" : fmt::format("it has {} {}, not {}", count, what, expected);
}

/// Halves go away from zero, and zero has no sign.
std::string TwoDecimals(double value) {
  // 0.125 becomes 12.5 + 0.5 = 13 and so "0.13"; -0.125 gives "-0.13". For -0.004 the sum is -0.9,
  // which truncates to the integer 0 and so loses its sign.
  return fmt::format("{:.2f}", TruncateToInt(value * 100 + std::copysign(0.5, value)) / 100.0);
}

}  // namespace

std::string ProfileRecords::ConvertBasePartToString(const PartPtr& partData) {
  std::string text;
  // Enums and bools are written as their integer values, which ReadField turns back.
  if (partData) VisitFields(*partData, [&text](auto field) { text += std::to_string(static_cast<int>(field)) + '_'; });
  return text;
}

PartPtr ProfileRecords::ConvertStringToBasePart(std::string_view stringData) {
  PartPtr part = MakePart();
  // An empty text is how a null part is written, so an empty slot comes back as a fresh part, not
  // as null.
  if (stringData.empty()) return part;
  const std::vector<std::string_view> pieces = Split(stringData, '_');
  std::size_t next = 0;
  VisitFields(*part, [&]<class T>(T& field) {
    // A record with too few pieces leaves the remaining fields as MakePart set them. Surplus
    // pieces, such as the empty one after the final "_", are ignored.
    if (next < pieces.size()) field = ReadField<T>(pieces[next++]);
  });
  // Neither the new mark nor the EXP ratio is in the record. The ratio is updated last, once the
  // fields that were read are in place.
  part->m_IsNew = false;
  part->UpdateEXPRatio();
  return part;
}

std::string ProfileRecords::GenerateInventoryPartString(const PartList& invtPartList, int partCountMax) {
  std::string text;
  int count = 0;
  const auto write = [&](const PartPtr& part) {
    text += ConvertBasePartToString(part) + ',';
    ++count;
  };
  // The first pass ignores the limit but still counts, so kept parts use up room for the others.
  // They also come first in the text, so a list read back may be in another order.
  for (const PartPtr& part : invtPartList) {
    if (IsAlwaysKept(*part)) write(part);
  }
  for (const PartPtr& part : invtPartList) {
    // With a limit of 2 and one kept part, others are written at counts 1 and 2, which makes three
    // parts in all. With three kept parts none of the others fits.
    if (!IsAlwaysKept(*part) && count <= partCountMax) write(part);
  }
  return text;
}

void ProfileRecords::ReadPartList(std::string_view text, PartList& parts) {
  if (text.empty()) return;
  parts.clear();
  for (const std::string_view record : WholeElements(text)) parts.push_back(ConvertStringToBasePart(record));
}

std::string ProfileRecords::ConvertMachineToString(const MachineStruct& machine) {
  // A comma inside the name would shift every part after it by one element.
  std::string text = WithoutSeparators(machine.m_Name) + ',';
  for (const auto slot : kMachineSlots) text += ConvertBasePartToString(machine.*slot) + ',';
  return text;
}

bool ProfileRecords::ReadMachine(std::string_view text, MachineStruct& machine) {
  const std::vector<std::string_view> elements = AllFields(text, ',');
  // Checked before anything is assigned, so that a short text cannot leave the robot half
  // replaced.
  if (elements.size() < 1 + kMachineSlots.size()) return false;
  auto next = elements.begin();
  machine.m_Name = *next++;
  for (const auto slot : kMachineSlots) machine.*slot = ConvertStringToBasePart(*next++);
  return true;
}

std::string ProfileRecords::ConvertMachineColorToString(const MachineStruct& machine) {
  std::string text;
  for (const float component : machine.Components()) text += TwoDecimals(component) + '_';
  return text;
}

std::optional<MachineStruct> ProfileRecords::ConvertStringToMachineColor(std::string_view stringData) {
  const std::vector<std::string_view> fields = AllFields(stringData, '_');
  RobotTints::ComponentList components;
  if (fields.size() < components.size()) return std::nullopt;
  // A value that does not parse becomes 0. Fields beyond the component count are ignored.
  for (std::size_t i = 0; i < components.size(); ++i) components[i] = ParseFloat(fields[i]).value_or(0);
  MachineStruct machine;
  machine.SetComponents(components);
  return machine;
}

std::string ProfileRecords::ConvertIntListToString(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) text += std::to_string(value) + ',';
  return text;
}

std::vector<int> ProfileRecords::ConvertStringToIntList(std::string_view text) {
  std::vector<int> values;
  for (const std::string_view element : WholeElements(text)) values.push_back(ReadField<int>(element));
  return values;
}

std::string ProfileRecords::CheckBasePart(std::string_view text, std::span<const EPartSlot> kinds) {
  const auto fields = EndedFields(text, '_');
  if (!fields) return "it is cut short";
  // The count has to be right before the visit below, which indexes the fields without a bounds
  // check.
  if (std::string problem = CountProblem(fields->size(), kPartFieldCount, "fields"); !problem.empty()) return problem;

  // Only lends its member types to the visit; its values are never used.
  BasePartDataStruct shape;
  std::size_t next = 0;
  std::string problem;
  VisitFields(shape, [&]<class T>(T& /*field*/) {
    if (problem.empty()) problem = FieldProblem<T>((*fields)[next]);
    // Stays on the first bad field, since later visits do nothing once a problem is set. A bad
    // third field leaves it at 2 and is reported as field 3.
    if (problem.empty()) ++next;
  });
  if (!problem.empty()) return fmt::format("field {}: {}", next + 1, problem);

  // The part type is the first field and has passed FieldProblem by now, so the number exists and
  // names a member.
  const auto kind = static_cast<EPartSlot>(*ParseInt(fields->front()));
  if (std::ranges::find(kinds, kind) != kinds.end()) return "";
  return fmt::format("a part of kind {} has no place here", EnumName(kind));
}

std::string ProfileRecords::CheckPartList(std::string_view text, EPartSlot kind) {
  if (text.empty()) return "";
  const auto records = EndedFields(text, ',');
  if (!records) return "it is cut short";
  const EPartSlot kinds[] = {kind};
  for (std::size_t i = 0; i < records->size(); ++i) {
    if (std::string problem = CheckBasePart((*records)[i], kinds); !problem.empty()) {
      return fmt::format("part {}: {}", i + 1, problem);
    }
  }
  return "";
}

std::string ProfileRecords::CheckMachine(std::string_view text) {
  const auto elements = EndedFields(text, ',');
  if (!elements) return "it is cut short";
  if (std::string problem = CountProblem(elements->size(), kMachineElementCount, "elements"); !problem.empty()) {
    return problem;
  }
  for (std::size_t slot = 0; slot < kSlotKinds.size(); ++slot) {
    // Element 0 is the name, which is not checked, so slot 0 is found in element 1.
    const std::string_view record = (*elements)[slot + 1];
    // An empty slot may be an empty record or a full one whose part is of kind None.
    const EPartSlot kinds[] = {EPartSlot::None, kSlotKinds[slot]};
    if (std::string problem = record.empty() ? "" : CheckBasePart(record, kinds); !problem.empty()) {
      return fmt::format("slot {}: {}", slot + 1, problem);
    }
  }
  return "";
}

std::string ProfileRecords::CheckMachineColor(std::string_view text) {
  const auto values = EndedFields(text, '_');
  if (!values) return "it is cut short";
  if (std::string problem = CountProblem(values->size(), RobotTints::ComponentList{}.size(), "values");
      !problem.empty()) {
    return problem;
  }
  // Only the first value that does not parse is reported.
  for (const std::string_view value : *values) {
    if (!ParseFloat(value)) return fmt::format("\"{}\" is no number", value);
  }
  return "";
}

std::string ProfileRecords::CheckIntList(std::string_view text, const std::function<std::string(int)>& checkValue) {
  if (text.empty()) return "";
  const auto values = EndedFields(text, ',');
  if (!values) return "it is cut short";
  for (const std::string_view value : *values) {
    const std::optional<int> number = ParseInt(value);
    if (!number) return fmt::format("\"{}\" is no whole number", value);
    // Values are checked in list order, and the first problem is passed on as checkValue worded
    // it, without a position.
    if (std::string problem = checkValue(*number); !problem.empty()) return problem;
  }
  return "";
}

}  // namespace clank
