/*
 * Turns the dressed avatar into separate meshes that can be posed and viewed without the renderer.
 * Gather merges the body's and each garment's parts into pieces at rest, PoseAll skins them with
 * the bones' present transforms, and Projected maps posed vertices to pixels. Gather has to come
 * first, since PoseAll reads the rest mesh and overwrites only the posed results, so it can be
 * repeated for each new pose.
 */
#include "posed_pieces.h"

#include <QHash>
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "avatar/wardrobe/deformation/caching_collision_system.h"
#include "core/app_context.h"
#include "engine/character/character.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Kivos::Pack {

/// The drawn sub-meshes of those of the character's mesh slots that hold the assets, with the triangles that their
/// hide masks leave out, as one skinned mesh.
PosedPiece Merge(QString name, const std::vector<Engine::SlotData>& worn, const std::vector<Engine::SlotData>& assets) {
  PosedPiece piece{.Name = std::move(name)};
  Engine::Mesh& mesh = piece.Rest;
  for (const Engine::SlotData& slot : worn) {
    const Engine::Mesh& part = slot.Asset->MeshData;
    // Parts are matched by the identity of their asset. One that is not skinned has no bones to
    // gather and is passed over.
    if (!part.IsSkinned() || std::ranges::none_of(assets, [&](const auto& s) { return s.Asset == slot.Asset; }))
      continue;
    // Indices count from the part's own first vertex. With 500 vertices already merged, the part's
    // corner 3 becomes 503.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    // Each part has bones of its own: they are gathered by name.
    for (std::size_t i = 0; i < part.Vertices.size(); ++i) {
      mesh.Vertices.push_back(part.Vertices[i]);
      // Parts without normals or colours get fillers, so that the arrays stay as long as the
      // vertices.
      mesh.Normals.push_back(part.Normals.empty() ? glm::vec3(0) : part.Normals[i]);
      mesh.Colors.push_back(part.Colors.empty() ? glm::vec4(1) : part.Colors[i]);
      glm::u16vec4 joints;
      for (int k = 0; k < 4; ++k) {
        const QString& bone = part.BoneNames.at(part.BoneIndices[i][k]);
        auto found = std::ranges::find(mesh.BoneNames, bone);
        if (found == mesh.BoneNames.end()) {
          mesh.BoneNames.push_back(bone);
          // The first part to name a bone supplies its bind pose, and later parts share it. That
          // holds only while parts agree on the bind pose of a bone.
          mesh.BindPoses.push_back(part.BindPoses.at(part.BoneIndices[i][k]));
          found = std::prev(mesh.BoneNames.end());
        }
        joints[k] = static_cast<std::uint16_t>(found - mesh.BoneNames.begin());
      }
      mesh.BoneIndices.push_back(joints);
      mesh.BoneWeights.push_back(part.BoneWeights[i]);
    }
    const auto& drawn = part.SubMeshes.at(static_cast<std::size_t>(slot.Asset->SubMeshIndex)).Triangles;
    for (std::size_t corner = 0; corner < drawn.size(); ++corner) {
      piece.Triangles.push_back(first + drawn[corner]);
      const std::size_t triangle = corner / 3;
      // One flag for each triangle, pushed at its first corner: corner 6 begins triangle 2.
      // Triangles past the end of a short or empty mask count as shown.
      if (corner % 3 == 0) piece.Hidden.push_back(triangle < slot.HideMask.size() && slot.HideMask[triangle]);
    }
  }
  mesh.SubMeshes.push_back({piece.Triangles});
  // Normals are worked out only if no part brought any; otherwise those that came with the parts
  // would be lost.
  if (std::ranges::all_of(mesh.Normals, [](glm::vec3 n) { return n == glm::vec3(0); })) mesh.RecalculateNormals();
  return piece;
}

/// The body, and every garment as deformation leaves it, each as the avatar's mesh has it.
std::vector<PosedPiece> Gather(Avatars::UmaKivoActor& actor) {
  const std::vector<Engine::SlotData>& worn = actor.Avatar().Data().Recipe.Slots;
  std::vector<PosedPiece> pieces;
  pieces.push_back(Merge({}, worn, Engine::Unpack(*actor.ActiveRace()->BaseRecipe)));
  // The garments as the collision system of builds leaves them during the combine.
  Avatars::CachingCollisionSystem collisions(Context().UmaMap());
  // Must precede the garments' merges, which read the same slots through `worn`. The body has been
  // merged before it.
  collisions.Resolve(actor.Avatar().Data());
  for (const Models::AssetContainerPtr& container : actor.GetCurrentWardrobeContainers()) {
    if (!container->Recipe) continue;
    pieces.push_back(Merge(container->assetId, worn, Engine::Unpack(*container->Recipe)));
    pieces.back().Slot = container->Slot();
  }
  // Merge has copied the vertices by now, so the pieces keep their deformed shape after the reset.
  collisions.Reset(actor.Avatar().Data());
  return pieces;
}

/// Moves every piece as the avatar's bones pose it now.
void PoseAll(std::vector<PosedPiece>& pieces, const Engine::SkinnedMeshRenderer& renderer) {
  // Looked up by name, because a merged piece numbers its bones differently from the renderer's
  // mesh.
  QHash<QString, glm::mat4> bones;
  const std::vector<Engine::Transform*> transforms = renderer.Bones();
  for (std::size_t i = 0; i < transforms.size(); ++i) {
    if (transforms[i]) bones.insert(renderer.SharedMesh()->BoneNames.at(i), transforms[i]->LocalToWorld());
  }
  // Takes the avatar's own place and turn out again, so that the results stay in model space
  // wherever it stands.
  const glm::mat4 toModel = renderer.Transform().WorldToLocal();
  for (PosedPiece& piece : pieces) {
    std::vector<glm::mat4> skin;
    for (std::size_t b = 0; b < piece.Rest.BoneNames.size(); ++b) {
      const auto bone = bones.find(piece.Rest.BoneNames[b]);
      // Read from the right: from rest to the bone's space, out to the world, then back to the
      // model. A piece's bone that the renderer lacks leaves its vertices at rest.
      skin.push_back(bone == bones.end() ? glm::mat4(1) : toModel * *bone * piece.Rest.BindPoses[b]);
    }
    piece.Posed.resize(piece.Rest.Vertices.size());
    piece.Turned.resize(piece.Rest.Vertices.size());
    for (std::size_t i = 0; i < piece.Rest.Vertices.size(); ++i) {
      glm::mat4 move(0);
      // The blend is a mean only if the four weights add up to 1; with other sums the vertex is
      // scaled towards or away from the origin.
      for (int k = 0; k < 4; ++k) move += piece.Rest.BoneWeights[i][k] * skin.at(piece.Rest.BoneIndices[i][k]);
      piece.Posed[i] = glm::vec3(move * glm::vec4(piece.Rest.Vertices[i], 1));
      piece.Turned[i] = glm::mat3(move);
    }
  }
}

std::vector<glm::vec3> Projected(const std::vector<glm::vec3>& posed, float degrees, glm::vec2 corner, float pixel) {
  const glm::mat3 turn = glm::mat3_cast(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
  std::vector<glm::vec3> at;
  at.reserve(posed.size());
  for (const glm::vec3 v : posed) {
    const glm::vec3 q = turn * v;
    // Only x and y become pixels, while depth stays in metres. With the corner at x = -1 and
    // pixels of 0.005, x = 0 lands on pixel 200. At 90 degrees a point at z = 0.1 moves to x =
    // 0.1.
    at.emplace_back((q.x - corner.x) / pixel, (q.y - corner.y) / pixel, q.z);
  }
  return at;
}

}  // namespace Kivos::Pack
