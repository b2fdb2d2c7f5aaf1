/*
 * Reaches the transform through the owning object, which must be set first.
 */
#include "engine/runtime/component.h"

#include "engine/runtime/game_object.h"

namespace Kivos::Engine {

Transform& Component::Transform() const {
  return object_->Transform();
}

}  // namespace Kivos::Engine
