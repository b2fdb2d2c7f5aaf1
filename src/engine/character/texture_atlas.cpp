/*
 * Flattens each tile's overlays into an image and packs the images into one texture, at most
 * `resolution` wide and high. Build paints first, then has Pack look for places, halving all tiles
 * until they fit, and only then scales and copies the pixels. Pack reserves the border that
 * CopyWithGutter later fills, so both must use the same gutter. A single tile has no neighbours:
 * it gets no gutter and a texture that can repeat.
 */
#include "engine/character/texture_atlas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>

#include "engine/character/recycled_image.h"
#include "platform/error.h"

namespace Kivos::Engine {
namespace {

constexpr auto kFormat = QImage::Format_RGBA8888;
constexpr int kPixelBytes = 4;
constexpr int kBlankSize = 4;
/// Each tile's edge is repeated this far, so that filtering and the first mipmaps do not read its neighbours.
constexpr int kGutter = 8;

QImage Tinted(const OverlayDataAsset& overlay) {
  QImage image = overlay.Image.convertToFormat(kFormat);
  if (overlay.Tint == glm::vec4(1)) {
    return image;
  }
  // `scanLine` detaches the image, so the overlay's own pixels stay unchanged when no conversion
  // was needed.
  for (int y = 0; y < image.height(); ++y) {
    uchar* row = image.scanLine(y);
    for (int i = 0; i < image.width() * kPixelBytes; ++i) {
      const float value = static_cast<float>(row[i]) * overlay.Tint[i % kPixelBytes];
      // Adding a half rounds to nearest, and the clamp stops overflow: 101 × 0.5 gives 51, and 200
      // × 1.5 gives 255.
      row[i] = static_cast<uchar>(std::clamp(value + 0.5F, 0.0F, 255.0F));
    }
  }
  return image;
}

QImage Paint(const OverlayList& overlays) {
  if (overlays.empty() || overlays.front()->Image.isNull()) {
    QImage blank(kBlankSize, kBlankSize, kFormat);
    blank.fill(Qt::white);
    return blank;
  }
  // The first overlay sets the size of the tile; later ones are stretched into it.
  QImage image = Tinted(*overlays.front());
  if (overlays.size() > 1) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& overlay : std::span(overlays).subspan(1)) {
      painter.drawImage(overlay->Rect.isNull() ? image.rect() : overlay->Rect, Tinted(*overlay));
    }
  }
  return image;
}

QSize Shrunk(QSize size, int divisor) {
  // Keeps thin tiles from vanishing: 2 × 256 at divisor 8 becomes 1 × 32.
  return (size / divisor).expandedTo({1, 1});
}

/// Shelves, tallest tiles first. Gives each tile's place without its gutter, or nothing when they do not fit.
std::optional<std::vector<QRect>> Pack(const std::vector<QImage>& images, int divisor, int gutter, int resolution) {
  std::vector<std::size_t> order(images.size());
  std::iota(order.begin(), order.end(), 0);
  // The index settles ties between equal heights, so the same tiles get the same layout each time.
  std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(-images[i].height(), i); });

  std::vector<QRect> places(images.size());
  QPoint cursor;
  int shelfHeight = 0;
  for (const std::size_t i : order) {
    const QSize size = Shrunk(images[i].size(), divisor);
    const QSize padded = size + QSize(2 * gutter, 2 * gutter);
    // Opens a new shelf below the current one. Two tiles of 120 × 120 with gutter 8 need 136 each,
    // so at resolution 256 the second moves down to y = 136, where it does not fit either. At
    // divisor 2 they need 76 each and stand side by side at (8, 8) and (84, 8).
    if (cursor.x() + padded.width() > resolution) {
      cursor = {0, cursor.y() + shelfHeight};
      shelfHeight = 0;
    }
    // Tested after the move to a new shelf, so a tile too wide for even an empty shelf fails here.
    if (padded.width() > resolution || cursor.y() + padded.height() > resolution) {
      return std::nullopt;
    }
    places[i] = QRect(cursor + QPoint(gutter, gutter), size);
    cursor.rx() += padded.width();
    shelfHeight = std::max(shelfHeight, padded.height());
  }
  return places;
}

void CopyWithGutter(const QImage& tile, QRect place, QImage& atlas) {
  const auto rowBytes = static_cast<std::size_t>(place.width()) * kPixelBytes;
  // Rows above and below the tile repeat its first and last row. As the side gutters are filled
  // for those rows too, the corners get the corner pixels. The tile must already have the size of
  // `place`.
  for (int y = -kGutter; y < place.height() + kGutter; ++y) {
    const uchar* from = tile.constScanLine(std::clamp(y, 0, place.height() - 1));
    uchar* to = atlas.scanLine(place.y() + y) + (static_cast<std::ptrdiff_t>(place.x()) * kPixelBytes);
    std::memcpy(to, from, rowBytes);
    for (std::ptrdiff_t x = 0; x < kGutter; ++x) {
      std::memcpy(to - ((x + 1) * kPixelBytes), from, kPixelBytes);
      std::memcpy(to + rowBytes + (x * kPixelBytes), from + rowBytes - kPixelBytes, kPixelBytes);
    }
  }
}

QImage Resized(const QImage& image, QSize size) {
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(kFormat);
}

}  // namespace

TextureAtlas TextureAtlas::Build(std::vector<OverlayList> tiles, int resolution) {
  std::vector<QImage> images;
  std::ranges::transform(tiles, std::back_inserter(images), Paint);
  const bool lone = images.size() == 1;
  const int gutter = lone ? 0 : kGutter;

  int divisor = 1;
  std::optional<std::vector<QRect>> places;
  while (!(places = Pack(images, divisor, gutter, resolution))) {
    // The gutter does not shrink with the tiles, so each keeps needing at least 17 × 17 pixels and
    // too many never fit. This ends the search.
    if (divisor > resolution) {
      throw Error(QString("%1 textures do not fit into an atlas of %2 pixels").arg(images.size()).arg(resolution));
    }
    divisor *= 2;
  }

  // Crops the texture to the part in use: 152 × 76 for the two tiles above. Without tiles it stays
  // a single white pixel.
  QSize size(1, 1);
  for (const QRect& place : *places) {
    size = size.expandedTo({place.x() + place.width() + gutter, place.y() + place.height() + gutter});
  }
  QImage image;
  if (lone) {
    image = Resized(images.front(), size);
  } else {
    image = RecycledImage(size, kFormat);
    // Recycled pixels hold old content, which would show wherever no tile is copied.
    image.fill(Qt::white);
    for (std::size_t i = 0; i < images.size(); ++i) {
      CopyWithGutter(Resized(images[i], (*places)[i].size()), (*places)[i], image);
    }
  }

  TextureAtlas atlas;
  atlas.Tiles = std::move(tiles);
  // Stretches the cropped size back to `resolution` on each axis, so that a region divided by the
  // resolution gives UVs. The second tile's x of 84 becomes 84 × 256 / 152, about 141.5.
  const double scaleX = static_cast<double>(resolution) / size.width();
  const double scaleY = static_cast<double>(resolution) / size.height();
  for (const QRect& place : *places) {
    atlas.Regions.emplace_back(place.x() * scaleX, place.y() * scaleY, place.width() * scaleX, place.height() * scaleY);
  }
  atlas.Texture =
      std::make_shared<Engine::Texture>(std::move(image), "Atlas", lone ? TextureWrap::Repeat : TextureWrap::Clamp);
  atlas.CropResolution = {size.width(), size.height()};
  atlas.ResolutionScale = glm::vec2(1.0F / static_cast<float>(divisor));
  return atlas;
}

}  // namespace Kivos::Engine
