#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/parts/MachineStruct.h"

namespace clank {

/// The player's parts and robots as text, for the cloud save and the inventory file. Fields end in "_" and list
/// elements in ",". A field that is no number reads as 0, and so does a model or tune that this version does not have.
struct ProfileRecords {
  /// Empty for null. The record leaves out the name, maximum damage, weight, lifetime EXP and stat points.
  static std::string ConvertBasePartToString(const PartPtr& partData);
  static PartPtr ConvertStringToBasePart(std::string_view stringData);

  /// Every locked, rare and legendary part, then others until there is one more than `partCountMax`.
  static std::string GenerateInventoryPartString(const PartList& invtPartList, int partCountMax);
  /// Replaces `parts`, unless the text is empty.
  static void ReadPartList(std::string_view text, PartList& parts);

  /// A robot's name and its eleven parts.
  static std::string ConvertMachineToString(const MachineStruct& machine);
  /// Replaces the name and the parts. A text that is too short changes nothing and gives false.
  static bool ReadMachine(std::string_view text, MachineStruct& machine);

  /// The tints as fractions with two decimals.
  static std::string ConvertMachineColorToString(const MachineStruct& machine);
  /// A robot that has nothing but its tints. None when the text is too short.
  static std::optional<MachineStruct> ConvertStringToMachineColor(std::string_view stringData);

  static std::string ConvertIntListToString(const std::vector<int>& values);
  static std::vector<int> ConvertStringToIntList(std::string_view text);

  static bool IsNotNullString(std::string_view input) { return !input.empty(); }
};

}  // namespace clank
