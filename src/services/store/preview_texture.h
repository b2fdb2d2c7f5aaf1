#pragma once

#include <QImage>
#include <QObject>
#include <memory>

#include "platform/event.h"
#include "platform/json/codec.h"
#include "platform/task.h"

namespace Kivos::Services {

/// A store item's picture: one transparent pixel until the real one has come from the cache or the network.
class PreviewTexture : public QObject {
 public:
  /// Starts loading in the background, which ends with the texture. `url` may be empty.
  static std::shared_ptr<PreviewTexture> Load(const QString& assetName, const QString& url);
  /// The live texture with this `Id`, or null.
  static std::shared_ptr<PreviewTexture> Find(int id);

  ~PreviewTexture() override;

  int Id() const { return id_; }
  const QImage& Image() const { return image_; }
  bool IsLoaded() const { return loaded_; }

  /// Raised once, and never if the picture cannot be had.
  Event<> TextureLoaded;

 private:
  PreviewTexture();

  Task<> Fetch(QString assetName, QString url);

  int id_;
  QImage image_;
  bool loaded_ = false;
};

}  // namespace Kivos::Services

/// A texture travels as a reference, `{"textureId":7}`, that only this process can follow. None is id 0.
template <>
struct Kivos::Json::Codec<std::shared_ptr<Kivos::Services::PreviewTexture>> {
  static Value Write(const std::shared_ptr<Services::PreviewTexture>& texture, Form form);
  static void Read(const Value& value, std::shared_ptr<Services::PreviewTexture>& texture, Form form);
};
