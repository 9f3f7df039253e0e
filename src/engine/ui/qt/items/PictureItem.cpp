/*
 * Draws an image file through a cache of tinted textures made to suit the size on screen. Setting
 * the source finds the file, and updatePaintNode then asks for a texture by size in device pixels,
 * aspect and colour, and places it in an image node. Cache and nodes share ownership of the
 * textures, so one dropped by the cache lives on while a node shows it.
 */
#include "engine/ui/qt/items/PictureItem.h"

#include <QCache>
#include <QImageReader>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>
#include <memory>
#include <span>

#include "engine/base/Log.h"
#include "engine/host/qt/Stage.h"
#include "engine/storage/Content.h"

namespace clank {
namespace {

using Texture = std::shared_ptr<QSGTexture>;

// Pictures are made a little larger than they show, so that they stay sharp when a motion enlarges them.
constexpr qreal kOversize = 1.25;
// Sizes are rounded up to this step, so that dragging the window's corner does not make a texture for each pixel.
constexpr int kSizeStep = 16;
constexpr int kLargestSide = 4096;
// Measured against the summed pixel counts given on insertion. It has room for sixteen textures of
// 1024 by 1024.
constexpr int kCachedPixels = 16 << 20;

QString Locate(const QString& source) {
  static QHash<QString, QString> files{{"", ""}};
  if (!files.contains(source)) {
    // The entry exists before the search, so a missing file stays in the table with an empty path
    // and is looked for and logged once.
    QString& file = files[source];
    try {
      file = QString::fromStdString(Content::Locate(source.toStdString()));
    } catch (const ContentError& error) {
      Log::Error("{}", error.what());
    }
  }
  return files.value(source);
}

QImage Render(const QString& file, QSize room, Qt::AspectRatioMode aspect, QRgb tint) {
  QImageReader reader(file);
  const QSize own = reader.size();
  // Integer scaling can round a side to 0: fitting 1000 by 2 into 100 by 100 gives 100 by 0, which
  // becomes 100 by 1.
  const QSize wanted = own.scaled(room, aspect).expandedTo({1, 1});
  // An SVG is rendered at whatever size is wanted, while other formats are only scaled down here.
  if (reader.format() == "svg" || wanted.width() < own.width()) reader.setScaledSize(wanted);
  QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) Log::Error("{}: {}", file.toStdString(), reader.errorString().toStdString());

  // Rows of 32-bit pixels have no padding, so the buffer can be walked as one run. A null image
  // gives an empty one.
  const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
  for (QRgb& pixel : pixels) {
    // Tinting only lowers the channels, so they stay within the alpha, as premultiplied pixels
    // must. 200 under a tint of 128 becomes 100.
    pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255, qBlue(pixel) * qBlue(tint) / 255,
                  qAlpha(pixel));
  }
  return image;
}

/// Null for a file that cannot be read.
Texture TextureOf(QQuickWindow& window, const QString& file, QSizeF shown, Qt::AspectRatioMode aspect, QRgb tint) {
  static QCache<QString, Texture> cache(kCachedPixels);
  // Textures must go before the scene graph that they were made for. Being static, the connection
  // is made once.
  static const auto clearing = QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, [] { cache.clear(); });

  // A side of 100 pixels becomes 125 and rounds up to 128, as does every whole number from 90 to
  // 102.
  const auto side = [](qreal pixels) { return qMin(qCeil(pixels * kOversize / kSizeStep) * kSizeStep, kLargestSide); };
  const QSize room(side(shown.width()), side(shown.height()));
  const QString key = QString::asprintf("%d %d %d %x ", room.width(), room.height(), aspect, tint) + file;
  if (const Texture* known = cache.object(key)) return *known;

  const QImage image = Render(file, room, aspect, tint);
  Texture texture(image.isNull() ? nullptr : window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
  // A failed picture is kept as null at no cost, so it is not read again while the entry lasts.
  // The returned copy holds its own share, since the cache deletes at once what exceeds its limit.
  cache.insert(key, new Texture(texture), qsizetype{image.width()} * image.height());
  return texture;
}

/// Keeps its texture alive after the cache has let go of it.
struct PictureNode : QSGOpacityNode {
  explicit PictureNode(QQuickWindow& window) : image(window.createImageNode()) {
    image->setFiltering(QSGTexture::Linear);
  }

  QSGImageNode* image;
  Texture texture;
};

}  // namespace

void PictureItem::SetSource(const QString& source) {
  if (std::exchange(m_Source, source) == source) return;
  m_File = Locate(source);
  update();
  Q_EMIT pictureChanged();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
  GraphicItem::itemChange(change, data);
  // Hiding needs an update too, so that updatePaintNode lets go of the node and its texture.
  if (change == ItemVisibleHasChanged) update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  Texture texture;
  if (isVisible() && HasAnythingToDraw() && !m_File.isEmpty()) {
    const QQuickItem& canvas = Stage::ScreenLayer();
    // The layer's scale enters the texture's size below. The unique connection keeps repeated
    // paints from adding more.
    connect(&canvas, &QQuickItem::scaleChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    const QSizeF pixels = size() * canvas.scale() * window()->effectiveDevicePixelRatio();
    texture = TextureOf(*window(), m_File, pixels, m_Aspect, m_Color.rgb());
  }
  if (!texture) {
    delete old;
    return nullptr;
  }

  // An expanding aspect makes this larger than the item, and the intersection below cuts off the
  // overhang.
  QRectF whole({}, QSizeF(texture->textureSize()).scaled(size(), m_Aspect));
  whole.moveCenter(boundingRect().center());
  const QRectF shown = FilledPartOf(whole.intersected(boundingRect()));
  const QTransform toTexture = QTransform::fromScale(texture->textureSize().width() / whole.width(),
                                                     texture->textureSize().height() / whole.height());

  PictureNode* const node = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
  // The node gets the new texture before its share of the old one is released, so it is not left
  // pointing at a deleted one.
  node->image->setTexture(texture.get());
  node->texture = texture;
  node->image->setRect(shown);
  // The source is in texture pixels: on a 256 wide texture shown 100 wide, the part from 20 to 100
  // maps to 51.2 to 256.
  node->image->setSourceRect(toTexture.mapRect(shown.translated(-whole.topLeft())));
  // Alpha is left out of the tint and applied here, so a fading colour needs no new textures.
  node->setOpacity(m_Color.alphaF());
  if (!old) node->appendChildNode(node->image);
  return node;
}

}  // namespace clank
