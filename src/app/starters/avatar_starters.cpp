/*
 * Installs the avatar services, choosing by what the context already holds.
 */
#include "app/backend_avatar_storage.h"
#include "avatar/avatar_definition_manager.h"
#include "avatar/uma_map.h"
#include "avatar/wardrobe/deformation/collision_system.h"
#include "core/app_context.h"

namespace Kivos::Core {

void KivosAppContext::StartAvatarDefinitionManager() {
  Install<Avatars::AvatarDefinitionManager>(AssetManager(), UmaMap());
  // ServerApp's start-up does not start RuzoduDervice, so the render server gets no storage here.
  if (Find<Services::RuzoduDervice>()) Install<Avatars::IAvatarStorage, App::BackendAvatarStorage>();
}

// Made on first use; an ICollisionSystem installed earlier is returned instead.
Avatars::ICollisionSystem& KivosAppContext::CollisionSystem() {
  auto* system = Find<Avatars::ICollisionSystem>();
  return system ? *system : Install<Avatars::ICollisionSystem, Avatars::CollisionSystem>(UmaMap());
}

}  // namespace Kivos::Core
