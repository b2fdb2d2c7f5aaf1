#pragma once

namespace Kivos::Engine {
struct CharacterData;
}

namespace Kivos::Avatars {

/// Keeps inner garments from showing through outer ones, by the wardrobe rules' deform orders.
class ICollisionSystem {
 public:
  virtual ~ICollisionSystem() = default;

  /// Writes deformed vertices into the shared slot assets of the active avatar's garments. Does nothing while the
  /// context's `ResolveCollisions` is off.
  virtual void Resolve(Engine::CharacterData& data) = 0;
  /// Gives the slot assets their own vertices back.
  virtual void Reset(Engine::CharacterData& data) = 0;
};

}  // namespace Kivos::Avatars
