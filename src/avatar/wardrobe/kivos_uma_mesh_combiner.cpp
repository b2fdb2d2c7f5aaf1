/*
 * Builds the mesh, materials and cloth settings of each renderer while the garments' shared slot
 * assets hold their deformed vertices. UpdateCombinedMesh prepares the renderers, lets the
 * collision system deform, combines, and restores the assets through a scope guard. For each
 * renderer, CreateRenderers refills the member collections, which the combine, cloth and material
 * steps then read. The collision system is made only once the app context exists, and builds
 * before that go ahead without deformation.
 */
#include "avatar/wardrobe/kivos_uma_mesh_combiner.h"

#include <QScopeGuard>
#include <algorithm>

#include "avatar/uma_map.h"
#include "avatar/wardrobe/deformation/caching_collision_system.h"
#include "avatar/wardrobe/renderer_setup.h"
#include "core/app_context.h"
#include "engine/character/cloth.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/waits.h"

namespace Kivos::Avatars {
namespace {

using namespace Engine;

/// A rectangle of a texture, in UVs.
struct UvRect {
  glm::vec2 Origin;
  glm::vec2 Size;
};

// Gives the fragment's region as a fraction of the atlas: x 512 and width 256 in an atlas of 2048
// give origin 0.25 and size 0.125.
UvRect AtlasRectOf(const MaterialFragment& fragment, const GeneratedMaterial& material, int atlasResolution) {
  const QRectF& region = fragment.AtlasRegion;
  const auto resolution = static_cast<float>(atlasResolution);
  UvRect rect{glm::vec2(region.x(), region.y()) / resolution, glm::vec2(region.width(), region.height()) / resolution};
  if (!fragment.IsRectShared || !fragment.Slot->UseAtlasOverlay || fragment.Slot->SlotName().isEmpty()) return rect;

  // Of a tile that several slots share, this one shows only the overlay that is named after it.
  const auto own = std::ranges::find_if(
      fragment.Overlays, [&](const auto& overlay) { return overlay->Name.contains(fragment.Slot->SlotName()); });
  if (own != fragment.Overlays.end() && !(*own)->Rect.isNull()) {
    const QRect& pixels = (*own)->Rect;
    // Scales overlay pixels to UVs. The overlay's position counts from the corner of the tile and
    // is therefore added to the origin, while its size replaces that of the tile.
    const glm::vec2 pixel = material.ResolutionScale / material.CropResolution;
    rect.Origin += glm::vec2(pixels.x(), pixels.y()) * pixel;
    rect.Size = glm::vec2(pixels.width(), pixels.height()) * pixel;
  }
  return rect;
}

/// Moves the UVs of each atlassed fragment into its region. The mesh has the fragments' vertices in their order.
void RecalculateUV(Mesh& mesh, const CharacterData& data, int atlasResolution, const RendererAssetPtr& rendererAsset) {
  // Index of the current fragment's first vertex in the combined mesh. Materials and fragments
  // must be walked here in the same order, and with the same renderer filter, as in
  // BuildCombineInstances, or UVs of the wrong fragment are moved.
  std::size_t cursor = 0;
  for (const GeneratedMaterial& material : data.GeneratedMaterials.Materials()) {
    if (material.Renderer != rendererAsset) continue;
    for (const MaterialFragment& fragment : material.Fragments) {
      const std::size_t count = fragment.Slot->Asset->MeshData.Vertices.size();
      if (material.IsAtlas) {
        const UvRect rect = AtlasRectOf(fragment, material, atlasResolution);
        for (glm::vec2& uv : std::span(mesh.Uvs).subspan(cursor, count)) uv = rect.Origin + rect.Size * uv;
      }
      // Fragments outside an atlas keep their UVs but still take up vertices, so the cursor passes
      // them too.
      cursor += count;
    }
  }
}

// Works only on a Cloth component that the renderer's object already has, and makes none itself.
void ApplyCloth(const std::optional<ClothProperties>& properties, const SkinnedMeshRenderer& renderer) {
  auto* cloth = renderer.Object().GetComponent<Cloth>();
  if (cloth == nullptr) return;
  if (properties) {
    cloth->Properties = *properties;
  } else {
    // Without cloth properties for this build, a component left on the object has to go.
    Destroy(*cloth);
  }
}

void AddDnaConverters(CharacterRecipe& recipe) {
  for (const SlotData& slot : recipe.Slots) recipe.AddDnaUpdater(slot.Asset->DnaUpdater);
}

}  // namespace

void KivosUmaMeshCombiner::Start() {
  Forget(StartUp());
}

// Checks once per frame for the app context, since the collision system needs its UMA map.
Task<> KivosUmaMeshCombiner::StartUp() {
  while (Core::KivosAppContext::Instance() == nullptr) co_await NextFrame();
  collisionSystem_ = std::make_unique<CachingCollisionSystem>(Context().UmaMap());
}

void KivosUmaMeshCombiner::KivosAdjustments(CharacterData& data) {
  if (collisionSystem_) collisionSystem_->Resolve(data);
}

void KivosUmaMeshCombiner::KivosCleanUp(CharacterData& data) {
  if (collisionSystem_) collisionSystem_->Reset(data);
}

void KivosUmaMeshCombiner::UpdateCombinedMesh(bool updatedAtlas, CharacterData& data, int atlasResolution) {
  // Has to come first: it makes the skeleton that is updated below, and the renderers that
  // CreateRenderers fills.
  EnsureUmaDataSetup(data);
  // The slot assets are shared, so they are restored even when the combine fails.
  const auto cleanUp = qScopeGuard([&] { KivosCleanUp(data); });
  // Has to precede CreateRenderers, whose combine instances point at the slot assets' mesh data
  // and so pick up the deformed vertices.
  KivosAdjustments(data);
  data.Skeleton->BeginSkeletonUpdate(data.Race->TPose);
  CreateRenderers(data, updatedAtlas, atlasResolution);
  // Emptied before the slots' updaters are added, so that those of the previous build do not
  // remain.
  data.Recipe.ClearDnaConverters();
  AddDnaConverters(data.Recipe);
  data.FirstBake = true;
}

void KivosUmaMeshCombiner::ResetCollections() {
  combinedMeshList_.clear();
  combinedMaterialList_.clear();
  clothProperties_.reset();
}

void KivosUmaMeshCombiner::CreateRenderers(CharacterData& data, bool updatedAtlas, int atlasResolution) {
  // Renderers and RendererAssets run in parallel: the same index means the same renderer in both.
  for (std::size_t r = 0; r < data.Renderers.size(); ++r) {
    ResetCollections();
    BuildCombineInstances(data, data.RendererAssets[r]);
    Mesh mesh;
    // A single instance needs no merging. An empty list takes the other branch, as does one of two
    // or more.
    if (combinedMeshList_.size() == 1) {
      mesh = ShallowInstanceMesh(combinedMeshList_.front());
    } else {
      mesh = CombineMeshes(combinedMeshList_, data.BlendShapeSettings);
      if (updatedAtlas) RecalculateUV(mesh, data, atlasResolution, data.RendererAssets[r]);
    }
    data.ApplyMesh(std::move(mesh), *data.Renderers[r]);
    ApplyCloth(clothProperties_, *data.Renderers[r]);
    data.Renderers[r]->SetSharedMaterials(combinedMaterialList_);
  }
}

// Adds one instance for each fragment drawn by this renderer. The instances hold pointers to the
// slot's mesh data and hide mask, so both must stay in place until the combine is done.
void KivosUmaMeshCombiner::BuildCombineInstances(CharacterData& data, const RendererAssetPtr& rendererAsset) {
  for (const GeneratedMaterial& material : data.GeneratedMaterials.Materials()) {
    if (material.Renderer != rendererAsset) continue;
    // Read before the push, so it is the index that this material gets. All its fragments share
    // that sub-mesh.
    const auto subMesh = static_cast<int>(combinedMaterialList_.size());
    combinedMaterialList_.push_back(material.Material);
    for (const MaterialFragment& fragment : material.Fragments) {
      const SlotDataAsset& asset = *fragment.Slot->Asset;
      // Only the asset's chosen sub-mesh gets a target, and the others stay at -1. With three
      // sub-meshes, SubMeshIndex 1 and the second material, this gives -1, 1, -1. An index out of
      // range throws at `at`.
      std::vector<int> targets(asset.MeshData.SubMeshes.size(), -1);
      targets.at(static_cast<std::size_t>(asset.SubMeshIndex)) = subMesh;
      combinedMeshList_.push_back({&asset.MeshData, std::move(targets), &fragment.Slot->HideMask});
      if (asset.Atlassed) asset.Atlassed(data, *fragment.Slot, *material.Material, fragment.AtlasRegion);
      if (rendererAsset && rendererAsset->Cloth) clothProperties_ = rendererAsset->Cloth;
    }
  }
}

}  // namespace Kivos::Avatars
