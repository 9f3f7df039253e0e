/*
 * Lays pictures out in a labelled grid and writes it as a PNG file. Add only collects cells; Save
 * works out the columns, paints each cell with its label below and hands the result to
 * SavePicture. The first picture's size sets the step of the whole grid, so it relies on the
 * others having the same size.
 */
#include "art/studio/Sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cmath>
#include <stdexcept>

#include "engine/base/Math.h"

namespace clank::art {
namespace {

constexpr int kGap = 4;
constexpr int kLabelHeight = 24;
constexpr int kLabelPixels = 15;
constexpr double kScreenAspect = 1.5;
constexpr QRgb kPaper = 0x11151c;
constexpr QRgb kInk = 0xd5dde8;

}  // namespace

void SavePicture(const QImage& picture, const std::string& path) {
  const QString file = QString::fromStdString(path);
  QDir().mkpath(QFileInfo(file).path());
  if (!picture.save(file, "PNG")) throw std::runtime_error("Could not write " + path);
}

void Sheet::Add(QImage picture, const std::string& label) {
  m_Cells.push_back({std::move(picture), QString::fromStdString(label)});
}

void Sheet::Save(const std::string& path) const {
  if (m_Cells.empty()) throw std::runtime_error("There is nothing to draw");
  const int count = static_cast<int>(m_Cells.size());
  const QSize size = m_Cells.front().picture.size();
  const QSize step = size + QSize(kGap, kLabelHeight);
  // With c columns the grid's aspect is about c * c * width / (count * height); this solves for
  // the c that gives kScreenAspect. 12 square pictures give sqrt(18) = 4.24, so 5 columns.
  const int fitting = CeilToInt(std::sqrt(count * kScreenAspect * size.height() / size.width()));
  const int columns = std::min(m_Columns > 0 ? m_Columns : fitting, count);

  // Adding columns - 1 rounds the rows up: (12 + 5 - 1) / 5 is 3.
  QImage sheet(columns * step.width() + kGap, (count + columns - 1) / columns * step.height() + kGap,
               QImage::Format_RGB32);
  sheet.fill(QColor(kPaper));
  QPainter painter(&sheet);
  QFont font("Play");
  font.setPixelSize(kLabelPixels);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  painter.setFont(font);
  painter.setPen(QColor(kInk));
  for (int i = 0; i < count; ++i) {
    const QPoint corner(kGap + i % columns * step.width(), kGap + i / columns * step.height());
    painter.drawImage(corner, m_Cells[i].picture);
    painter.drawText(QRect(corner.x(), corner.y() + size.height(), size.width(), kLabelHeight), Qt::AlignCenter,
                     m_Cells[i].label);
  }
  SavePicture(sheet, path);
}

}  // namespace clank::art
