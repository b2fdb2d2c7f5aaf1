#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <memory>

class QSvgRenderer;

namespace Kivos::Engine {

/// A picture whose colours are multiplied by a tint, rasterised for the size it has on the display. It shows a file
/// that ships with the program (`source`: SVG or a bitmap) or a picture from C++ (`image`), whichever was set last.
class TintedImage : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY changed)
  Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY changed)
  Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY styleChanged)
  Q_PROPERTY(FillMode fillMode MEMBER fillMode_ NOTIFY styleChanged)
  /// Rounds the corners of the picture.
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY styleChanged)
  /// The share of the width that is drawn, from the left: 0 to 1.
  Q_PROPERTY(qreal fillAmount MEMBER fillAmount_ NOTIFY styleChanged)

 public:
  enum FillMode { Fit, Crop, Stretch };
  Q_ENUM(FillMode)

  explicit TintedImage(QQuickItem* parent = nullptr);

  QUrl Source() const { return source_; }
  void SetSource(const QUrl& source);
  QImage Image() const { return image_; }
  void SetImage(const QImage& image);
  bool IsEmpty() const { return !vector_ && image_.isNull(); }

 signals:
  void changed();
  void styleChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QSizeF NaturalSize() const;
  /// The whole picture's place in item coordinates; when cropping, it reaches beyond the item.
  QRectF PictureRect() const;
  QImage Rasterize(const QRectF& area) const;
  void PictureChanged();

  QUrl source_;
  QImage image_;
  std::shared_ptr<QSvgRenderer> vector_;
  QColor tint_ = Qt::white;
  FillMode fillMode_ = Fit;
  qreal radius_ = 0;
  qreal fillAmount_ = 1;
};

}  // namespace Kivos::Engine
