/*
 * Splits a model's nodes in two: those with a mesh become slots, overlays and recipe entries, and
 * those without become the bones of a rest pose. CutIntoPieces makes one slot for each sub-mesh
 * and asks FitsAtlas whether its texture can move into an overlay. That answer also goes into the
 * slot's material and its shared name.
 */
#include "engine/character/model_pieces.h"

#include <QHash>
#include <algorithm>

#include "platform/error.h"

namespace Kivos::Engine {
namespace {

bool FitsAtlas(const Mesh& mesh, const Material& material) {
  // A UV of 1.0005 still counts as inside, while 1.01 means that the texture repeats, which a
  // region of an atlas cannot do. The UVs of the whole mesh are tested, so one tiling sub-mesh
  // keeps its siblings out of the atlas too.
  constexpr float kSlack = 1e-3F;
  const auto inside = [](glm::vec2 uv) {
    return std::min(uv.x, uv.y) >= -kSlack && std::max(uv.x, uv.y) <= 1 + kSlack;
  };
  // The eye shader paints by UV, which an atlas would move.
  return material.MainTexture() && material.ShaderName() != ShaderNames::Eye && !mesh.Uvs.empty() &&
         std::ranges::all_of(mesh.Uvs, inside);
}

/// Two artists may both call a material "Cloth", so the name under which slots share one covers its values too.
QString SharedNameOf(const Material& material, bool atlas) {
  std::size_t hash = qHashMulti(0, material.ShaderName(), atlas);
  for (const auto& [property, value] : material.Properties()) {
    hash = qHash(property, hash);
    std::visit([&](const auto& held) { hash = qHashBits(&held, sizeof held, hash); }, value);
  }
  return material.Name() + '#' + QString::number(hash, 16);
}

}  // namespace

QString SlotNameOf(const QString& recipeName, const QString& nodeName) {
  return recipeName + '/' + nodeName;
}

ModelPieces CutIntoPieces(const Model& model, const QString& recipeName) {
  ModelPieces pieces{{}, {}, std::make_shared<Recipe>()};
  pieces.Recipe->Name = recipeName;
  for (const ModelNode& node : model.Nodes) {
    if (!node.Mesh) continue;
    if (!node.Mesh->IsSkinned()) throw Error("the mesh \"" + node.Name + "\" is not skinned");
    for (std::size_t subMesh = 0; subMesh < node.Mesh->SubMeshes.size(); ++subMesh) {
      auto slot = std::make_shared<SlotDataAsset>();
      // The first sub-mesh keeps the plain name: node "Coat" in recipe "Winter" gives
      // "Winter/Coat", then "Winter/Coat.1".
      slot->Name = SlotNameOf(recipeName, subMesh == 0 ? node.Name : node.Name + '.' + QString::number(subMesh));
      // The slot keeps all vertices of the node, so the triangles of its one sub-mesh need no
      // renumbering.
      slot->MeshData = *node.Mesh;
      slot->MeshData.SubMeshes = {node.Mesh->SubMeshes[subMesh]};
      RecipeSlot& entry = pieces.Recipe->Slots.emplace_back(RecipeSlot{slot->Name, {}});

      // A copy, so that clearing the texture below leaves the model's own material as it was.
      auto material = std::make_shared<Material>(*node.Materials.at(subMesh));
      const bool atlas = FitsAtlas(*node.Mesh, *material);
      if (atlas) {
        pieces.Overlays.push_back(std::make_shared<OverlayDataAsset>(
            OverlayDataAsset{slot->Name + "/base", material->MainTexture()->Image(), {}}));
        entry.OverlayNames.push_back(pieces.Overlays.back()->Name);
        // The overlay must have taken the image before this.
        material->SetMainTexture(nullptr);
      }
      slot->Material = {SharedNameOf(*material, atlas), material, atlas};
      pieces.Slots.push_back(std::move(slot));
    }
  }
  return pieces;
}

TPose RestPoseOf(const Model& model) {
  TPose pose;
  std::vector<int> boneOfNode;
  for (const ModelNode& node : model.Nodes) {
    // Maps each node to its nearest bone, passing through mesh nodes. For Root, a mesh Body below
    // it and Hand below Body, `boneOfNode` becomes 0, 0, 1, and Hand's parent is bone 0. Parents
    // must come before their children, or `at` throws.
    const int parent = node.Parent < 0 ? -1 : boneOfNode.at(node.Parent);
    boneOfNode.push_back(node.Mesh ? parent : static_cast<int>(pose.Bones.size()));
    if (!node.Mesh) pose.Bones.push_back({node.Name, parent, node.Position, node.Rotation, node.Scale});
  }
  return pose;
}

}  // namespace Kivos::Engine
