/*
 * Works out which part of a graphic its fill leaves showing, and asks for a repaint when its look
 * or size changes.
 */
#include "engine/ui/qt/items/GraphicItem.h"

namespace clank {

GraphicItem::GraphicItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

QRectF GraphicItem::FilledPartOf(const QRectF& whole) const {
  // A fill of 0.25 from the left edge takes 150 off the right of a 200 wide rectangle.
  const QSizeF empty = whole.size() * (1 - qMin(m_Fill, 1.0));
  return whole.adjusted(m_FillFrom == RightEdge ? empty.width() : 0, m_FillFrom == BottomEdge ? empty.height() : 0,
                        m_FillFrom == LeftEdge ? -empty.width() : 0, m_FillFrom == TopEdge ? -empty.height() : 0);
}

void GraphicItem::componentComplete() {
  QQuickItem::componentComplete();
  // Connected only now, so the initial property values do not trigger it.
  connect(this, &GraphicItem::lookChanged, this, &QQuickItem::update);
}

void GraphicItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

}  // namespace clank
