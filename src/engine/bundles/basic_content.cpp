/*
 * Decodes the bytes of a bundle into texts, sprites and videos. Pictures go through DecodeImage,
 * which bounds their size, while a video is only pointed at in the cache.
 */
#include "engine/bundles/basic_content.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/error.h"

namespace Kivos::Engine {

QImage DecodeImage(const QByteArray& bytes, const QString& name) {
  QBuffer buffer;
  buffer.setData(bytes);
  // Naming the format keeps downloaded bytes away from every other image plug-in.
  QImageReader reader(&buffer, bytes.startsWith("\xff\xd8") ? "jpeg" : "png");
  reader.setAutoDetectImageFormat(false);
  // The size comes from the picture's header, so an oversized one is refused before its pixels are
  // decoded. An unreadable header gives a negative size, which passes here and fails in read().
  const QSize size = reader.size();
  if (size.width() > kMaxImageSide || size.height() > kMaxImageSide) throw Error(name + " is too large a picture");
  QImage image = reader.read();
  if (image.isNull()) throw Error(name + " is not a PNG or JPEG picture");
  return std::move(image).convertToFormat(QImage::Format_RGBA8888);
}

std::shared_ptr<TextAsset> ContentType<TextAsset>::Decode(const BundleContents& contents) {
  return std::make_shared<TextAsset>(TextAsset{contents.Bytes});
}

std::shared_ptr<Sprite> ContentType<Sprite>::Decode(const BundleContents& contents) {
  QImage image = DecodeImage(contents.Bytes, "its file");
  if (image.width() > Sprite::kMaxSide || image.height() > Sprite::kMaxSide) {
    // The longer side becomes 256: 1024 by 512 turns into 256 by 128.
    image = image.scaled(Sprite::kMaxSide, Sprite::kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return std::make_shared<Sprite>(Sprite{contents.PrimaryKey, image});
}

std::shared_ptr<VideoClip> ContentType<VideoClip>::Decode(const BundleContents& contents) {
  // The clip holds no bytes, so the cached file must stay in place for as long as it is played.
  return std::make_shared<VideoClip>(VideoClip{QUrl::fromLocalFile(contents.CachePath)});
}

}  // namespace Kivos::Engine
