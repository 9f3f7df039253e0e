/*
 * Works on the real window and on pictures of it, for what posted input events cannot show. Both
 * functions take canvas places and go through ToPixels first.
 */
#include "drive/Desktop.h"

#include <QImage>
#include <QProcess>
#include <QQuickWindow>
#include <cstdlib>

#include "engine/host/qt/Stage.h"
#include "engine/scene/Screen.h"

namespace clank::drive {
namespace {

// Canvas y grows upwards and pixel y downwards, so y is flipped. The width alone gives the scale
// for both axes.
QPoint ToPixels(Vec2 place, QSize picture) {
  const float scale = static_cast<float>(picture.width()) / Screen::Width();
  return {RoundToInt(place.x * scale), RoundToInt((Screen::Height() - place.y) * scale)};
}

}  // namespace

void ClickWithRealMouse(Vec2 place) {
  const QQuickWindow& window = Stage::Window();
  if (!window.isVisible()) throw std::runtime_error("the real mouse needs --window");
  // The window's size is in logical units; the ratio turns it into the display's pixels.
  const QPoint pixel = ToPixels(place, window.size() * window.devicePixelRatio());
  const QStringList arguments{
      "mousemove", "--window", QString::number(window.winId()), QString::number(pixel.x()), QString::number(pixel.y()),
      "click",     "1"};
  if (QProcess::execute("xdotool", arguments) != 0) throw std::runtime_error("xdotool could not click");
}

bool ShowsScene(const std::string& screenshot, const CanvasRect& part) {
  constexpr int kEdgeContrast = 12;
  constexpr double kLeastShareOfEdges = 0.02;

  const QImage whole(QString::fromStdString(screenshot));
  const QImage picture = whole.copy(
      {ToPixels({part.low.x, part.high.y}, whole.size()), ToPixels({part.high.x, part.low.y}, whole.size())});
  int edges = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 1; x < picture.width(); ++x) {
      edges += std::abs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(x - 1, y))) >= kEdgeContrast;
    }
  }
  // Counts sharp steps between horizontal neighbours: 100 by 50 pixels need more than 100. A file
  // that cannot be read gives 0 > 0, which is false.
  return edges > kLeastShareOfEdges * picture.width() * picture.height();
}

}  // namespace clank::drive
