#pragma once

#include <QStringList>
#include <deque>
#include <memory>

#include "avatar/wardrobe/deformation/deformable_garment.h"

namespace Kivos::Avatars {

/// What one garment looked like when it was deformed against certain others.
struct CachedDeformation {
  QString targetRecipeName;
  QStringList collideWithRecipes;  ///< In the order of the deform order.
  /// Their `Shape`s: an outer garment that was itself deformed against others gives another result.
  QStringList collideWithShapes;
  SlotVertices assetSlotNameToDeformedVertices;
  VertexArray deformedProxyVertices;  ///< For the garments that go under this one.
};

/// A deformable garment that remembers its latest results.
class CachedDeformableMesh : public DeformableGarment {
 public:
  CachedDeformableMesh(const std::shared_ptr<Engine::Recipe>& recipe, std::shared_ptr<const Engine::Mesh> lookUpMesh,
                       std::size_t maxCachedCollisions);

  /// Null once the recipe has been unloaded.
  std::shared_ptr<Engine::Recipe> UmaRecipe() const { return umaRecipe_.lock(); }

  /// Writes the deformation against these garments, in the shapes that they now have, into the slot assets and onto
  /// the proxy, computing it unless it is remembered. When the memory is full, the result that was computed first is
  /// forgotten, however often it was used.
  void PerformRaycastDeformation(std::span<DeformableGarment* const> collideWithMeshes);

 private:
  std::weak_ptr<Engine::Recipe> umaRecipe_;
  std::shared_ptr<const Engine::Mesh> lookUpMesh_;
  std::size_t maxCachedCollisions_;
  std::deque<CachedDeformation> cachedDeformations_;  ///< Newest first.
};

}  // namespace Kivos::Avatars
