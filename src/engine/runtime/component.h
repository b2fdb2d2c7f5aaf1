#pragma once

#include <QObject>

#include "engine/runtime/behaviour.h"

namespace Kivos::Engine {

class GameObject;
class Transform;

/// A behaviour on a scene object, made by `GameObject::AddComponent`. Keep one with a `QPointer`.
class Component : public QObject, public Behaviour {
 public:
  /// Not yet known in the constructor: use `Awake`.
  GameObject& Object() const { return *object_; }
  Engine::Transform& Transform() const;

 private:
  friend class GameObject;

  GameObject* object_ = nullptr;
};

}  // namespace Kivos::Engine
