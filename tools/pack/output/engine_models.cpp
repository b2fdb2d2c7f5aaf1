/*
 * Turns built bodies and parts into engine models, copying their meshes and choosing a material
 * for each kind of surface. A skinned model starts as the bare skeleton and gets one more node for
 * each part, which begins as a plain mesh and then gains colours, bone weights, bind poses, morphs
 * and a material. Bones go by their place in Skeleton(), so the bone nodes must come first and
 * keep that order.
 */
#include "pack/output/engine_models.h"

#include <glm/gtc/matrix_transform.hpp>

#include "pack/art/skeleton.h"

namespace Kivos::Pack {
namespace {

namespace Shaders = Engine::ShaderNames;

Engine::Material Lit(const char* name, float smoothness, float metallic = 0) {
  Engine::Material material(Shaders::Lit, name);
  material.SetFloat("_Smoothness", smoothness);
  material.SetFloat("_Metallic", metallic);
  return material;
}

// Fabric leaves the switch and is built below it, as the one surface here that is marked
// double-sided.
Engine::Material MaterialFor(Surface surface) {
  switch (surface) {
    case Surface::Skin:
      return Engine::Material(Shaders::Skin, "SkinMaterial");
    case Surface::Eye:
      return Engine::Material(Shaders::Eye, "EyeMaterial");
    case Surface::Hair:
      return Engine::Material(Shaders::Hair, "HairMaterial");
    case Surface::Eyebrow:
      return Lit("EyebrowMaterial", 0.25F);
    case Surface::FacialHair:
      return Lit("FacialHairMaterial", 0.25F);
    case Surface::Glossy:
      return Lit("GlossyMaterial", 0.7F);
    case Surface::Metal:
      // With no surroundings to mirror, pure metal looks like mustard.
      return Lit("MetalMaterial", 0.8F, 0.45F);
    case Surface::Fabric:
      break;
  }
  Engine::Material fabric = Lit("FabricMaterial", 0.2F);
  fabric.SetInt("_DoubleSided", 1);
  return fabric;
}

// Keeps just the vertices that the morph moves or whose normal it changes. If only vertex 3 of 5
// changes, Indices is {3}, with one delta in each of the other lists.
Engine::BlendShape ShapeOf(const Morph& morph) {
  Engine::BlendShape shape{QString::fromStdString(morph.Name), {}, {}, {}};
  for (std::uint32_t i = 0; i < morph.Positions.size(); ++i) {
    if (morph.Positions[i] == glm::vec3(0) && morph.Normals.at(i) == glm::vec3(0)) continue;
    shape.Indices.push_back(i);
    shape.DeltaVertices.push_back(morph.Positions[i]);
    shape.DeltaNormals.push_back(morph.Normals.at(i));
  }
  return shape;
}

Engine::ModelNode BareNode(const QString& name, const Model& model) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->Name = name;
  mesh->Vertices = model.Positions;
  mesh->Normals = model.Normals;
  mesh->SubMeshes = {{model.Indices}};
  mesh->RecalculateBounds();
  return {.Name = name, .Mesh = mesh};
}

Engine::ModelNode SkinnedNode(const Part& part) {
  Engine::ModelNode node = BareNode(QString::fromStdString(part.Name), part.Mesh);
  Engine::Mesh& mesh = *node.Mesh;
  mesh.Uvs = part.Mesh.Uvs;
  // A hair tint of 0.25 becomes a colour of 0.5 with an alpha of 0.25.
  for (const glm::vec3 color : part.Mesh.Colors) {
    // Hair is never painted: its tint is all occlusion, which its shader fills with the preset's shadow colour.
    mesh.Colors.push_back(part.Material == Surface::Hair ? glm::vec4(glm::sqrt(color), color.r) : glm::vec4(color, 1));
  }
  for (const glm::u8vec4 joints : part.Mesh.Joints) mesh.BoneIndices.emplace_back(joints);
  mesh.BoneWeights = part.Mesh.Weights;
  // Each part lists the whole skeleton in order, so the joint numbers copied above index both
  // lists directly.
  for (const Joint& joint : Skeleton()) {
    mesh.BoneNames.emplace_back(joint.Name);
    // Bones are not turned at rest, so taking away the joint's position is the whole inverse: with
    // a joint at height 1, a vertex at 1.2 lands at 0.2.
    mesh.BindPoses.push_back(glm::translate(glm::mat4(1), -joint.Position));
  }
  for (const Morph& morph : part.Mesh.Morphs) mesh.BlendShapes.push_back(ShapeOf(morph));

  auto material = std::make_shared<Engine::Material>(MaterialFor(part.Material));
  if (!part.Texture.isNull()) material->SetMainTexture(std::make_shared<Engine::Texture>(part.Texture));
  node.Materials = {material};
  return node;
}

}  // namespace

Engine::Model SkeletonModel() {
  Engine::Model model;
  for (const Joint& joint : Skeleton()) {
    // A node's position counts from its parent: a joint at height 1.3 under one at 1 gets 0.3.
    const glm::vec3 origin = joint.Parent < 0 ? glm::vec3(0) : Skeleton().at(joint.Parent).Position;
    model.Nodes.push_back({.Name = joint.Name, .Parent = joint.Parent, .Position = joint.Position - origin});
  }
  return model;
}

Engine::Model SkinnedModel(const std::vector<Part>& parts) {
  Engine::Model model = SkeletonModel();
  for (const Part& part : parts) model.Nodes.push_back(SkinnedNode(part));
  return model;
}

Engine::Model ResourcesModel(const Body& body, BodyType type) {
  const QString label = LabelOf(type);
  return {.Nodes = {BareNode(label + " normal look up", body.NormalLookUp),
                    BareNode(label + " skin collision", body.SkinCollision)}};
}

}  // namespace Kivos::Pack
