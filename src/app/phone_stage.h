#pragma once

namespace Kivos::App {

/// Puts the phone app's 3-D objects into the scene: the main camera with its shots, the lights, the ground shadow and
/// the avatar on its turntable.
void BuildPhoneStage();

}  // namespace Kivos::App
