#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/character/mesh_combiner.h"
#include "engine/runtime/component.h"
#include "platform/event.h"
#include "platform/task.h"

namespace Kivos::Engine {

/// A figure composed from a race and the wardrobe recipes it wears, whose pieces must be in the `PieceIndex`.
///
/// Changes show only after a build. The scene object also needs a `MeshCombiner`.
class Character : public Component {
 public:
  static constexpr int kAtlasResolution = 2048;

  /// Null until one is set.
  const std::shared_ptr<RaceData>& ActiveRace() const { return race_; }
  /// Keeps the wardrobe.
  void ChangeRace(std::shared_ptr<RaceData> race) { race_ = std::move(race); }

  /// One for each wardrobe slot, in the order in which they were put on.
  const std::vector<std::shared_ptr<Recipe>>& WardrobeRecipes() const { return wardrobe_; }
  /// Wears the recipe in its wardrobe slot, in place of what was there.
  void SetSlot(std::shared_ptr<Recipe> recipe);
  void ClearSlot(const QString& wardrobeSlot);
  void ClearSlots() { wardrobe_.clear(); }

  /// Builds the character as it is in the next frame, even while its object is inactive. Requests made until then
  /// share that build. Throws `Error` when there is no race or no combiner.
  void BuildCharacter();
  /// Why the latest build failed, if it did.
  const std::optional<QString>& BuildError() const { return buildError_; }

  CharacterData& Data() { return data_; }

  /// Raised after every build, failed ones too, so that nobody waits for ever.
  Event<> CharacterUpdated;

 private:
  Task<> BuildNextFrame();
  void Build();
  MeshCombiner& Combiner() const;

  std::shared_ptr<RaceData> race_;
  std::vector<std::shared_ptr<Recipe>> wardrobe_;
  CharacterData data_;
  bool buildRequested_ = false;
  std::optional<QString> buildError_;
};

}  // namespace Kivos::Engine
