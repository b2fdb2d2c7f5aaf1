/*
 * Draws a vector or bitmap picture by rasterising it on the CPU and handing the result to the
 * scene graph as a texture. The setters fill at most one of `vector_` and `image_`, then go
 * through `PictureChanged`, which updates the implicit size and asks for a repaint. Changes of
 * style or size ask for one too. The repaint reaches `updatePaintNode`, which finds the visible
 * area, has `Rasterize` draw it with tint, fill and corners, and uploads a new texture.
 */
#include "engine/canvas/tinted_image.h"

#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>
#include <algorithm>

#include "engine/canvas/canvas.h"

namespace Kivos::Engine {
namespace {

/// One icon is shown many times over; it is parsed once for as long as anything shows it.
std::shared_ptr<QSvgRenderer> SharedVector(const QString& path) {
  static QHash<QString, std::weak_ptr<QSvgRenderer>> cache;
  // The cache holds weak pointers, so this strong one keeps the renderer alive until the caller
  // has it.
  std::shared_ptr<QSvgRenderer> vector = cache.value(path).lock();
  if (!vector) cache[path] = vector = std::make_shared<QSvgRenderer>(path);
  // A file that cannot be parsed gives null. Its renderer dies on return, so the next request
  // reads the file again.
  return vector->isValid() ? vector : nullptr;
}

void Multiply(QImage& premultiplied, const QColor& tint) {
  // Premultiplied pixels need a premultiplied tint, or a colour could exceed its alpha. Red at
  // alpha 128 becomes (128, 0, 0, 128), and turns an opaque white pixel into exactly that.
  const QRgb by = qPremultiply(tint.rgba());
  for (int y = 0; y < premultiplied.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(premultiplied.scanLine(y));
    std::transform(line, line + premultiplied.width(), line, [by](QRgb pixel) {
      return qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                   qAlpha(pixel) * qAlpha(by) / 255);
    });
  }
}

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Paints the picture as a brush inside a rounded rectangle, which smooths the edges of the
// corners. The brush starts at the origin, as the rectangle does, so the pixels stay in place.
QImage WithRoundCorners(const QImage& picture, qreal radius) {
  QImage rounded = Blank(picture.size());
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(picture);
  painter.drawRoundedRect(picture.rect(), radius, radius);
  return rounded;
}

}  // namespace

TintedImage::TintedImage(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag the scene graph does not call `updatePaintNode`.
  setFlag(ItemHasContents);
  connect(this, &TintedImage::styleChanged, this, &QQuickItem::update);
}

void TintedImage::SetSource(const QUrl& source) {
  // An empty source passes even when it is unchanged, because `SetImage` leaves `source_` empty as
  // well: setting an empty source must still remove that image.
  if (source == source_ && !source.isEmpty()) return;
  source_ = source;
  const QQmlContext* context = qmlContext(this);
  // A relative URL is resolved against the QML file that uses the item. An item made in C++ may
  // have no context, and its URL is then taken as it is.
  const QString path = QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(source) : source);
  const bool isVector = path.endsWith(".svg");
  vector_ = isVector ? SharedVector(path) : nullptr;
  image_ = isVector || source.isEmpty() ? QImage() : QImage(path);
  if (IsEmpty() && !source.isEmpty()) qmlWarning(this) << "Cannot read " << source.toString();
  PictureChanged();
}

void TintedImage::SetImage(const QImage& image) {
  source_.clear();
  vector_.reset();
  image_ = image;
  PictureChanged();
}

void TintedImage::PictureChanged() {
  setImplicitSize(NaturalSize().width(), NaturalSize().height());
  update();
  emit changed();
}

void TintedImage::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // A move alone keeps the raster valid, so it costs no new texture.
  if (now.size() != before.size()) update();
}

QSizeF TintedImage::NaturalSize() const {
  return vector_ ? vector_->defaultSize() : image_.size();
}

QRectF TintedImage::PictureRect() const {
  if (fillMode_ == Stretch) return boundingRect();
  // For a picture of 200 by 100 in an item of 100 by 100, `Fit` gives 100 by 50 at (0, 25), and
  // `Crop` gives 200 by 100 at (-50, 0).
  QRectF picture({},
                 NaturalSize().scaled(size(), fillMode_ == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding));
  picture.moveCenter(boundingRect().center());
  return picture;
}

QImage TintedImage::Rasterize(const QRectF& area) const {
  const QRectF picture = PictureRect();
  qreal density = Canvas::PixelsPerUnit(this);
  // A tilted picture falls between the display's pixels, and would blur without some to spare.
  if (mapToScene({1, 0}).y() != mapToScene({0, 0}).y()) density *= 2;
  // Enlarging a bitmap is left to the graphics card.
  if (!vector_ && radius_ <= 0) {
    // A bitmap 64 pixels wide, shown 200 units wide, gets at most 0.32 pixels per unit, which
    // makes a raster of about 64 pixels. When stretched, the axis with more pixels per unit
    // decides.
    density = std::min(density, std::max(image_.width() / picture.width(), image_.height() / picture.height()));
  }

  // A very thin area can round to zero pixels, and an image without pixels cannot be painted on.
  QImage result = Blank((area.size() * density).toSize().expandedTo({1, 1}));
  {
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale is taken from the raster's real size, since rounding to whole pixels makes it
    // differ a little from `density`. The shift puts the top left of `area` at the raster's
    // origin.
    const QRectF target = QTransform::fromScale(result.width() / area.width(), result.height() / area.height())
                              .mapRect(picture.translated(-area.topLeft()));
    if (vector_) {
      vector_->render(&painter, target);
    } else {
      const QRect pixels = target.toRect();
      painter.drawImage(pixels.topLeft(),
                        image_.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // This mode wipes pixels to transparent whatever the brush, so the black below is never seen.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // An amount of 0.25 on a raster 200 pixels wide keeps the left 50 and wipes 150. The share is
    // of the visible area, not of the parts that cropping cuts off.
    const qreal filled = result.width() * std::clamp(fillAmount_, 0.0, 1.0);
    painter.fillRect(QRectF(filled, 0, result.width() - filled, result.height()), Qt::black);
  }
  if (tint_ != Qt::white) Multiply(result, tint_);
  // The radius is in item units, so it is scaled to raster pixels. The corners belong to the whole
  // raster, not to its filled part.
  return radius_ > 0 ? WithRoundCorners(result, radius_ * density) : result;
}

QSGNode* TintedImage::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  const QRectF area = IsEmpty() ? QRectF() : PictureRect().intersected(boundingRect());
  if (area.isEmpty()) {
    // Returning null does not free the old node; that is left to this method.
    delete oldNode;
    return nullptr;
  }
  auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
  // As the owner, the node deletes its previous texture when it is given the next one, and the
  // last one when it dies itself.
  node->setOwnsTexture(true);
  node->setTexture(window()->createTextureFromImage(Rasterize(area)));
  // The source rectangle is measured in texture pixels, so it has to follow the size of each new
  // raster.
  node->setSourceRect(QRectF({}, node->texture()->textureSize()));
  node->setFiltering(QSGTexture::Linear);
  node->setRect(area);
  return node;
}

}  // namespace Kivos::Engine
