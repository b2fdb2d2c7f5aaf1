/*
 * Decodes a wearable's manifest into a container that the wardrobe can use. The model is cut into
 * pieces first, because overlays attach to the slots that the cut produced. Hide masks then go
 * into the same recipe, which the container shares. A missing required field, an unknown shoe fit
 * or a malformed overlay or run throws, so no partly filled container is returned.
 */
#include "models/asset_container.h"

#include <algorithm>

#include "engine/bundles/basic_content.h"
#include "engine/character/model_pieces.h"
#include "models/container_manifest.h"
#include "platform/json/json.h"

namespace Kivos::Models {
namespace {

// Far above any body, and low enough that a hostile run cannot exhaust memory.
constexpr qint64 kMaxHiddenTriangle = 1 << 22;

CollisionMode ModeOf(const QString& shoeFit) {
  // The position in this list becomes the enum value, so it must keep the order of
  // `CollisionMode`. An unlisted word gives -1.
  const qsizetype mode = QStringList{"none", "blend", "simulated"}.indexOf(shoeFit);
  if (mode < 0) throw Error("ShoeFit must be none, blend or simulated");
  return static_cast<CollisionMode>(mode);
}

// Expands pairs of first triangle and count into one flag per triangle, true for hidden. Runs {2,
// 3, 7, 1} give two false, three true, two false and one true: eight flags, ending with the last
// run.
std::vector<bool> MaskOf(const std::vector<int>& runs) {
  if (runs.size() % 2 != 0) throw Error("a run of hidden triangles lacks its count");
  std::vector<bool> mask;
  for (std::size_t i = 0; i < runs.size(); i += 2) {
    const qint64 first = runs[i];
    const qint64 end = first + runs[i + 1];
    // The mask's size is the end of the previous run, so a run may touch that one but not overlap
    // it. The 64-bit sum cannot overflow, and a negative start or count fails here too.
    if (first < std::ssize(mask) || end < first || end > kMaxHiddenTriangle) {
      throw Error("runs of hidden triangles must ascend and stay in range");
    }
    mask.resize(first, false);
    mask.resize(end, true);
  }
  return mask;
}

void AddOverlay(Engine::ModelPieces& pieces, const OverlayManifest& manifest, const Engine::BundleContents& contents) {
  auto& entries = pieces.Recipe->Slots;
  const auto slot =
      std::ranges::find(entries, Engine::SlotNameOf(pieces.Recipe->Name, manifest.Mesh), &Engine::RecipeSlot::SlotName);
  if (slot == entries.end() || slot->OverlayNames.isEmpty()) {
    throw Error("an overlay needs a mesh \"" + manifest.Mesh + "\" with a texture that does not tile");
  }
  auto overlay = std::make_shared<Engine::OverlayDataAsset>();
  // Numbered by the overlays already on the slot: with one present, the new name ends in
  // "/overlay1". The recipe refers to the overlay by this name, so both places must hold the same
  // text.
  overlay->Name = slot->SlotName + "/overlay" + QString::number(slot->OverlayNames.size());
  overlay->Image = Engine::DecodeImage(contents.Dependency(manifest.Image), manifest.Image);
  if (const auto& rect = manifest.Rect; !rect.empty()) {
    if (rect.size() != 4 || std::ranges::min(rect) < 0 || std::ranges::max(rect) > Engine::kMaxImageSide) {
      throw Error("an overlay's Rect must be x, y, width and height in pixels");
    }
    overlay->Rect = QRect(rect[0], rect[1], rect[2], rect[3]);
  }
  slot->OverlayNames.push_back(overlay->Name);
  pieces.Overlays.push_back(std::move(overlay));
}

}  // namespace
}  // namespace Kivos::Models

namespace Kivos::Engine {

Models::AssetContainerPtr ContentType<Models::AssetContainer>::Decode(const BundleContents& contents) {
  using namespace Models;
  const auto manifest = Json::FromFieldJson<WearableManifest>(contents.Bytes);
  if (manifest.Id.isEmpty() || manifest.BodyType.isEmpty() || manifest.Slot.isEmpty()) {
    throw Error("a wearable needs an Id, a BodyType and a Slot");
  }
  const Model model = manifest.Model.isEmpty() ? Model{} : LoadGltf(contents.Dependency(manifest.Model));
  // The body type gives only its first letter: "male" and an Id of "x" make "m_x_recipe".
  ModelPieces pieces = CutIntoPieces(model, manifest.BodyType.left(1) + '_' + manifest.Id + "_recipe");
  pieces.Recipe->WardrobeSlot = manifest.Slot;
  for (const OverlayManifest& overlay : manifest.Overlays) AddOverlay(pieces, overlay, contents);
  for (const auto& [mesh, runs] : manifest.Hides) {
    // The hidden mesh belongs to the body, so its slot is named after the body type and not after
    // this recipe.
    pieces.Recipe->HideMasks.push_back({SlotNameOf(manifest.BodyType, mesh), MaskOf(runs)});
  }
  return std::make_shared<AssetContainer>(AssetContainer{
      .assetId = {},
      .Recipe = pieces.Recipe,
      .Overlays = pieces.Overlays,
      .Slots = pieces.Slots,
      .CollisionData = {manifest.Closed ? CollisionType::closed : CollisionType::open, manifest.Layer,
                        ModeOf(manifest.ShoeFit)},
      .Subcategory = manifest.Subcategory,
  });
}

}  // namespace Kivos::Engine
