/*
 * Keeps the profile, its backup and the inventory in three files. Saving encodes the shared
 * instance and writes it; loading decodes a file into a new record. A load swaps only the pointer
 * that CSaveLoad holds, so CGameData::instance and CInventorySaveData::instance stay as they were,
 * and whoever wants the loaded values takes them from here.
 */
#include "core/save/CSaveLoad.h"

#include "core/save/SaveFormat.h"
#include "engine/storage/DataDirectory.h"

namespace clank {
namespace {

// Loops over a copy, so that a listener which adds to the list cannot upset the loop. The newcomer
// is first called at the next write.
void TellProfileWritten() {
  // A listener may add another.
  const std::vector<std::function<void()>> listeners = CSaveLoad::m_OnProfileWritten;
  for (const std::function<void()>& listener : listeners) listener();
}

template <class Record>
bool Read(std::string_view fileName, std::shared_ptr<Record>& target) {
  if (!DataDirectory::Exists(fileName)) return false;
  try {
    const std::optional<std::string> bytes = DataDirectory::Read(fileName);
    if (!bytes) throw SaveFormatError("it cannot be opened");
    // A failed decode leaves its record half filled, so it gets a fresh one and `target` changes
    // only after success.
    auto record = std::make_shared<Record>();
    DecodeSave(*bytes, *record);
    target = std::move(record);
    return true;
  } catch (const SaveFormatError& failure) {
    Log::Warning("{}: {}", fileName, failure.what());
    DataDirectory::SetAside(fileName);
    return false;
  }
}

}  // namespace

void CSaveLoad::Save() {
  m_SavedGame = CGameData::instance;
  if (DataDirectory::Write(m_FileName, EncodeSave(*m_SavedGame))) TellProfileWritten();
}

void CSaveLoad::SaveBackup() {
  m_SavedGame = CGameData::instance;
  if (DataDirectory::Write(m_BackupFileName, EncodeSave(*m_SavedGame))) TellProfileWritten();
}

bool CSaveLoad::SaveInventory() {
  m_InventorySavedData = CInventorySaveData::instance;
  return DataDirectory::Write(m_InventorySaveFileName, EncodeSave(*m_InventorySavedData));
}

bool CSaveLoad::Load() {
  return Read(m_FileName, m_SavedGame);
}

bool CSaveLoad::LoadBackup() {
  return Read(m_BackupFileName, m_SavedGameBackup);
}

bool CSaveLoad::LoadInventory() {
  // After a failure the flag is false although the earlier record is still there.
  m_HasInventoryData = Read(m_InventorySaveFileName, m_InventorySavedData);
  return m_HasInventoryData;
}

void CSaveLoad::Delete() {
  DataDirectory::Remove(m_FileName);
}

void CSaveLoad::DeleteBackup() {
  DataDirectory::Remove(m_BackupFileName);
}

void CSaveLoad::DeleteInventorySavedData() {
  DataDirectory::Remove(m_InventorySaveFileName);
}

bool CSaveLoad::BetaSaveFileExists() {
  return DataDirectory::Exists(m_FileName);
}

}  // namespace clank
