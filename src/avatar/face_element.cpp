/*
 * Switches one blend shape between weights 100 and 0, and keeps the choice in `enabled` even
 * without a renderer to write to.
 */
#include "avatar/face_element.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace Kivos::Avatars {

void FaceElement::SetBlendShapeOn(Engine::SkinnedMeshRenderer* renderer) {
  enabled = true;
  if (renderer != nullptr) renderer->SetBlendShapeWeight(BlendshapeIndex, 100);
}

void FaceElement::SetBlendShapeOff(Engine::SkinnedMeshRenderer* renderer) {
  enabled = false;
  if (renderer != nullptr) renderer->SetBlendShapeWeight(BlendshapeIndex, 0);
}

}  // namespace Kivos::Avatars
