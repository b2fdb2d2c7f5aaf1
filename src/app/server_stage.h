#pragma once

namespace Kivos::App {

/// Adds to the scene what the render server draws with: camera, lights, avatar, alpha pass and capture controller.
void BuildServerStage();

}  // namespace Kivos::App
