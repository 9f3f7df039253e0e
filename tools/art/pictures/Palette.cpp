/*
 * Reduces a picture to at most 256 colours by splitting its pixels into buckets. Pixels are
 * gathered with premultiplied colour and alpha, the bucket with the largest error is split at its
 * mean again and again, and each bucket then becomes one entry of the colour table. Entry 0 is
 * kept for the pixels that are fully clear.
 */
#include "art/pictures/Palette.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace clank::art {
namespace {

constexpr std::size_t kColorCount = 256;

struct Pixel {
  QPoint place;
  glm::dvec4 color;
};

/// Pixels that will share one colour.
struct Bucket {
  explicit Bucket(std::vector<Pixel> members) : pixels(std::move(members)) {
    for (const Pixel& pixel : pixels) mean += pixel.color;
    // The divisor is at least 1, so the empty bucket gets a mean of 0 and not a division by zero.
    mean /= std::max<double>(static_cast<double>(pixels.size()), 1);
    glm::dvec4 spread{0};
    for (const Pixel& pixel : pixels) spread += (pixel.color - mean) * (pixel.color - mean);
    for (int channel = 1; channel < 4; ++channel) widest = spread[channel] > spread[widest] ? channel : widest;
    error = spread[widest];
  }

  std::vector<Pixel> pixels;
  glm::dvec4 mean{0};
  int widest = 0;
  double error = 0;
};

}  // namespace

QImage WithPalette(const QImage& picture) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::vector<Pixel> visible;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb rgba = source.pixel(x, y);
      if (qAlpha(rgba) > 0) visible.push_back({{x, y}, {qRed(rgba), qGreen(rgba), qBlue(rgba), qAlpha(rgba)}});
    }
  }

  // Keep halving the bucket that its mean fits worst. The first stays empty: it is the clear background.
  std::vector<Bucket> buckets{Bucket({}), Bucket(std::move(visible))};
  while (buckets.size() < kColorCount) {
    Bucket& worst = *std::ranges::max_element(buckets, {}, &Bucket::error);
    if (worst.error == 0) break;
    std::vector<Pixel> halves[2];
    // Values of 10, 10 and 40 have a mean of 20, so the two 10s go to the first half and 40 to the
    // second. An error above zero means that pixels lie on both sides.
    for (const Pixel& pixel : worst.pixels)
      halves[pixel.color[worst.widest] > worst.mean[worst.widest]].push_back(pixel);
    // Goes before emplace_back, which may move the buckets and leave this reference dangling.
    worst = Bucket(std::move(halves[0]));
    buckets.emplace_back(std::move(halves[1]));
  }

  QImage result(source.size(), QImage::Format_Indexed8);
  result.setColorCount(static_cast<int>(buckets.size()));
  result.fill(0);
  for (int index = 0; index < result.colorCount(); ++index) {
    const glm::ivec4 mean(buckets[index].mean + 0.5);
    // The means are premultiplied, but a colour table holds plain colours.
    result.setColor(index, qUnpremultiply(qRgba(mean.r, mean.g, mean.b, mean.a)));
    for (const Pixel& pixel : buckets[index].pixels) result.setPixel(pixel.place, index);
  }
  return result;
}

}  // namespace clank::art
