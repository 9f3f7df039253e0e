#include "engine/render/qt/ItemPool.h"

#include "engine/host/qt/Stage.h"
#include "engine/storage/Content.h"

namespace clank {

ItemPool::ItemPool(std::string_view file, QObject& owner, QVariantMap properties)
    : m_Component(&Stage::Qml(), QUrl::fromLocalFile(QString::fromStdString(Content::Locate(file)))),
      m_Owner(owner),
      m_Properties(std::move(properties)) {}

QObject& ItemPool::Take() {
  if (m_Taken == m_Items.size()) {
    QObject* item = m_Component.isReady() ? m_Component.createWithInitialProperties(m_Properties) : nullptr;
    if (!item) throw ContentError(m_Component.errorString().toStdString());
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
