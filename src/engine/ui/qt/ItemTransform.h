#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace clank {

/// Moves an item's picture without touching its x, y, scale or rotation, which belong to its layout.
class ItemTransform final : public QQuickTransform {
 public:
  using QQuickTransform::QQuickTransform;

  void Set(const QTransform& transform) {
    if (std::exchange(m_Transform, transform) != transform) update();
  }

 private:
  void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(m_Transform); }

  QTransform m_Transform;
};

/// Scales and turns (clockwise, in degrees) about `pivot`.
inline QTransform About(QPointF pivot, qreal scaleX, qreal scaleY, qreal turn) {
  QTransform transform = QTransform::fromTranslate(pivot.x(), pivot.y());
  return transform.rotate(turn).scale(scaleX, scaleY).translate(-pivot.x(), -pivot.y());
}

}  // namespace clank
