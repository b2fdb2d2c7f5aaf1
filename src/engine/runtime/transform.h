#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Kivos::Engine {

class GameObject;

/// Where a scene object stands. Space is right-handed with y up, in metres; an avatar faces +z, and a camera or a
/// light looks along its own -z.
class Transform {
 public:
  explicit Transform(GameObject& object) : object_(object) {}

  GameObject& Object() const { return object_; }

  glm::vec3 LocalPosition() const { return position_; }
  glm::quat LocalRotation() const { return rotation_; }
  glm::vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);

  /// In world space.
  glm::vec3 Position() const { return LocalToWorld()[3]; }
  glm::quat Rotation() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);

  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  /// The direction in which a camera or a light on this object looks.
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, -1); }
  /// Turns `Forward` towards a point in world space.
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
  /// Turns about an axis in world space through the object's position, anticlockwise as seen from the axis's tip.
  void Rotate(glm::vec3 axis, float degrees);

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }

 private:
  friend class GameObject;

  const Transform* Parent() const;
  void Invalidate();

  GameObject& object_;
  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 scale_{1};
  mutable glm::mat4 localToWorld_{1};
  mutable bool stale_ = true;
};

}  // namespace Kivos::Engine
