#pragma once

#include "engine/ui/qt/items/GraphicItem.h"

namespace clank {

/// A PNG or SVG content file, multiplied by `color`. The file is not read until the item is drawn.
class PictureItem : public clank::GraphicItem {  // qmllint finds the base only by its full name.
  Q_OBJECT
  QML_NAMED_ELEMENT(Picture)
  /// The path below content/. A missing file is a logged error.
  Q_PROPERTY(QString source MEMBER m_Source WRITE SetSource NOTIFY pictureChanged)
  /// What to do when the file has another shape than the item.
  Q_PROPERTY(Qt::AspectRatioMode aspect MEMBER m_Aspect NOTIFY pictureChanged)

 public:
  explicit PictureItem(QQuickItem* parent = nullptr) : GraphicItem(parent) {}

  void SetSource(const QString& source);

 Q_SIGNALS:
  void pictureChanged();

 private:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

  QString m_Source;
  /// Where the source is on disk.
  QString m_File;
  Qt::AspectRatioMode m_Aspect = Qt::KeepAspectRatio;
};

}  // namespace clank
