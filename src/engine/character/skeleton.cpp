/*
 * Keeps a character's bones below one model space object and exchanges them in two steps when the
 * pose changes. BeginSkeletonUpdate sets the old bones aside and takes back by name those that the
 * new pose also has; EndSkeletonUpdate destroys the rest. In between, the leftovers still exist,
 * but Bone no longer finds them.
 */
#include "engine/character/skeleton.h"

#include <utility>

namespace Kivos::Engine {

Skeleton::Skeleton(GameObject& global, const GameObject& character)
    : global_(global), modelSpace_(GameObject::Create("Model Space", &global)) {
  modelSpace_.Transform().SetPosition(character.Transform().Position());
  modelSpace_.Transform().SetRotation(character.Transform().Rotation());
}

void Skeleton::BeginSkeletonUpdate(const std::shared_ptr<const TPose>& pose) {
  // Poses are compared by pointer, so an equal pose in another object resets the bones to rest.
  if (!pose || pose == pose_) return;
  pose_ = pose;
  surplus_.insert(std::exchange(bones_, {}));

  std::vector<GameObject*> objects;
  for (const RestBone& rest : pose->Bones) {
    GameObject* parent = rest.Parent < 0 ? &modelSpace_ : objects.at(static_cast<std::size_t>(rest.Parent));
    GameObject* bone = surplus_.take(rest.Name);
    if (bone != nullptr) {
      // Reparenting comes before the local values, which are relative to the new parent. It also
      // takes the bone out from under any that is about to be destroyed.
      bone->SetParent(parent);
    } else {
      bone = &GameObject::Create(rest.Name, parent);
    }
    bone->Transform().SetLocalPosition(rest.Position);
    bone->Transform().SetLocalRotation(rest.Rotation);
    bone->Transform().SetLocalScale(rest.Scale);
    objects.push_back(bone);
    bones_.insert(rest.Name, bone);
  }
}

void Skeleton::EndSkeletonUpdate() {
  for (const QPointer<GameObject>& bone : std::exchange(surplus_, {})) {
    // A bone that has been deleted already reads as null here.
    if (bone) DestroyImmediate(*bone);
  }
}

Transform* Skeleton::Bone(const QString& name) const {
  GameObject* bone = name.isEmpty() ? &modelSpace_ : bones_.value(name).data();
  return bone != nullptr ? &bone->Transform() : nullptr;
}

}  // namespace Kivos::Engine
