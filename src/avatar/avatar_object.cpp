/*
 * Builds the avatar's scene object under the given parent and hands back a reference to it.
 */
#include "avatar/avatar_object.h"

#include "avatar/uma_kivo_actor.h"
#include "avatar/wardrobe/kivos_uma_mesh_combiner.h"
#include "core/behaviours/cycle_idle_behavior.h"
#include "core/behaviours/object_transformer.h"
#include "engine/animation/animator.h"
#include "engine/character/character.h"

namespace Kivos::Avatars {

Engine::GameObject& CreateAvatarObject(Engine::GameObject* parent) {
  // Stays in scope until the return, so it spans the creation and each AddComponent call.
  const Engine::WakeBatch batch;
  Engine::GameObject& object = Engine::GameObject::Create("Kivo", parent);
  object.AddComponent<Engine::Character>();
  object.AddComponent<KivosUmaMeshCombiner>();
  object.AddComponent<Head>();
  object.AddComponent<Engine::Animator>().AddBehaviourType<Core::CycleIdleBehavior>(Core::CycleIdleBehavior::kTypeName);
  // The actor's start-up looks up the character and the head on this object, and throws if either
  // is missing.
  object.AddComponent<UmaKivoActor>();
  object.AddComponent<Core::ObjectTransformer>();
  return object;
}

}  // namespace Kivos::Avatars
