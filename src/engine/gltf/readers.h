#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "engine/gltf/document.h"
#include "engine/gltf/model.h"

namespace Kivos::Engine::Gltf {

/// Every material of the file, and after them the default one.
std::vector<std::shared_ptr<Material>> ReadMaterials(const Document& document);

/// A mesh with one sub-mesh for each primitive. `skin` may be null; `nodeNames` follow the file's order of nodes.
Mesh ReadMesh(Document& document, const tinygltf::Mesh& source, const tinygltf::Skin* skin,
              const std::vector<QString>& nodeNames);

/// The names of a mesh's blend shapes; one that has none is named by its number.
QStringList BlendShapeNames(const tinygltf::Mesh& source);

AnimationClip ReadClip(Document& document, const tinygltf::Animation& source, const std::vector<QString>& nodeNames);

}  // namespace Kivos::Engine::Gltf
