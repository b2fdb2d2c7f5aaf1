#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "support/dressing_room.h"
#include "support/runtime_test.h"

namespace Kivos::Avatars {

/// The fixture of tests that dress an avatar from the starter pack.
class AvatarTest : public Testing::ContextTest, protected Testing::DressingRoom {
 protected:
  static Core::EventBus& Bus() { return Context().EventBus(); }

  static void Undo() {
    Bus().Fire(EventTypes::AtelixUndoLastChange);
    Settle();
  }

  /// The names of the blend shapes that are on.
  static QStringList ShownShapes() {
    QStringList names;
    const auto& shapes = Actor().Renderer()->SharedMesh()->BlendShapes;
    for (int i = 0; i < std::ssize(shapes); ++i) {
      if (Actor().Renderer()->GetBlendShapeWeight(i) > 0) names.append(shapes[i].Name);
    }
    return names;
  }

  /// The first material of the avatar with that shader. Throws when there is none.
  static const Engine::Material& MaterialWith(const char* shaderName) {
    for (const auto& material : Actor().Renderer()->SharedMaterials()) {
      if (material->ShaderName() == shaderName) return *material;
    }
    throw Error(QString("The avatar has no material with the shader ") + shaderName);
  }
};

}  // namespace Kivos::Avatars
