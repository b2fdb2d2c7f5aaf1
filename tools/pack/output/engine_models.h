#pragma once

#include "engine/gltf/model.h"
#include "pack/art/model.h"

// The built art in the engine's terms, ready to be drawn or written.
namespace Kivos::Pack {

/// The skeleton alone: one node for each `Bone`, in that order.
Engine::Model SkeletonModel();

/// The skeleton, then one skinned node for each part, named as the part.
Engine::Model SkinnedModel(const std::vector<Part>& parts);

/// The two meshes of a body that garment deformation asks for by name.
Engine::Model ResourcesModel(const Body& body, BodyType type);

}  // namespace Kivos::Pack
