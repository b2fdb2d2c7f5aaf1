#pragma once

#include <QString>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/character/recipe.h"

namespace Kivos::Engine {

/// One bone at rest, relative to its parent.
struct RestBone {
  QString Name;
  int Parent = -1;  ///< An earlier bone of the same pose, or -1 for a root, which is in model space.
  glm::vec3 Position{0.0F};
  glm::quat Rotation{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 Scale{1.0F};
};

/// A skeleton at rest, parents before their children.
struct TPose {
  std::vector<RestBone> Bones;
};

/// A body type, as character composition sees it.
struct RaceData {
  QString Name;
  std::shared_ptr<Engine::TPose> TPose;
  std::shared_ptr<Recipe> BaseRecipe;
};

}  // namespace Kivos::Engine
