#pragma once

#include <QImage>

namespace clank::art {

/// The picture in 256 colours, with its soft edges kept. As a PNG file it is about a third of the size.
QImage WithPalette(const QImage& picture);

}  // namespace clank::art
