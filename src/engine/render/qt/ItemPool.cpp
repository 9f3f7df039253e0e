/*
 * Keeps QML items from picture to picture and makes a new one only when a picture needs more than
 * there are. Items are taken in order, and HideRest ends the round.
 */
#include "engine/render/qt/ItemPool.h"

#include <stdexcept>

#include "engine/host/qt/Stage.h"

namespace clank {

ItemPool::ItemPool(const QString& file, QObject& owner, QVariantMap properties)
    : m_Component(&Stage::Qml(), QUrl("qrc:/render/scene/" + file)),
      m_Owner(owner),
      m_Properties(std::move(properties)) {}

QObject& ItemPool::Take() {
  if (m_Taken == m_Items.size()) {
    QObject* item = m_Component.isReady() ? m_Component.createWithInitialProperties(m_Properties) : nullptr;
    // Reached both when the file did not load and when no instance could be made.
    if (!item) throw std::runtime_error(m_Component.errorString().toStdString());
    item->setParent(&m_Owner);
    m_Items.push_back(item);
  }
  QObject& item = *m_Items[m_Taken++];
  item.setProperty("visible", true);
  return item;
}

void ItemPool::HideRest() {
  for (std::size_t i = m_Taken; i < m_Items.size(); ++i) m_Items[i]->setProperty("visible", false);
  m_Taken = 0;
}

}  // namespace clank
