/*
 * Poses a mesh on the CPU: it starts from the morphed vertices if there are any, then moves each
 * by one matrix or by the weighted sum of up to four bones.
 */
#include "engine/render/picture.h"

namespace Kivos::Engine {

std::vector<glm::vec3> Drawable::PosedVertices(const glm::mat4& fromWorld) const {
  std::vector<glm::mat4> bones = ToWorld;
  for (glm::mat4& bone : bones) bone = fromWorld * bone;

  std::vector<glm::vec3> points = Morphed ? Morphed->Vertices : Mesh->Vertices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec4 rest(points[i], 1);
    if (!Skinned) {
      points[i] = bones.front() * rest;
      continue;
    }
    points[i] = glm::vec3(0);
    for (int k = 0; k < 4; ++k) {
      const float weight = Mesh->BoneWeights[i][k];
      // An unused slot has no weight, and skipping it keeps its index from reaching `at`, which
      // throws when out of range.
      if (weight != 0) points[i] += weight * glm::vec3(bones.at(Mesh->BoneIndices[i][k]) * rest);
    }
  }
  return points;
}

}  // namespace Kivos::Engine
