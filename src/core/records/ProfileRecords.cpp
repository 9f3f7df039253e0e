#include "core/records/ProfileRecords.h"

#include <fmt/core.h>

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
  const auto fields =
      std::tie(part.m_PartType, part.m_CoreIndex, part.m_HeadIndex, part.m_ArmIndex, part.m_LegIndex,
               part.m_WeaponIndex, part.m_ChipIndex, part.m_WeaponSlot, part.m_ChipSlot, part.m_HP, part.m_MinDamage,
               part.m_Energy, part.m_CurrentExp, part.m_Level, part.m_PartGrade, part.m_StarsAmount, part.m_TuneType,
               part.m_TuneLevel, part.m_PartRarity, part.m_IsExtraStarSkill, part.m_GameMode, part.m_IsLocked);
  std::apply([&visit](auto&... field) { (visit(field), ...); }, fields);
}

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
  std::vector<std::string_view> elements = Split(text, ',');
  elements.pop_back();
  return elements;
}

/// The fields of a record, whether or not the last has its separator.
std::vector<std::string_view> AllFields(std::string_view text, char separator) {
  if (text.ends_with(separator)) text.remove_suffix(1);
  return Split(text, separator);
}

bool IsAlwaysKept(const BasePartDataStruct& part) {
  return part.m_IsLocked || part.m_PartRarity == EPartRarity::Rare || part.m_PartRarity == EPartRarity::Legendary;
}

/// Halves go away from zero, and zero has no sign.
std::string TwoDecimals(double value) {
  return fmt::format("{:.2f}", TruncateToInt(value * 100 + std::copysign(0.5, value)) / 100.0);
}

}  // namespace

std::string ProfileRecords::ConvertBasePartToString(const PartPtr& partData) {
  std::string text;
  if (partData) VisitFields(*partData, [&text](auto field) { text += std::to_string(static_cast<int>(field)) + '_'; });
  return text;
}

PartPtr ProfileRecords::ConvertStringToBasePart(std::string_view stringData) {
  PartPtr part = MakePart();
  if (stringData.empty()) return part;
  const std::vector<std::string_view> pieces = Split(stringData, '_');
  std::size_t next = 0;
  VisitFields(*part, [&]<class T>(T& field) {
    if (next < pieces.size()) field = ReadField<T>(pieces[next++]);
  });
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
  for (const PartPtr& part : invtPartList) {
    if (IsAlwaysKept(*part)) write(part);
  }
  for (const PartPtr& part : invtPartList) {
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
  std::string text = WithoutSeparators(machine.m_Name) + ',';
  for (const auto slot : kMachineSlots) text += ConvertBasePartToString(machine.*slot) + ',';
  return text;
}

bool ProfileRecords::ReadMachine(std::string_view text, MachineStruct& machine) {
  const std::vector<std::string_view> elements = AllFields(text, ',');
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

}  // namespace clank
