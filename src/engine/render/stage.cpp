/*
 * Builds two ready-made pieces of a scene from game objects: a rig object with four child lights,
 * and a flat quad with its own mesh and material. Both go below the given parent, or to the
 * scene's root when it is null. The scene owns them, so callers get references and nothing to
 * delete.
 */
#include "engine/render/stage.h"

#include "engine/render/renderer.h"

namespace Kivos::Engine {

StudioLights CreateLightRig(GameObject* parent) {
  GameObject& rig = GameObject::Create("LightRig", parent);
  const auto add = [&rig](const char* name, LightType type, glm::vec3 from, std::uint32_t rgb,
                          float intensity) -> Light& {
    GameObject& object = GameObject::Create(name, &rig);
    // `from` points towards the light, so it is negated to give the direction the light shines in.
    // It must not be parallel to the up vector, or the rotation is undefined; the two hemisphere
    // lights lean a little off the vertical.
    object.Transform().SetLocalRotation(glm::quatLookAt(-glm::normalize(from), glm::vec3(0, 1, 0)));
    auto& light = object.AddComponent<Light>();
    light.Type = type;
    light.Color = Color::FromRgb(rgb);
    light.Intensity = intensity;
    return light;
  };
  return {rig, add("Key", LightType::Directional, {-0.55F, 0.62F, 0.8F}, 0xfff7ef, 0.77F),
          add("Back", LightType::Rim, {0.85F, 0.45F, -0.4F}, 0xfff6f4, 1.25F),
          add("Sky", LightType::Hemisphere, {0.25F, 1, 0.35F}, 0xe9efff, 0.44F),
          add("Ground", LightType::Hemisphere, {0.1F, -1, 0.25F}, 0xffeae6, 0.3F)};
}

GameObject& CreateGroundShadow(GameObject* parent, float radius) {
  auto mesh = std::make_shared<Mesh>();
  mesh->Name = "GroundShadow";
  mesh->Vertices = {{-radius, 0, -radius}, {-radius, 0, radius}, {radius, 0, radius}, {radius, 0, -radius}};
  mesh->Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Both triangles run counter-clockwise seen from above, so the quad faces up (+y).
  mesh->SubMeshes = {{{0, 1, 2, 0, 2, 3}}};
  mesh->RecalculateBounds();

  // The name is read here, before the mesh is moved into the renderer.
  GameObject& object = GameObject::Create(mesh->Name, parent);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetSharedMesh(std::move(mesh));
  renderer.SetSharedMaterial(std::make_shared<Material>(ShaderNames::GroundShadow, "GroundShadowMaterial"));
  renderer.SetCastsShadows(false);
  renderer.SetReceivesShadows(false);
  return object;
}

}  // namespace Kivos::Engine
