#pragma once

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/render/renderer.h"
#include "engine/runtime/game_object.h"

/// Simple things to draw and to cast rays at.
namespace Kivos::Testing {

/// A rectangle in the plane z = 0 that faces +z.
inline std::shared_ptr<Engine::Mesh> Rectangle(glm::vec2 low, glm::vec2 high) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->Vertices = {{low, 0}, {high.x, low.y, 0}, {high, 0}, {low.x, high.y, 0}};
  mesh->Uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  mesh->SubMeshes = {{{0, 1, 2, 0, 2, 3}}};
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

/// A ball about the origin, with the UVs of an eyeball and 4 × `rings`² triangles.
inline std::shared_ptr<Engine::Mesh> Ball(float radius, std::uint32_t rings = 24) {
  const float step = std::numbers::pi_v<float> / static_cast<float>(rings);
  const std::uint32_t row = 2 * rings + 1;
  auto mesh = std::make_shared<Engine::Mesh>();
  std::vector<std::uint32_t>& triangles = mesh->SubMeshes.emplace_back().Triangles;
  for (std::uint32_t ring = 0; ring <= rings; ++ring) {
    for (std::uint32_t column = 0; column < row; ++column) {
      const float down = step * static_cast<float>(ring);
      const float around = step * static_cast<float>(column);
      const glm::vec3 normal(std::sin(down) * std::sin(around), std::cos(down), std::sin(down) * std::cos(around));
      mesh->Vertices.push_back(radius * normal);
      mesh->Normals.push_back(normal);
      mesh->Uvs.emplace_back(0.5F + normal.x / 2, 0.5F - normal.y / 2);
      const std::uint32_t here = ring * row + column;
      if (ring == 0 || column == 0) continue;
      triangles.insert(triangles.end(), {here - row - 1, here - 1, here, here - row - 1, here, here - row});
    }
  }
  mesh->RecalculateBounds();
  return mesh;
}

/// A material that shows a colour as it is.
inline std::shared_ptr<Engine::Material> Flat(std::uint32_t rgb) {
  auto material = std::make_shared<Engine::Material>(Engine::ShaderNames::Unlit);
  material->SetColor("_BaseColor", Engine::Color::FromRgb(rgb));
  return material;
}

/// Puts a mesh into the scene, on an object of its own.
template <class Renderer = Engine::MeshRenderer>
Renderer& Show(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material, glm::vec3 at = {}) {
  auto& renderer = Engine::GameObject::Create("Shape").AddComponent<Renderer>();
  renderer.SetSharedMesh(std::move(mesh));
  renderer.SetSharedMaterial(std::move(material));
  renderer.Transform().SetPosition(at);
  return renderer;
}

}  // namespace Kivos::Testing
