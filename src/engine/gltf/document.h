#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <tiny_gltf.h>

/// The inside of `LoadGltf`.
namespace Kivos::Engine::Gltf {

[[noreturn]] void Refuse(const QString& fault);

/// The item that a number in the file refers to.
template <typename T>
const T& At(const std::vector<T>& items, int index, const char* what) {
  if (index < 0 || index >= std::ssize(items)) Refuse(QString("there is no %1 number %2").arg(what).arg(index));
  return items[index];
}

template <typename T>
QJsonObject ExtrasOf(const T& item) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(item.extras_json_string)).object();
}

/// A parsed file. tinygltf checks little more than its syntax, so every read of its binary data is checked here.
class Document {
 public:
  explicit Document(const QByteArray& bytes);

  const tinygltf::Model* operator->() const { return &model_; }
  QJsonObject Extras() const { return ExtrasOf(model_); }

  /// An accessor of `fewest` to four components; those that it lacks are 0, or 1 for the fourth.
  std::vector<glm::vec4> Vectors(int accessor, int fewest);
  std::vector<float> Scalars(int accessor);
  std::vector<glm::mat4> Matrices(int accessor);
  /// All components of an accessor of unsigned integers, one after the other.
  std::vector<std::uint32_t> Integers(int accessor, int components);

  QByteArrayView View(int bufferView) const;

  /// Counts numbers about to be made from the file, and refuses a small file that unfolds into too many.
  void Spend(std::size_t numbers);

 private:
  template <typename T>
  std::vector<T> Read(const tinygltf::Accessor& accessor, int fewest, int most);

  tinygltf::Model model_;
  std::size_t budget_;
};

}  // namespace Kivos::Engine::Gltf
