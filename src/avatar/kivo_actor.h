#pragma once

#include <QPointer>

#include "engine/runtime/component.h"

namespace Kivos::Avatars {

/// The base of the component that makes a scene object an avatar.
class KivoActor : public Engine::Component {};

/// The editor's reference to the avatar it shows.
struct AtelixModel {
  QPointer<KivoActor> KivosActor;
};

}  // namespace Kivos::Avatars
