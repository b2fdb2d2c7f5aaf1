/*
 * Decodes a body type's manifest into its race, slots, overlays, undrawn meshes and idle animator.
 * The main model supplies both the rest pose and the pieces, and the base recipe goes into the
 * race. Resources and animator come from further models, each loaded only if the manifest names
 * it.
 */
#include "models/body_type_container.h"

#include "engine/character/model_pieces.h"
#include "models/container_manifest.h"
#include "platform/json/json.h"

namespace Kivos::Engine {

Models::BodyTypeContainerPtr ContentType<Models::BodyTypeContainer>::Decode(const BundleContents& contents) {
  const auto manifest = Json::FromFieldJson<Models::BodyTypeManifest>(contents.Bytes);
  if (manifest.BodyType.isEmpty()) throw Error("a body needs a BodyType");
  const Model model = LoadGltf(contents.Dependency(manifest.Model));
  // Wearables name the slots that they hide after the body type, so the base recipe bears its name.
  const ModelPieces pieces = CutIntoPieces(model, manifest.BodyType);

  auto body = std::make_shared<Models::BodyTypeContainer>();
  body->Race = std::make_shared<RaceData>(
      RaceData{manifest.BodyType, std::make_shared<TPose>(RestPoseOf(model)), pieces.Recipe});
  body->SlotDataAssets = pieces.Slots;
  body->Overlays = pieces.Overlays;
  if (!manifest.Resources.isEmpty()) {
    const Model resources = LoadGltf(contents.Dependency(manifest.Resources));
    for (const ModelNode& node : resources.Nodes) {
      // Nodes without a mesh are skipped. If two nodes share a name, the later one replaces the
      // earlier.
      if (node.Mesh) body->Resources.insert(node.Name, node.Mesh);
    }
  }
  if (!manifest.IdleAnimator.isEmpty()) {
    body->IdleAnimator = LoadGltf(contents.Dependency(manifest.IdleAnimator)).Controller;
    // A named animator file must contain one; null is kept for manifests that name none.
    if (!body->IdleAnimator) throw Error(manifest.IdleAnimator + " holds no animator");
  }
  return body;
}

}  // namespace Kivos::Engine
