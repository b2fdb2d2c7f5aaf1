#pragma once

#include <QString>

#include "models/avatar_definition.h"

namespace Kivos::Engine {
class SkinnedMeshRenderer;
}

namespace Kivos::Avatars {

/// One blend shape of the avatar's mesh that is an alternative of a face part. The renderer may be null.
struct FaceElement {
  QString Type;            ///< The part, as the blend shape's name has it.
  QString BlendShapeName;  ///< The alternative.
  int BlendshapeIndex = 0;
  bool enabled = false;

  void SetBlendShapeOn(Engine::SkinnedMeshRenderer* renderer);
  void SetBlendShapeOff(Engine::SkinnedMeshRenderer* renderer);
  Models::KivosAvatarBlendShapeDefinition ConvertToDefinition() const { return {Type, BlendShapeName, enabled}; }
};

/// A face element chosen in the editor.
struct FaceElementAssetButtonClicked {
  QString type;  ///< The face part.
  QString name;  ///< The alternative.
};

}  // namespace Kivos::Avatars
