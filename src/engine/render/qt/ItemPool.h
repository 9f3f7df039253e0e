#pragma once

#include <QQmlComponent>
#include <vector>

namespace clank {

/// Instances of one QML file that are handed out afresh for each picture. `owner` deletes them.
class ItemPool {
 public:
  /// `file` is one of those in scene/. Each instance starts with `properties`.
  ItemPool(const QString& file, QObject& owner, QVariantMap properties);

  /// The next instance, made visible. It keeps the properties of its last use.
  QObject& Take();
  /// Hides those that were not taken since the last call, and starts again from the first.
  void HideRest();

 private:
  QQmlComponent m_Component;
  QObject& m_Owner;
  QVariantMap m_Properties;
  std::vector<QObject*> m_Items;
  std::size_t m_Taken = 0;
};

}  // namespace clank
