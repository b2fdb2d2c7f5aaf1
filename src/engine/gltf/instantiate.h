#pragma once

#include "engine/gltf/model.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Engine {

/// Puts a model into the scene, below a new object: an object for each node, a renderer for each mesh, and on the new
/// object an `Animator` with the model's controller, if it has one.
GameObject& Instantiate(const Model& model, const QString& name, GameObject* parent = nullptr);

}  // namespace Kivos::Engine
