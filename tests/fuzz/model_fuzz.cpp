#include <cstdint>

#include "../engine/gltf/glb.h"
#include "engine/gltf/model.h"
#include "platform/error.h"

using namespace Kivos;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // An input can also be the two chunks with a zero between, so that a change of length does not stop at the header.
  if (const qsizetype cut = bytes.indexOf('\0'); cut > 0 && bytes.startsWith('{')) {
    bytes = Testing::Glb(bytes.first(cut), bytes.sliced(cut + 1));
  }

  Engine::Model model;
  try {
    model = Engine::LoadGltf(bytes);
  } catch (const Error&) {
    return 0;
  }
  // What loads must be safe to draw and to play.
  for (const Engine::ModelNode& node : model.Nodes) {
    if (node.Mesh) node.Mesh->Validate();
  }
  for (const auto& clip : model.Clips) {
    for (const Engine::AnimationTrack& track : clip->Tracks) {
      for (const float share : {0.0F, 0.4F, 1.0F}) track.Sample(share * clip->Length);
    }
  }
  return 0;
}
