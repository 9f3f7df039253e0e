// The texts that a game reads back from its files and its cloud save: the first byte picks the reader, the rest is
// what it reads. Whatever a reader takes must write out as something that it takes again.

#include <cstdlib>
#include <string>

#include "core/generation/RobotText.h"
#include "core/records/ProfileRecords.h"
#include "core/save/CGameData.h"
#include "core/save/CInventorySaveData.h"
#include "core/save/SaveFormat.h"
#include "fuzz/Fuzzer.h"

namespace {

using namespace clank;

void Require(bool isMet) {
  if (!isMet) std::abort();
}

template <class Record>
void ReadFile(std::string_view bytes) {
  Record record;
  try {
    DecodeSave(bytes, record);
  } catch (const SaveFormatError&) {
    return;
  }
  Record again;
  DecodeSave(EncodeSave(record), again);  // Throws, and so fails, if what it wrote cannot be read.
  Require(EncodeSave(again) == EncodeSave(record));
}

void ReadRobot(std::string_view text) {
  const std::optional<CustomMachineData> robot = ReadRobotText(text);
  if (robot) Require(ReadRobotText(WriteRobotText(*robot)).has_value());
}

void ReadParts(std::string_view text) {
  PartList parts;
  ProfileRecords::ReadPartList(text, parts);
  for (const PartPtr& part : parts) ProfileRecords::ConvertBasePartToString(part);
}

void ReadMachine(std::string_view text) {
  MachineStruct machine;
  if (ProfileRecords::ReadMachine(text, machine)) {
    MachineStruct again;
    Require(ProfileRecords::ReadMachine(ProfileRecords::ConvertMachineToString(machine), again));
  }
  if (const std::optional<MachineStruct> tints = ProfileRecords::ConvertStringToMachineColor(text)) {
    Require(
        ProfileRecords::ConvertStringToMachineColor(ProfileRecords::ConvertMachineColorToString(*tints)).has_value());
  }
}

constexpr void (*kReaders[])(std::string_view) = {ReadFile<CGameData>, ReadFile<CInventorySaveData>, ReadRobot,
                                                  ReadParts, ReadMachine};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // "0" to "4" in a seed file.
  kReaders[static_cast<unsigned char>(data[0] - '0') % std::size(kReaders)](text);
  return 0;
}
