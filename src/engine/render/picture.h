#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Kivos::Engine {

/// A mesh's vertices and normals with its blend shapes applied.
struct MorphedVertices {
  std::vector<glm::vec3> Vertices;
  std::vector<glm::vec3> Normals;
};

/// One mesh as it stands in a picture.
struct Drawable {
  std::shared_ptr<const Engine::Mesh> Mesh;
  std::uint32_t Revision = 0;
  std::shared_ptr<const MorphedVertices> Morphed;  ///< Null while no blend shape has weight.
  std::vector<glm::mat4> ToWorld;                  ///< From the mesh's space: one for each bone, or one if `!Skinned`.
  bool Skinned = false;
  std::vector<std::optional<Material>> Materials;  ///< A sub-mesh without one is not drawn.
  bool CastsShadows = true;
  bool ReceivesShadows = true;

  /// The morphed and skinned vertices, in the space that `fromWorld` leads to.
  std::vector<glm::vec3> PosedVertices(const glm::mat4& fromWorld = glm::mat4(1)) const;
  /// The box around them.
  Bounds PosedBounds(const glm::mat4& fromWorld = glm::mat4(1)) const {
    return Bounds::Around(PosedVertices(fromWorld));
  }

  bool operator==(const Drawable&) const = default;
};

/// How a light reaches a surface. All are infinitely far away.
enum class LightType {
  Directional,  ///< Shapes the figure and gives it highlights.
  Hemisphere,   ///< Half a sky: fades evenly from the side that faces it to the far side.
  Rim,          ///< Shows only where a surface turns away from the viewer.
};

/// One light as it shines in a picture.
struct Lamp {
  LightType Type = LightType::Directional;
  glm::vec3 ToLight{0, 0, 1};  ///< Of unit length.
  glm::vec3 Radiance{1};       ///< Linear.
  bool CastsShadows = false;

  bool operator==(const Lamp&) const = default;
};

/// What lies behind everything: a vertical gradient with a round glow behind the subject.
struct Backdrop {
  Color Top, Bottom;
  Color Glow{1, 1, 1, 0};  ///< Its alpha is its strength.

  static constexpr Backdrop Plain(Color color) { return {color, color}; }

  bool operator==(const Backdrop&) const = default;
};

/// The last touch given to what was drawn, but not to the backdrop. 1 changes nothing.
struct ColorGrading {
  float Exposure = 1;
  float Contrast = 1;
  float Saturation = 1;

  bool operator==(const ColorGrading&) const = default;
};

/// All that decides the pixels of one camera's view. Equal pictures look alike, so the second need not be drawn.
struct Picture {
  glm::mat4 View{1};
  glm::mat4 Projection{1};
  std::vector<Drawable> Drawables;
  std::vector<Lamp> Lamps;
  Engine::Backdrop Backdrop;
  ColorGrading Grading;

  bool operator==(const Picture&) const = default;
};

}  // namespace Kivos::Engine
