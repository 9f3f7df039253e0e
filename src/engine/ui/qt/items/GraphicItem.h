#pragma once

#include <QColor>
#include <QQuickItem>

namespace clank {

/// What Plate and Picture share. The Image component works on either.
class GraphicItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Graphic)
  QML_UNCREATABLE("Use a Plate or a Picture")
  Q_PROPERTY(QColor color MEMBER m_Color NOTIFY lookChanged)
  /// How much is drawn, from 0 to 1, starting at the edge `fillFrom`.
  Q_PROPERTY(qreal fill MEMBER m_Fill NOTIFY lookChanged)
  Q_PROPERTY(Edge fillFrom MEMBER m_FillFrom NOTIFY lookChanged)
  /// Unlike `visible`, this leaves the children showing.
  Q_PROPERTY(bool drawn MEMBER m_IsDrawn NOTIFY lookChanged)
  Q_PROPERTY(bool takesTouches MEMBER m_TakesTouches NOTIFY lookChanged)

 public:
  enum Edge { LeftEdge, RightEdge, TopEdge, BottomEdge };
  Q_ENUM(Edge)

 Q_SIGNALS:
  void lookChanged();

 protected:
  explicit GraphicItem(QQuickItem* parent);

  bool HasAnythingToDraw() const { return m_IsDrawn && m_Fill > 0 && !size().isEmpty(); }
  bool IsFull() const { return m_Fill >= 1; }
  QRectF FilledPartOf(const QRectF& whole) const;

  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

  QColor m_Color = Qt::white;

 private:
  qreal m_Fill = 1;
  Edge m_FillFrom = LeftEdge;
  bool m_IsDrawn = true;
  bool m_TakesTouches = false;
};

}  // namespace clank
