#include <cstdint>

#include "engine/gltf/model.h"
#include "platform/error.h"

using namespace Kivos;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::Model model;
  try {
    model =
        Engine::LoadGltf(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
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
