#pragma once

#include <any>
#include <map>
#include <memory>
#include <string_view>

#include "core/save/SavedFields.h"

namespace clank {

/// A saved profile: one value for each entry of SavedFields.h. In a new record all are zero, empty or null.
class CGameData {
 public:
  /// The record that every save fills and writes. Those read from files are others.
  static inline const std::shared_ptr<CGameData> instance = std::make_shared<CGameData>();

  /// Copies the profile and writes the main or the backup file, unless the save guard refuses.
  void SaveGameData(bool isBackup);
  /// Makes the better of CSaveLoad's two records the live profile, or a new player's when both are empty.
  static void PropagateLoadData();

  /// Plain copies, which announce nothing. Parts and other shared objects are not cloned, and one that the profile
  /// lacks leaves the record's as it is.
  void CopyFromProfile();
  void CopyToProfile();

  template <class Visit>
  void Fields(Visit&& visit) {
    ForEachSavedField([&]<class T>(std::string_view name, T& /*liveValue*/) { visit(name, Field<T>(name)); });
  }

 private:
  template <class T>
  T& Field(std::string_view name) {
    std::any& field = m_Fields[name];
    return field.has_value() ? std::any_cast<T&>(field) : field.emplace<T>();
  }

  /// False for a record that was never filled.
  bool HasCore() { return Field<PartPtr>("m_Core") != nullptr; }
  double TotalGameOpenTime() { return Field<double>("m_TotalGameOpenTime"); }

  std::map<std::string_view, std::any> m_Fields;
};

}  // namespace clank
