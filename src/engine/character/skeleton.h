#pragma once

#include <QHash>
#include <QPointer>
#include <memory>

#include "engine/character/race_data.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Engine {

/// The bones of one character, as scene objects.
class Skeleton {
 public:
  /// The bones will hang below `global`. However that is turned, they stand in the model space of `character`.
  Skeleton(GameObject& global, const GameObject& character);

  Transform& GlobalTransform() const { return global_.Transform(); }

  /// Makes the bones those of `pose`, at rest. While the pose stays the same they are left alone, so that a change
  /// of clothes does not disturb an animation.
  void BeginSkeletonUpdate(const std::shared_ptr<const TPose>& pose);
  /// Removes the bones that the pose no longer has.
  void EndSkeletonUpdate();

  /// The bone of that name, or null. The empty name is model space itself.
  Transform* Bone(const QString& name) const;

 private:
  GameObject& global_;
  GameObject& modelSpace_;
  std::shared_ptr<const TPose> pose_;
  QHash<QString, QPointer<GameObject>> bones_;
  QHash<QString, QPointer<GameObject>> surplus_;
};

}  // namespace Kivos::Engine
