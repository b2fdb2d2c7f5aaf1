/*
 * Packs lamps into the arrays and the matrix that shaders read, and fits an orthographic view
 * around the shadow casters as a light sees them.
 */
#include "engine/render/gl/lighting.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace Kivos::Engine::Gl {

Lighting::Lighting(std::span<const Lamp> lamps) {
  std::vector<Lamp> sorted(lamps.begin(), lamps.end());
  // Casters come first within a type, as false sorts before true. Directional has to be the lowest
  // LightType, since the front lamp decides CastsShadows.
  std::ranges::sort(sorted, {}, [](const Lamp& lamp) { return std::tuple(lamp.Type, !lamp.CastsShadows); });
  ToLight.front() = {0, 1, 0};  // Hair reads the first light's direction even in the dark.
  for (const Lamp& lamp : sorted) {
    if (lamp.Type == LightType::Hemisphere) {
      // Multiplied by (normal, 1), this gives the full radiance facing the lamp, half side-on and
      // none facing away.
      Ambient += glm::outerProduct(glm::vec4(lamp.Radiance / 2.0F, 0), glm::vec4(lamp.ToLight, 1));
    } else if (const int slot = Directional + Rim; slot < kMaxLights) {
      ToLight.at(slot) = lamp.ToLight;
      Radiance.at(slot) = lamp.Radiance;
      ++(lamp.Type == LightType::Rim ? Rim : Directional);
    }
  }
  CastsShadows = Directional > 0 && sorted.front().CastsShadows;
}

ShadowView::ShadowView(glm::vec3 toLight, std::span<const Drawable> drawables) {
  const glm::vec3 up = std::abs(toLight.y) > 0.99F ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 view = glm::lookAt(glm::vec3(0), -toLight, up);
  std::vector<glm::vec3> points;
  for (const Drawable& drawable : drawables) {
    if (!drawable.CastsShadows) continue;
    const Bounds box = drawable.PosedBounds(view);
    points.insert(points.end(), {box.Min, box.Max});
  }
  if (points.empty()) return;

  // Whole steps of size and place keep the shadows' edges from crawling as the figure moves.
  constexpr float kStep = 0.25F;
  const Bounds box = Bounds::Around(points);
  // A size of 1.7 takes 7 steps, and the 2 spare ones make it 2.25, which leaves room for the
  // middle's rounding by up to half a step.
  Width = (std::ceil(std::max(box.Size().x, box.Size().y) / kStep) + 2) * kStep;
  const glm::vec3 middle = glm::round(box.Center() / kStep) * kStep;
  const float half = Width / 2;
  // The far plane lies a further Width behind the casters, so that what they shade is still within
  // the depth range.
  ViewProjection = glm::ortho(middle.x - half, middle.x + half, middle.y - half, middle.y + half, -box.Max.z - kStep,
                              -box.Min.z + Width) *
                   view;
}

}  // namespace Kivos::Engine::Gl
