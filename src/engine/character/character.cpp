/*
 * Gathers changes of race and wardrobe, and turns them into a figure one frame later.
 * `BuildCharacter` queues a single `BuildNextFrame`, which runs `Build`, keeps the text of any
 * error and raises the event either way. `Build` fills `data_` in stages whose order matters,
 * since materials, mesh and bones each rest on what came before.
 */
#include "engine/character/character.h"

#include <utility>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"

namespace Kivos::Engine {

void Character::SetSlot(std::shared_ptr<Recipe> recipe) {
  // The old recipe goes first and the new one joins at the end, so a replaced slot also moves to
  // the end of the merge order.
  ClearSlot(recipe->WardrobeSlot);
  wardrobe_.push_back(std::move(recipe));
}

void Character::ClearSlot(const QString& wardrobeSlot) {
  std::erase_if(wardrobe_, [&](const auto& recipe) { return recipe->WardrobeSlot == wardrobeSlot; });
}

void Character::BuildCharacter() {
  if (!race_) throw Error("A character needs a race before it can be built");
  // Called only for its check, so that a missing combiner throws to the caller and not a frame
  // later.
  Combiner();
  if (!std::exchange(buildRequested_, true)) Forget(BuildNextFrame());
}

Task<> Character::BuildNextFrame() {
  co_await NextFrame();
  // Cleared before the build, so that a request made during it, or by a listener of the event,
  // queues another.
  buildRequested_ = false;
  buildError_.reset();
  try {
    Build();
  } catch (const std::exception& error) {
    buildError_ = MessageOf(error);
    LogError("Could not build the character: " + *buildError_);
  }
  CharacterUpdated.Invoke();
}

void Character::Build() {
  if (!race_ || !race_->BaseRecipe) throw Error("The race has no base recipe");
  std::vector<std::shared_ptr<Recipe>> recipes{race_->BaseRecipe};
  recipes.insert(recipes.end(), wardrobe_.begin(), wardrobe_.end());

  data_.Object = &Object();
  data_.Race = race_;
  data_.Recipe = CharacterRecipe::Merge(recipes);
  Combiner().Preprocess(data_);
  // The materials keep pointers to the slots of `data_.Recipe`, so the merged recipe must already
  // be in its final place.
  data_.GeneratedMaterials.Generate(data_.Recipe, kAtlasResolution);
  // The mesh is combined afresh from the slots' own UVs, so even an unchanged atlas counts as updated.
  Combiner().UpdateCombinedMesh(true, data_, kAtlasResolution);

  if (data_.Skeleton) {
    for (const auto& converter : data_.Recipe.DnaConverters) (*converter)(*data_.Skeleton);
    data_.Skeleton->EndSkeletonUpdate();
  }
  for (SkinnedMeshRenderer* renderer : data_.Renderers) renderer->SetEnabled(true);
}

MeshCombiner& Character::Combiner() const {
  auto* combiner = Object().GetComponent<MeshCombiner>();
  if (combiner == nullptr) throw Error("A character needs a mesh combiner on its scene object");
  return *combiner;
}

}  // namespace Kivos::Engine
