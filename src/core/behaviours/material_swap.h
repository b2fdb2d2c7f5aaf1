#pragma once

#include <QPointer>
#include <memory>

#include "engine/render/renderer.h"
#include "engine/runtime/game_object.h"

/// A worked example of logic kept apart from the scene behind a small interface. The program itself does not use it.
namespace Kivos::Examples {

/// Something whose material can be set.
class IMaterialSwapComponent {
 public:
  virtual ~IMaterialSwapComponent() = default;

  /// Null once the object is gone.
  virtual Engine::GameObject* Target() const = 0;
  virtual void SetMaterial(std::shared_ptr<Engine::Material> material) = 0;
};

/// Sets the shared material of an object's mesh renderer.
class MaterialSwapComponent : public IMaterialSwapComponent {
 public:
  explicit MaterialSwapComponent(Engine::GameObject& target);

  Engine::GameObject* Target() const override { return target_; }
  void SetMaterial(std::shared_ptr<Engine::Material> material) override;

 private:
  QPointer<Engine::GameObject> target_;
  QPointer<Engine::MeshRenderer> meshRenderer_;
};

/// Switches a component, which must outlive it, between two materials. It begins with the first.
class MaterialSwapController {
 public:
  MaterialSwapController(IMaterialSwapComponent& component, std::shared_ptr<Engine::Material> materialA,
                         std::shared_ptr<Engine::Material> materialB);

  void Swap();
  void ApplyMaterial(std::shared_ptr<Engine::Material> material);

 private:
  IMaterialSwapComponent& materialSwapComponent_;
  std::shared_ptr<Engine::Material> materialA_, materialB_, currentMaterial_;
};

}  // namespace Kivos::Examples
