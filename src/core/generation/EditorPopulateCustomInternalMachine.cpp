/*
 * Turns pasted robot texts into extra rows of the preset rival tables when the component is
 * enabled.
 */
#include "core/generation/EditorPopulateCustomInternalMachine.h"

#include "core/generation/PresetRobots.h"
#include "core/generation/RobotText.h"
#include "engine/base/Log.h"

namespace clank {
namespace {

void Import(std::string& text, ContentTable<CustomMachineData>& rivals) {
  if (const auto robot = EditorPopulateCustomInternalMachine::DecryptRobotStringDataToMachine(text)) {
    rivals.Rows().push_back(*robot);
    Log::Info("Imported");
  }
  // Cleared even when nothing could be read, so that enabling the component again does not add the
  // same robot twice.
  text.clear();
}

}  // namespace

std::optional<CustomMachineData> EditorPopulateCustomInternalMachine::DecryptRobotStringDataToMachine(
    std::string_view encryptedDataString) {
  std::optional<CustomMachineData> robot = ReadRobotText(encryptedDataString);
  if (robot) {
    // Only the names go; models, totals and game mode stay as the text gave them.
    robot->m_Name.clear();
    robot->m_OwnerName.clear();
  }
  return robot;
}

void EditorPopulateCustomInternalMachine::OnEnable() {
  Import(m_MachineDataString, PresetRobots::m_CustomInternalRobotData);
  Import(m_UGMachineDataString, PresetRobots::m_CustomInternalUGRobotData);
}

}  // namespace clank
