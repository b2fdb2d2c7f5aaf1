/*
 * Turns the object in answer to two bus events: one puts its rotation back to identity, the other
 * adds a turn about its own up axis.
 */
#include "core/behaviours/object_transformer.h"

#include <cmath>

#include "core/app_context.h"
#include "engine/runtime/transform.h"

namespace Kivos::Core {

void ObjectTransformer::Start() {
  EventBus* bus = Context().Find<EventBus>();
  if (!bus) return;  // Artist mode has none.
  bus->Subscribe(EventTypes::ResetUMAActorRotation, this, &ObjectTransformer::Reset);
  bus->Subscribe(EventTypes::DragDeltaChangedEvent, this, &ObjectTransformer::DrageDeltaChangedYaxis);
}

void ObjectTransformer::Reset() {
  Transform().SetRotation(glm::identity<glm::quat>());
}

void ObjectTransformer::DrageDeltaChangedYaxis(float value) {
  // The two minus signs cancel: a `value` of 100 gives -50 here and a turn of +50 below.
  const float clockwiseDegrees = std::fmod(value * -0.5f, 180.f);
  Transform().Rotate(Transform().Up(), -clockwiseDegrees);
}

}  // namespace Kivos::Core
