#pragma once

#include <functional>
#include <optional>
#include <span>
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

  // What a text from outside must pass before it is read: each gives why it cannot be read whole, or an empty text when
  // it can. A sound text holds every field its writer writes, each a whole number in its range, and no member that
  // this version of the game does not know.
  static std::string CheckBasePart(std::string_view text, std::span<const EPartSlot> kinds);
  /// Every part of the list is of this kind.
  static std::string CheckPartList(std::string_view text, EPartSlot kind);
  /// Each slot is empty or holds a part of the kind that goes there.
  static std::string CheckMachine(std::string_view text);
  static std::string CheckMachineColor(std::string_view text);
  /// `checkValue` gives the problem of one value, or an empty text.
  static std::string CheckIntList(std::string_view text, const std::function<std::string(int)>& checkValue);
};

}  // namespace clank
