/*
 * Places the camera once, and then sets its field of view in each late update from the shape of
 * the render target.
 */
#include "server/capture/whole_figure_framing.h"

#include <algorithm>
#include <cmath>

#include "server/capture/renderer_scene_manager.h"

namespace Kivos::Server {
namespace {

// In metres: the upright rectangle that is always seen, and where from.
constexpr glm::vec2 kFigureSize(1.6f, 2.1f);
constexpr glm::vec3 kFigureCentre(0, 0.93f, 0);
constexpr glm::vec3 kViewpoint(0, 1.2f, 5);

}  // namespace

void WholeFigureFraming::Awake() {
  Transform().SetPosition(kViewpoint);
  Transform().LookAt(kFigureCentre);
}

void WholeFigureFraming::LateUpdate() {
  const RendererSceneManager& renderer = *RendererSceneManager::Instance();
  const float aspect = static_cast<float>(renderer.Width) / static_cast<float>(renderer.Height);
  // A target narrower than the figure's 1.6 : 2.1 needs more height to fit the width. At aspect 1
  // the height stays 2.1, about 23.7 degrees; at 0.5 it becomes 3.2, about 35.5.
  const float height = std::max(kFigureSize.y, kFigureSize.x / aspect);
  Object().GetComponent<Engine::Camera>()->FieldOfView = glm::degrees(2 * std::atan(height / 2 / kViewpoint.z));
}

}  // namespace Kivos::Server
