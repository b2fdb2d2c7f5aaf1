/*
 * The controller remembers which material is current and passes each change to the component,
 * which looks up its renderer once, when built.
 */
#include "core/behaviours/material_swap.h"

#include <utility>

namespace Kivos::Examples {

MaterialSwapComponent::MaterialSwapComponent(Engine::GameObject& target)
    : target_(&target), meshRenderer_(target.GetComponent<Engine::MeshRenderer>()) {}

void MaterialSwapComponent::SetMaterial(std::shared_ptr<Engine::Material> material) {
  // The pointer is null if the object had no renderer or the renderer has since been destroyed;
  // the call then does nothing.
  if (meshRenderer_) meshRenderer_->SetSharedMaterial(std::move(material));
}

MaterialSwapController::MaterialSwapController(IMaterialSwapComponent& component,
                                               std::shared_ptr<Engine::Material> materialA,
                                               std::shared_ptr<Engine::Material> materialB)
    : materialSwapComponent_(component), materialA_(std::move(materialA)), materialB_(std::move(materialB)) {
  ApplyMaterial(materialA_);
}

void MaterialSwapController::Swap() {
  // After a third material was set through ApplyMaterial, the next swap goes to the first.
  ApplyMaterial(currentMaterial_ == materialA_ ? materialB_ : materialA_);
}

void MaterialSwapController::ApplyMaterial(std::shared_ptr<Engine::Material> material) {
  currentMaterial_ = std::move(material);
  materialSwapComponent_.SetMaterial(currentMaterial_);
}

}  // namespace Kivos::Examples
