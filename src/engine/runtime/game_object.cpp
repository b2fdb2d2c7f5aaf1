/*
 * Maintains the tree of scene objects: the sibling lists, the active flag cached in each object,
 * and removal. Creating, moving or switching an object ends in `RefreshActive`, which passes a
 * change on to components and children. `Destroy` waits for the end of the frame and then calls
 * `DestroyImmediate`, which retires the components of the whole subtree before it deletes
 * anything. The destructor itself runs no `OnDisable` or `OnDestroy`.
 */
#include "engine/runtime/game_object.h"

#include <QPointer>
#include <algorithm>

#include "engine/runtime/frame_loop.h"
#include "platform/error.h"

namespace Kivos::Engine {
namespace {

std::vector<GameObject*> roots;

template <class T>
void DestroyLater(T& doomed) {
  // The pointer turns null if the object dies first, so destroying something twice, or a child
  // after its parent, does no harm.
  FrameLoop::Instance().Defer([alive = QPointer<T>(&doomed)] {
    if (alive) DestroyImmediate(*alive);
  });
}

}  // namespace

GameObject& GameObject::Create(const QString& name, GameObject* parent) {
  auto* object = new GameObject;
  object->setObjectName(name);
  object->parent_ = parent;
  // `Siblings` depends on `parent_`, which must therefore be set by now.
  object->Siblings().push_back(object);
  object->RefreshActive();
  return *object;
}

const std::vector<GameObject*>& GameObject::Roots() {
  return roots;
}

GameObject::~GameObject() {
  while (!components_.empty()) {
    // Taken out of the list before it is destroyed, so its destructor does not find itself there.
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
  while (!children_.empty()) delete children_.back();
  // For a child this shortens its parent's list, which is how the parent's loop above comes to an
  // end.
  std::erase(Siblings(), this);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  // Starts at the new parent itself, so an object cannot be its own parent either. The check comes
  // before any change, so a throw leaves the tree as it was.
  for (const GameObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) throw Error(Name() + " cannot become its own descendant");
  }
  // The world pose must be read while the old parent still applies. Scale is not carried over.
  const glm::vec3 position = transform_.Position();
  const glm::quat rotation = transform_.Rotation();
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  transform_.Invalidate();
  if (keepWorldPose) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
  }
  RefreshActive();
}

GameObject* GameObject::FindChild(const QString& name) const {
  const auto found = std::ranges::find(children_, name, &GameObject::Name);
  return found == children_.end() ? nullptr : *found;
}

GameObject* GameObject::FindInHierarchy(const QString& name) {
  if (Name() == name) return this;
  for (GameObject* child : children_) {
    if (GameObject* found = child->FindInHierarchy(name)) return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
  // Set first, as the next line may run `Awake`, which may ask for the object.
  component->object_ = this;
  components_.emplace_back(std::move(component))->SetHostActive(activeInHierarchy_);
}

void GameObject::RefreshActive() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Without a change the subtree is already right. A child switched off by itself stops the walk
  // here when its parent comes on.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // By index, as waking components may add others.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SetHostActive(activeInHierarchy_);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

std::vector<GameObject*>& GameObject::Siblings() {
  return parent_ ? parent_->children_ : roots;
}

std::vector<Component*> GameObject::AllComponents(bool includeInactive) const {
  std::vector<Component*> all;
  for (std::vector<const GameObject*> open{this}; !open.empty();) {
    const GameObject* object = open.back();
    open.pop_back();
    if (!includeInactive && !object->activeInHierarchy_) continue;
    for (const auto& component : object->components_) all.push_back(component.get());
    // Pushed in reverse, as the last one in comes out first: of children A and B, A and all below
    // it precede B.
    open.insert(open.end(), object->children_.rbegin(), object->children_.rend());
  }
  return all;
}

void Destroy(GameObject& object) {
  DestroyLater(object);
}

void Destroy(Component& component) {
  DestroyLater(component);
}

void DestroyImmediate(GameObject& object) {
  const std::vector<Component*> all = object.AllComponents(true);
  // Weak pointers, since one component's `OnDestroy` may delete another that is still to come.
  for (const QPointer<Component>& component : std::vector<QPointer<Component>>(all.begin(), all.end())) {
    if (component) component->Retire();
  }
  delete &object;
}

void DestroyImmediate(Component& component) {
  component.Retire();
  auto& components = component.Object().components_;
  const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  // Keeps the component alive until the list no longer holds it; it is deleted on return.
  const std::unique_ptr<Component> doomed = std::move(*slot);
  components.erase(slot);
}

}  // namespace Kivos::Engine
