#pragma once

#include <QObject>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/transform.h"

namespace Kivos::Engine {

/// An object of the scene: a name, a transform, components and children. Its parent or the scene owns it, and it
/// lives until `Destroy` or the next scene load. Keep one with a `QPointer`.
class GameObject : public QObject {
 public:
  /// A new, active object below `parent`, or at the root of the scene.
  static GameObject& Create(const QString& name, GameObject* parent = nullptr);
  static const std::vector<GameObject*>& Roots();

  QString Name() const { return objectName(); }
  Engine::Transform& Transform() { return transform_; }
  const Engine::Transform& Transform() const { return transform_; }

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  /// With `keepWorldPose` the object stays where it is; otherwise it keeps its local transform.
  void SetParent(GameObject* parent, bool keepWorldPose = false);
  /// The first direct child of that name, or null.
  GameObject* FindChild(const QString& name) const;
  /// The first object of that name, depth first, beginning with this one; or null.
  GameObject* FindInHierarchy(const QString& name);

  /// From 0, which it is at first, to 31. Rays choose by it what they can meet.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// On an active object the component wakes before this returns, unless a `WakeBatch` is open.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }

  /// The first component that is a `T`, which may be an interface; or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Every `T` on this object and below it, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> matches;
    for (Component* component : AllComponents(includeInactive)) {
      if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    const std::vector<T*> matches = GetComponentsInChildren<T>(includeInactive);
    return matches.empty() ? nullptr : matches.front();
  }

 private:
  friend void DestroyImmediate(GameObject& object);
  friend void DestroyImmediate(Component& component);

  GameObject() = default;
  ~GameObject() override;

  void Adopt(std::unique_ptr<Component> component);
  void RefreshActive();
  std::vector<GameObject*>& Siblings();
  std::vector<Component*> AllComponents(bool includeInactive) const;

  Engine::Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

/// Every active, enabled `T` of the scene, depth first.
template <class T>
std::vector<T*> RunningComponents() {
  std::vector<T*> running;
  for (const GameObject* root : GameObject::Roots()) {
    for (T* component : root->GetComponentsInChildren<T>()) {
      if (component->IsActiveAndEnabled()) running.push_back(component);
    }
  }
  return running;
}

/// Removes it at the end of the frame, after its `OnDisable` and `OnDestroy`.
void Destroy(GameObject& object);
void Destroy(Component& component);

/// Removes it now. Never call this from code that the object itself is running.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

}  // namespace Kivos::Engine
