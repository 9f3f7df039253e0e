#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Behaviour.h"
#include "core/parts/CustomMachineData.h"

namespace clank {

/// Adds a published robot's text to the preset rivals, so that a build can be tried out without typing it into a table.
class EditorPopulateCustomInternalMachine final : public Behaviour {
 public:
  /// For the mastery and the underground list. Each is taken in and cleared when the component is enabled.
  std::string m_MachineDataString;
  std::string m_UGMachineDataString;

  /// The robot without its names, or none when the text is too short.
  static std::optional<CustomMachineData> DecryptRobotStringDataToMachine(std::string_view encryptedDataString);

 private:
  void OnEnable() override;
};

}  // namespace clank
