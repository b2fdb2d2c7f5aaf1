/*
 * Builds scene objects from a model in two passes, first the objects and then their renderers, and
 * adds the animator last.
 */
#include "engine/gltf/instantiate.h"

#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Kivos::Engine {

GameObject& Instantiate(const Model& model, const QString& name, GameObject* parent) {
  GameObject& root = GameObject::Create(name, parent);
  std::vector<GameObject*> objects;
  for (const ModelNode& node : model.Nodes) {
    // `objects` runs parallel to `model.Nodes`. Parents come first there, so the parent's object
    // already exists; `at` throws if the order is broken.
    GameObject& object = GameObject::Create(node.Name, node.Parent < 0 ? &root : objects.at(node.Parent));
    object.Transform().SetLocalPosition(node.Position);
    object.Transform().SetLocalRotation(node.Rotation);
    object.Transform().SetLocalScale(node.Scale);
    objects.push_back(&object);
  }

  // A second pass, because a mesh's bones may come later in the node order than the mesh itself.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ModelNode& node = model.Nodes[i];
    if (!node.Mesh) continue;
    auto& renderer = objects[i]->AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(node.Mesh);
    renderer.SetSharedMaterials(node.Materials);
    renderer.FindBones(root);
    for (int shape = 0; shape < std::ssize(node.BlendShapeWeights); ++shape) {
      renderer.SetBlendShapeWeight(shape, node.BlendShapeWeights[shape]);
    }
  }
  root.AddComponent<Animator>().SetController(model.Controller);
  return root;
}

}  // namespace Kivos::Engine
