/*
 * Loads store pictures in the background and lets an id stand for them in JSON. `Load` registers a
 * placeholder under a fresh id and starts `Fetch`, which tries the disk cache, then the network,
 * and raises `TextureLoaded` on success. The table of live textures holds weak pointers, so it
 * keeps none alive; a texture removes its own entry when it is destroyed.
 */
#include "services/store/preview_texture.h"

#include <QFile>
#include <QHash>
#include <array>

#include "platform/http/web_request.h"
#include "platform/task_queue.h"
#include "platform/thread_pool.h"
#include "services/store/preview_cache.h"

namespace Kivos::Services {
namespace {

struct TextureReference {
  int textureId = 0;
  KIVOS_FIELDS(textureId)
};

QHash<int, std::weak_ptr<PreviewTexture>>& LiveTextures() {
  // Never destroyed: a texture may outlive any static.
  static auto* textures = new QHash<int, std::weak_ptr<PreviewTexture>>;
  return *textures;
}

int NextId() {
  // The first id is 1, which leaves 0 to mean no texture.
  static int last = 0;
  return ++last;
}

}  // namespace

std::shared_ptr<PreviewTexture> PreviewTexture::Load(const QString& assetName, const QString& url) {
  std::shared_ptr<PreviewTexture> texture(new PreviewTexture);
  texture->setObjectName("StoreProduct_" + assetName);
  LiveTextures().insert(texture->id_, texture);
  Forget(texture->Fetch(assetName, url));
  return texture;
}

std::shared_ptr<PreviewTexture> PreviewTexture::Find(int id) {
  // An unknown id yields an empty weak pointer, whose `lock` is null.
  return LiveTextures().value(id).lock();
}

PreviewTexture::PreviewTexture() : id_(NextId()), image_(1, 1, QImage::Format_RGBA8888) {
  image_.fill(Qt::transparent);
}

PreviewTexture::~PreviewTexture() {
  LiveTextures().remove(id_);
}

// A whole catalogue of textures is made in one frame. They take turns, because hundreds of requests at once would stall
// that frame, and hundreds of jobs would fill the thread pool, which Qt's own drawing waits on.
Task<> PreviewTexture::Fetch(QString assetName, QString url) {
  // Static, so that all textures share the queues. The id picks one by remainder: texture 7 reads
  // in queue 1 and downloads in queue 3.
  static std::array<TaskQueue, 2> reads;
  static std::array<TaskQueue, 4> downloads;

  const PreviewCache cache;
  QImage image;
  if (QFile::exists(cache.PathOf(assetName))) {
    const auto turn = co_await reads[id_ % reads.size()].Turn();
    // The job holds its own copies of the cache and the name, so it does not touch the texture
    // from the pool's thread.
    image = co_await OnPool([cache, assetName] { return cache.Load(assetName); });
  }
  // Also reached when a cached file did not decode: `PreviewCache::Load` has removed it, which
  // lets `Add` store the new bytes.
  if (image.isNull() && !url.isEmpty()) {
    const auto turn = co_await downloads[id_ % downloads.size()].Turn();
    const Platform::WebResult response = co_await Platform::WebRequest::Get(url);
    if (!response.Succeeded()) co_return;
    image = co_await OnPool([cache, assetName, bytes = response.Data] { return cache.Add(assetName, bytes); });
  }
  if (image.isNull()) co_return;

  // Image and flag are set before the event, so that subscribers see the finished texture.
  image_ = std::move(image);
  loaded_ = true;
  TextureLoaded.Invoke();
}

}  // namespace Kivos::Services

namespace Kivos::Json {

using TexturePointer = std::shared_ptr<Services::PreviewTexture>;

Value Codec<TexturePointer>::Write(const TexturePointer& texture, Form form) {
  return Json::Write(Services::TextureReference{texture ? texture->Id() : 0}, form);
}

void Codec<TexturePointer>::Read(const Value& value, TexturePointer& texture, Form form) {
  Services::TextureReference reference;
  Json::Read(value, reference, form);
  texture = Services::PreviewTexture::Find(reference.textureId);
}

}  // namespace Kivos::Json
