/*
 * Builds binary glTF files in memory: Bytes turns numbers into raw bytes, and Glb wraps JSON and
 * binary data in a header and two chunks.
 */
#pragma once

#include <QByteArray>
#include <initializer_list>

namespace Kivos::Testing {

template <class T>
QByteArray Bytes(std::initializer_list<T> values) {
  return {reinterpret_cast<const char*>(values.begin()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

/// A binary glTF file with these two chunks.
inline QByteArray Glb(const QByteArray& json, const QByteArray& binary) {
  const auto word = [](qsizetype value) { return Bytes({static_cast<quint32>(value)}); };
  const auto chunk = [&word](const QByteArray& type, const QByteArray& content, char padding) {
    // Chunks are padded to a multiple of 4, so 5 bytes take 8.
    const qsizetype size = (content.size() + 3) / 4 * 4;
    return word(size) + type + content.leftJustified(size, padding);
  };
  // The explicit length keeps the zero byte that ends the type, which a plain string conversion
  // would drop.
  const QByteArray chunks = chunk("JSON", json, ' ') + chunk(QByteArray("BIN\0", 4), binary, '\0');
  // The total length includes the 12 bytes of the header itself.
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

}  // namespace Kivos::Testing
