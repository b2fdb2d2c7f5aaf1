/*
 * Keeps an object's place as local position, rotation and scale, and builds the world matrix from
 * them only when it is read. A setter marks the object and its descendants stale; a read refreshes
 * the object together with its stale ancestors. The world-space setters convert into the parent's
 * space and then go through the local ones.
 */
#include "engine/runtime/transform.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/game_object.h"

namespace Kivos::Engine {

void Transform::SetLocalPosition(glm::vec3 position) {
  position_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  rotation_ = rotation;
  Invalidate();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  scale_ = scale;
  Invalidate();
}

glm::quat Transform::Rotation() const {
  return Parent() ? Parent()->Rotation() * rotation_ : rotation_;
}

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(Parent() ? glm::vec3(Parent()->WorldToLocal() * glm::vec4(position, 1)) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
  SetRotation(glm::quatLookAt(glm::normalize(target - Position()), up));
}

void Transform::Rotate(glm::vec3 axis, float degrees) {
  // Multiplying on the left makes the axis a world one; normalising keeps repeated turns from
  // drifting off unit length.
  SetRotation(glm::normalize(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * Rotation()));
}

const glm::mat4& Transform::LocalToWorld() const {
  if (std::exchange(stale_, false)) {
    // Scale acts first, then rotation, then translation.
    localToWorld_ = glm::scale(glm::translate(glm::mat4(1), position_) * glm::mat4_cast(rotation_), scale_);
    if (Parent()) localToWorld_ = Parent()->LocalToWorld() * localToWorld_;
  }
  return localToWorld_;
}

const Transform* Transform::Parent() const {
  return object_.Parent() ? &object_.Parent()->Transform() : nullptr;
}

void Transform::Invalidate() {
  if (std::exchange(stale_, true)) return;  // Whatever is below a stale transform is stale already.
  for (GameObject* child : object_.Children()) child->Transform().Invalidate();
}

}  // namespace Kivos::Engine
