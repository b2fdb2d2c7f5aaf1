/*
 * Turns a mesh, its bones and its blend shape weights into a `Drawable`. `Morph` sums the blend
 * shapes on the CPU, and `Describe` keeps the result until a weight, the mesh or its revision
 * changes. Bone matrices are worked out anew at each `Describe`.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <utility>

namespace Kivos::Engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  std::vector<float> weights;
  // Must run while the old mesh is still set, since weights are carried over by name: a shape with
  // weight 40 at index 2 keeps its 40 if the new mesh has it at index 0.
  if (mesh && SharedMesh()) {
    for (const BlendShape& shape : mesh->BlendShapes) {
      weights.push_back(GetBlendShapeWeight(SharedMesh()->BlendShapeIndex(shape.Name)));
    }
  }
  weights_ = std::move(weights);
  // The revision alone does not tell two meshes apart, so a new mesh must empty the cache.
  morphedRevision_.reset();
  Renderer::SetSharedMesh(std::move(mesh));
}

void SkinnedMeshRenderer::SetBones(const std::vector<Engine::Transform*>& bones) {
  bones_.clear();
  for (const Engine::Transform* bone : bones) bones_.emplace_back(bone ? &bone->Object() : nullptr);
}

std::vector<Transform*> SkinnedMeshRenderer::Bones() const {
  std::vector<Engine::Transform*> bones;
  bones.reserve(bones_.size());
  // A bone that was destroyed reads as null but keeps its place, so positions still match the bind
  // poses.
  for (const QPointer<GameObject>& bone : bones_) bones.push_back(bone ? &bone->Transform() : nullptr);
  return bones;
}

void SkinnedMeshRenderer::FindBones(GameObject& root) {
  rootBone_ = &root;
  bones_.clear();
  if (!SharedMesh()) return;
  for (const QString& name : SharedMesh()->BoneNames) bones_.emplace_back(root.FindInHierarchy(name));
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(weights_) ? weights_[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  const Mesh* mesh = SharedMesh().get();
  // Setting the weight it already has returns here, so repeating a value does not cost a new
  // morph.
  if (!mesh || index < 0 || index >= std::ssize(mesh->BlendShapes) || GetBlendShapeWeight(index) == weight) return;
  weights_.resize(mesh->BlendShapes.size());
  weights_[index] = weight;
  morphedRevision_.reset();
}

Bounds SkinnedMeshRenderer::Bounds() const {
  const std::optional<Drawable> drawable = updateWhenOffscreen_ ? Describe() : std::nullopt;
  return drawable ? drawable->PosedBounds() : Renderer::Bounds();
}

std::optional<Drawable> SkinnedMeshRenderer::Describe() const {
  std::optional<Drawable> drawable = Renderer::Describe();
  if (!drawable) return std::nullopt;
  const Mesh& mesh = *SharedMesh();
  // An empty `morphedRevision_` is unequal to every number, so a reset always leads to a new
  // morph.
  if (morphedRevision_ != mesh.Revision) {
    morphed_ = Morph();
    morphedRevision_ = mesh.Revision;
  }
  drawable->Morphed = morphed_;

  drawable->Skinned = mesh.IsSkinned() && !mesh.BindPoses.empty();
  if (drawable->Skinned) {
    // Each bone starts with the mesh's own matrix, which remains for those that are null or beyond
    // the end of `bones_`. The list thus has one matrix for each bind pose, however few bones were
    // set.
    drawable->ToWorld.assign(mesh.BindPoses.size(), Transform().LocalToWorld());
    for (std::size_t i = 0; i < std::min(bones_.size(), mesh.BindPoses.size()); ++i) {
      // Read from the right: the bind pose leads from the mesh's space to the bone's, and the bone
      // then leads to the world.
      if (bones_[i]) drawable->ToWorld[i] = bones_[i]->Transform().LocalToWorld() * mesh.BindPoses[i];
    }
  }
  return drawable;
}

std::shared_ptr<const MorphedVertices> SkinnedMeshRenderer::Morph() const {
  const Mesh& mesh = *SharedMesh();
  // Stays null, with no vertices copied, unless some shape has weight.
  std::shared_ptr<MorphedVertices> morphed;
  for (std::size_t s = 0; s < std::min(weights_.size(), mesh.BlendShapes.size()); ++s) {
    if (weights_[s] == 0) continue;
    if (!morphed) morphed = std::make_shared<MorphedVertices>(mesh.Vertices, mesh.Normals);
    const BlendShape& shape = mesh.BlendShapes[s];
    // Weights are percentages: at 25, a delta of 0.04 moves its vertex by 0.01. The shares of
    // several shapes add up.
    const float share = weights_[s] / 100;
    const bool hasNormals = !shape.DeltaNormals.empty() && !mesh.Normals.empty();
    // Deltas are sparse: entry `i` belongs to the vertex `Indices[i]`, and vertices not listed
    // stay as they are.
    for (std::size_t i = 0; i < shape.Indices.size(); ++i) {
      morphed->Vertices.at(shape.Indices[i]) += share * shape.DeltaVertices.at(i);
      if (hasNormals) morphed->Normals.at(shape.Indices[i]) += share * shape.DeltaNormals.at(i);
    }
  }
  return morphed;
}

}  // namespace Kivos::Engine
