#include "engine/character/recycled_image.h"

#include <QMutex>
#include <algorithm>
#include <memory>
#include <vector>

namespace Kivos::Engine {
namespace {

/// Two atlases of the largest size: enough for those of the outfit before.
constexpr std::size_t kKeptBytes = 32U << 20;

struct Pixels {
  std::unique_ptr<uchar[]> Data;  ///< Raw storage that a QImage points into.
  std::size_t Bytes = 0;
};

/// The pixels of freed images, smallest first.
class Pool {
 public:
  /// Never destroyed, as images may still be freed while the program ends.
  static Pool& Instance() {
    static auto* pool = new Pool;
    return *pool;
  }

  Pixels Take(std::size_t bytes) {
    const QMutexLocker lock(&mutex_);
    // One far too large would keep memory in use that a smaller image does not need.
    const auto fits = std::ranges::find_if(free_, [&](const Pixels& p) { return p.Bytes >= bytes; });
    if (fits == free_.end() || fits->Bytes > 2 * bytes) {
      return {std::make_unique_for_overwrite<uchar[]>(bytes), bytes};
    }
    Pixels taken = std::move(*fits);
    kept_ -= taken.Bytes;
    free_.erase(fits);
    return taken;
  }

  void Give(Pixels pixels) {
    const QMutexLocker lock(&mutex_);
    if (pixels.Bytes > kKeptBytes) return;
    kept_ += pixels.Bytes;
    free_.insert(std::ranges::upper_bound(free_, pixels.Bytes, {}, &Pixels::Bytes), std::move(pixels));
    // Beyond the limit the largest go first, as they are the least likely to fit again.
    while (kept_ > kKeptBytes) {
      kept_ -= free_.back().Bytes;
      free_.pop_back();
    }
  }

 private:
  QMutex mutex_;
  std::vector<Pixels> free_;
  std::size_t kept_ = 0;
};

void GiveBack(void* info) {
  std::unique_ptr<Pixels> pixels(static_cast<Pixels*>(info));
  Pool::Instance().Give(std::move(*pixels));
}

}  // namespace

QImage RecycledImage(QSize size, QImage::Format format) {
  if (size.isEmpty()) return {size, format};
  // Rows are padded to 32 bits, as in an image that allocates its own pixels.
  const qsizetype bitsPerRow = static_cast<qsizetype>(size.width()) * QImage::toPixelFormat(format).bitsPerPixel();
  const qsizetype bytesPerLine = (bitsPerRow + 31) / 32 * 4;
  auto pixels = std::make_unique<Pixels>(Pool::Instance().Take(static_cast<std::size_t>(bytesPerLine) * size.height()));
  uchar* data = pixels->Data.get();
  return {data, size.width(), size.height(), bytesPerLine, format, GiveBack, pixels.release()};
}

}  // namespace Kivos::Engine
