/*
 * Makes the pieces of a loaded container known to the global piece index, and takes them out when
 * the container is unloaded. Loading registers everything without conditions. Unloading asks the
 * active actor which slot and overlay names its outfit uses and leaves those registered.
 */
#include "avatar/kivo_to_uma_loader.h"

#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "engine/character/piece_index.h"

namespace Kivos::Avatars {
namespace {

using Slots = std::vector<std::shared_ptr<Engine::SlotDataAsset>>;
using Overlays = std::vector<std::shared_ptr<Engine::OverlayDataAsset>>;

Engine::PieceIndex& Index() {
  return Engine::PieceIndex::Global();
}

void Register(const Slots& meshSlots, const Overlays& overlays) {
  for (const auto& slot : meshSlots) Index().Register(slot);
  for (const auto& overlay : overlays) Index().Register(overlay);
}

// The used names are those that the actor's last `BuildCharacter` collected from its wardrobe
// recipes. After a change of outfit, that must run before the old pieces can be released here.
void ReleaseUnused(const Slots& meshSlots, const Overlays& overlays, const UmaKivoActor* actor) {
  for (const auto& slot : meshSlots) {
    // Without an actor nothing counts as used, so each slot is released.
    if (actor == nullptr || !actor->UsedSlotDataNames().contains(slot->Name)) Index().Release(slot);
  }
  for (const auto& overlay : overlays) {
    if (actor == nullptr || !actor->UsedOverlayDataNames().contains(overlay->Name)) Index().Release(overlay);
  }
}

}  // namespace

void KivoToUmaLoader::LoadBodyTypeContainer(const Models::BodyTypeContainer& container) const {
  // The race is dereferenced for its pose and recipe, so the container must have one.
  Index().Register(container.Race);
  Index().Register(container.Race->TPose);
  Index().Register(container.Race->BaseRecipe);
  Register(container.SlotDataAssets, container.Overlays);
  umaMap_.AddMeshResources(container);
}

void KivoToUmaLoader::UnloadBodyTypeContainer(const Models::BodyTypeContainer& container) const {
  Index().Release(container.Race);
  Index().Release(container.Race->TPose);
  Index().Release(container.Race->BaseRecipe);
  ReleaseUnused(container.SlotDataAssets, container.Overlays, umaMap_.Actor());
}

void KivoToUmaLoader::LoadAssetContainer(const Models::AssetContainer& container) {
  Index().Register(container.Recipe);
  Register(container.Slots, container.Overlays);
}

void KivoToUmaLoader::UnloadAssetContainer(const Models::AssetContainer& container) const {
  Index().Release(container.Recipe);
  ReleaseUnused(container.Slots, container.Overlays, umaMap_.Actor());
}

}  // namespace Kivos::Avatars
