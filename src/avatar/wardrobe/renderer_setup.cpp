/*
 * Brings a character's scene objects into line with its generated materials before a combine. The
 * root and skeleton are made once, and the renderers are touched only when the list of renderer
 * assets has changed. The skeleton has to come before the renderers, because each new one takes
 * its global transform as root bone.
 */
#include "avatar/wardrobe/renderer_setup.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace Kivos::Avatars {
namespace {

using namespace Engine;

/// The child of that name. One that has to be made is turned by `x` degrees about x and then `y` about y.
GameObject& EnsureChild(GameObject& parent, const QString& name, float x, float y) {
  // A child that is already there keeps its own layer and rotation.
  if (GameObject* child = parent.FindChild(name)) return *child;
  GameObject& child = GameObject::Create(name, &parent);
  child.SetLayer(parent.Layer());
  child.Transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(x, y, 0))));
  return child;
}

SkinnedMeshRenderer& MakeRenderer(std::size_t index, const CharacterData& data, const RendererAssetPtr& asset) {
  // The first renderer has no number; index 2 gives "Kivo Renderer 2".
  const QString suffix = index == 0 ? QString() : ' ' + QString::number(index);
  GameObject& object = GameObject::Create("Kivo Renderer" + suffix, data.Object);
  object.SetLayer(data.Object->Layer());
  auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
  renderer.SetEnabled(false);
  auto mesh = std::make_shared<Mesh>();
  mesh->Name = "Kivo Mesh" + suffix;
  renderer.SetSharedMesh(std::move(mesh));
  renderer.SetRootBone(&data.Skeleton->GlobalTransform());
  // A null asset means the character's default settings.
  ApplyRendererSettings(asset ? asset : data.DefaultRendererAsset, renderer);
  return renderer;
}

}  // namespace

void EnsureUmaDataSetup(CharacterData& data) {
  data.Recipe.UpdateMeshHideMasks();
  if (data.Root == nullptr) {
    data.Root = &EnsureChild(*data.Object, "Root", 270, 0);
    data.Skeleton = std::make_unique<Skeleton>(EnsureChild(*data.Root, "Global", 90, 90), *data.Object);
  }
  data.CleanMesh();

  const auto& assets = data.GeneratedMaterials.RendererAssets();
  if (assets == data.RendererAssets) return;
  // Surplus renderers go from the end, so those that stay keep the index of their asset. With
  // three renderers and one asset, indices 2 and 1 go.
  while (data.Renderers.size() > assets.size()) {
    DestroyImmediate(data.Renderers.back()->Object());
    data.Renderers.pop_back();
  }
  for (std::size_t i = 0; i < assets.size(); ++i) {
    if (i < data.Renderers.size()) {
      ApplyRendererSettings(assets[i], *data.Renderers[i]);
    } else {
      data.Renderers.push_back(&MakeRenderer(i, data, assets[i]));
    }
  }
  // Stored last, as the next build compares against it to decide whether the renderers still fit.
  data.RendererAssets = assets;
}

}  // namespace Kivos::Avatars
