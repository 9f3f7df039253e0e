#pragma once

#include <QPolygonF>

#include "engine/ui/qt/items/GraphicItem.h"

namespace clank {

/// A sheet of colour with cut corners, a border and a glow. Any number of them draw in one batch.
class PlateItem : public clank::GraphicItem {  // qmllint finds the base only by its full name.
  Q_OBJECT
  QML_NAMED_ELEMENT(Plate)
  /// How far the top left and bottom right corners are cut off, and how far the other two.
  Q_PROPERTY(qreal cut MEMBER m_Cut NOTIFY shapeChanged)
  Q_PROPERTY(qreal minorCut MEMBER m_MinorCut NOTIFY shapeChanged)
  /// How far the top edge lies to the right of the bottom edge.
  Q_PROPERTY(qreal slant MEMBER m_Slant NOTIFY shapeChanged)
  /// How much darker the bottom is than the top, from 0 to 1.
  Q_PROPERTY(qreal shade MEMBER m_Shade NOTIFY shapeChanged)
  Q_PROPERTY(qreal borderWidth MEMBER m_BorderWidth NOTIFY shapeChanged)
  Q_PROPERTY(QColor borderColor MEMBER m_BorderColor NOTIFY shapeChanged)
  /// How far a glow, or with a dark colour a shadow, reaches beyond the edge.
  Q_PROPERTY(qreal glow MEMBER m_Glow NOTIFY shapeChanged)
  Q_PROPERTY(QColor glowColor MEMBER m_GlowColor NOTIFY shapeChanged)

 public:
  explicit PlateItem(QQuickItem* parent = nullptr) : GraphicItem(parent) {}

 Q_SIGNALS:
  void shapeChanged();

 private:
  void componentComplete() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  /// Convex and clockwise.
  QPolygonF Outline() const;

  qreal m_Cut = 0;
  qreal m_MinorCut = 0;
  qreal m_Slant = 0;
  qreal m_Shade = 0;
  qreal m_BorderWidth = 0;
  QColor m_BorderColor = Qt::white;
  qreal m_Glow = 0;
  QColor m_GlowColor = Qt::black;
};

}  // namespace clank
