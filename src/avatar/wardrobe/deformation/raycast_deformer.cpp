#include "avatar/wardrobe/deformation/raycast_deformer.h"

#include <QScopeGuard>

#include "avatar/wardrobe/deformation/asset_collider.h"
#include "engine/physics/raycast.h"

namespace Kivos::Avatars {
namespace {

/// A ray starts this far outside its vertex, so that it also finds a garment that lies only just over it.
constexpr float kRayLeadIn = 0.02F;
constexpr float kRayLength = 0.25F;
constexpr std::size_t kMinRaysPerJob = 8;
/// A hit whose squared distance from the origin is below this is the zero point of a miss.
constexpr float kNoHitEpsilon = 9.99999944e-11F;

}  // namespace

RaycastDeformer::RaycastDeformer(IAssetDeformer& assetDeformer, const INormalLookUpMap& normalLookUpMap)
    : assetDeformer_(assetDeformer), normalLookUpMap_(normalLookUpMap), neighborMap_(assetDeformer.Triangles()) {
  assetDeformer_.AssetMesh().EnableCollider();
}

void RaycastDeformer::Deform() {
  VertexArray vertices = assetDeformer_.Vertices();
  const std::vector<std::size_t> modified = TuckIn(vertices);
  for (int pass = 0; pass < kSmoothIterations; ++pass) Smooth(vertices, modified);
  assetDeformer_.SetVertices(std::move(vertices));
}

std::vector<std::size_t> RaycastDeformer::TuckIn(VertexArray& vertices) const {
  assetDeformer_.AssetMesh().DisableCollider();
  const auto enable = qScopeGuard([this] { assetDeformer_.AssetMesh().EnableCollider(); });

  // Each ray is cast twice: at everything, and at garments alone.
  const std::size_t count = vertices.size();
  std::vector<Engine::RaycastCommand> commands(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3 direction = normalLookUpMap_.GetCastNormalFromVertIndex(i);
    const glm::vec3 origin = vertices[i] - direction * kRayLeadIn;
    commands[i] = {origin, direction, kRayLength, Engine::kDefaultRaycastLayers};
    commands[count + i] = {origin, direction, kRayLength, 1 << kGarmentLayer};
  }
  const std::vector<Engine::RaycastHit> results = Engine::RaycastBatch(commands, kMinRaysPerJob);

  std::vector<std::size_t> modified;
  for (std::size_t i = 0; i < count; ++i) {
    const Engine::RaycastHit& first = results[i];
    const glm::vec3 onGarment = results[count + i].Point;
    if (first.Collider == nullptr || first.Collider->Object().Layer() == kSkinLayer) continue;
    if (glm::dot(onGarment, onGarment) < kNoHitEpsilon) continue;
    vertices[i] = first.Point + glm::normalize(commands[i].Direction) * kCollisionOffset;
    modified.push_back(i);
  }
  return modified;
}

void RaycastDeformer::Smooth(VertexArray& vertices, const std::vector<std::size_t>& modified) const {
  for (const std::size_t i : modified) {
    const auto neighbors = neighborMap_.GetNeighborsForVertIndex(i);
    glm::vec3 sum = vertices[i];
    for (const std::uint32_t neighbor : neighbors) sum += vertices[neighbor];
    vertices[i] = sum / static_cast<float>(neighbors.size() + 1);
  }
}

}  // namespace Kivos::Avatars
