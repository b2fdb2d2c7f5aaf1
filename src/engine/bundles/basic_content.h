#pragma once

#include <QImage>
#include <QUrl>
#include <memory>

#include "engine/bundles/content_type.h"

namespace Kivos::Engine {

/// A text file, as UTF-8.
struct TextAsset {
  QByteArray Text;
};

/// A named picture for the screens.
struct Sprite {
  /// Larger pictures are scaled down as they load. Hundreds stay in memory, and each is drawn as a small tile.
  static constexpr int kMaxSide = 256;

  QString Name;
  QImage Image;
};
using SpritePtr = std::shared_ptr<const Sprite>;

/// A video that lies in the download cache, for a player to open.
struct VideoClip {
  QUrl Url;
};

inline constexpr int kMaxImageSide = 4096;

/// Decodes a PNG or JPEG to 8-bit RGBA. Throws an `Error` that names `name` for anything else,
/// or for a side longer than `kMaxImageSide`.
QImage DecodeImage(const QByteArray& bytes, const QString& name);

template <>
struct ContentType<TextAsset> {
  static constexpr const char* kName = "Text";
  static std::shared_ptr<TextAsset> Decode(const BundleContents& contents);
};

template <>
struct ContentType<Sprite> {
  static constexpr const char* kName = "Sprite";
  static std::shared_ptr<Sprite> Decode(const BundleContents& contents);
};

template <>
struct ContentType<VideoClip> {
  static constexpr const char* kName = "Video";
  static std::shared_ptr<VideoClip> Decode(const BundleContents& contents);
};

}  // namespace Kivos::Engine
