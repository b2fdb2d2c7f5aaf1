#pragma once

// The avatar's meshes as a user sees them: each worn piece, deformed and skinned as the app does it, and a buffer of
// the nearest triangle at each pixel to draw them into from any side.

#include <QString>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace Kivos::Avatars {
class UmaKivoActor;
}
namespace Kivos::Engine {
class SkinnedMeshRenderer;
struct SlotData;
}  // namespace Kivos::Engine

namespace Kivos::Pack {

/// One mesh of the scene in the avatar's model space, at rest and posed.
struct PosedPiece {
  QString Name;        ///< The wearable's id, or empty for the body.
  QString Slot;        ///< The wearable's slot, or empty for the body.
  bool Cloth = false;  ///< Judged; hair, for one, is not, but it hides what is under it all the same.
  Engine::Mesh Rest;
  std::vector<std::uint32_t> Triangles;  ///< Those that are drawn.
  std::vector<bool> Hidden;              ///< By triangle: left out of the avatar's mesh, as under a garment.
  std::vector<glm::vec3> Posed;
  std::vector<glm::mat3> Turned;  ///< By vertex: how the blend of its bones turns what lies there.
  std::vector<bool> Marked;       ///< By triangle: of the body, skin covered at rest; of a garment, torn.
  std::vector<bool> Crumpled;     ///< By triangle of a garment: turned by the pose far from how its bones turn.
  std::vector<int> Under;  ///< By triangle of the body, or of a layer: the garment that covers it at rest, or -1.

  bool Underwear() const { return Name.startsWith("underwear"); }
};

/// The drawn sub-meshes of those of the character's mesh slots that hold the assets, with the triangles that their
/// hide masks leave out, as one skinned mesh.
PosedPiece Merge(QString name, const std::vector<Engine::SlotData>& worn, const std::vector<Engine::SlotData>& assets);

/// The body, and every garment as deformation leaves it, each as the avatar's mesh has it.
std::vector<PosedPiece> Gather(Avatars::UmaKivoActor& actor);

/// Moves every piece as the avatar's bones pose it now.
void PoseAll(std::vector<PosedPiece>& pieces, const Engine::SkinnedMeshRenderer& renderer);

/// The posed vertices seen from the avatar's front turned by `degrees` about the vertical, in pixels of `pixel` metres
/// from `corner`, the bottom left of the view, with depth towards the viewer.
std::vector<glm::vec3> Projected(const std::vector<glm::vec3>& posed, float degrees, glm::vec2 corner, float pixel);

/// The nearest of the triangles drawn into a pixel.
struct Sample {
  float Depth = -INFINITY;
  int Piece = -1;
  int Triangle = -1;
};

/// Draws triangles into a buffer of the nearest triangle at each pixel.
class DepthBuffer {
 public:
  DepthBuffer(int width, int height) : width_(width), height_(height), samples_(std::size_t(width) * height) {}

  /// `at` in pixels, with depth towards the viewer. With `backs`, the backs of triangles are drawn too.
  template <class Wanted>
  void Draw(int piece, const std::vector<glm::vec3>& at, const std::vector<std::uint32_t>& triangles, bool backs,
            Wanted wanted) {
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      if (!wanted(t / 3)) continue;
      const glm::vec3 a = at[triangles[t]];
      glm::vec3 b = at[triangles[t + 1]], c = at[triangles[t + 2]];
      float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      if (area < 0 && backs) {
        std::swap(b, c);
        area = -area;
      }
      if (area <= 0) continue;  // Its back, or edge-on.
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
      const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
      const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const float px = static_cast<float>(x) + 0.5F;
          const float py = static_cast<float>(y) + 0.5F;
          const float wa = (b.x - px) * (c.y - py) - (c.x - px) * (b.y - py);
          const float wb = (c.x - px) * (a.y - py) - (a.x - px) * (c.y - py);
          const float wc = area - wa - wb;
          if (wa < 0 || wb < 0 || wc < 0) continue;
          Sample& sample = samples_[std::size_t(y) * width_ + x];
          const float z = (wa * a.z + wb * b.z + wc * c.z) / area;
          if (z > sample.Depth) sample = {z, piece, static_cast<int>(t / 3)};
        }
      }
    }
  }

  int Width() const { return width_; }
  const std::vector<Sample>& Samples() const { return samples_; }

 private:
  int width_;
  int height_;
  std::vector<Sample> samples_;
};

}  // namespace Kivos::Pack
