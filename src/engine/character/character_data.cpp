/*
 * Gives a combined mesh to a renderer and resolves its bone names to the skeleton's transforms,
 * which must exist by then.
 */
#include "engine/character/character_data.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "platform/log.h"

namespace Kivos::Engine {

void CharacterData::CleanMesh() const {
  for (SkinnedMeshRenderer* renderer : Renderers) renderer->SetSharedMaterials({});
}

void CharacterData::ApplyMesh(Mesh mesh, SkinnedMeshRenderer& renderer) const {
  std::vector<Transform*> bones;
  for (std::size_t i = 0; i < mesh.BoneNames.size(); ++i) {
    Transform* bone = Skeleton->Bone(mesh.BoneNames[i]);
    if (bone == nullptr) {
      LogWarning(QString("The skeleton of %1 has no bone %2").arg(Race->Name, mesh.BoneNames[i]));
      // A missing bone still takes up an entry, because names, bind poses and transforms share one
      // index; a gap would bind all later bones wrongly.
      bone = Skeleton->Bone({});
      mesh.BindPoses[i] = glm::mat4(1);
    }
    bones.push_back(bone);
  }
  // The name is carried over before the old mesh is replaced.
  if (renderer.SharedMesh()) mesh.Name = renderer.SharedMesh()->Name;
  renderer.SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
  renderer.SetBones(bones);
}

void ApplyRendererSettings(const RendererAssetPtr& asset, SkinnedMeshRenderer& renderer) {
  renderer.SetUpdateWhenOffscreen(asset && asset->UpdateWhenOffscreen);
}

}  // namespace Kivos::Engine
