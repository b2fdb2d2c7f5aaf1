/*
 * Encodes a picture as PNG bytes in memory, and throws `Error` for one that cannot be saved.
 */
#pragma once

#include <QBuffer>
#include <QImage>

#include "platform/error.h"

namespace Kivos::Pack {

inline QByteArray EncodePng(const QImage& image) {
  QBuffer buffer;
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "png")) throw Error("A picture could not be encoded");
  return buffer.data();
}

}  // namespace Kivos::Pack
