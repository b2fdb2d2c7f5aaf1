#pragma once

#include <QByteArray>

#include "engine/gltf/model.h"

namespace Kivos::Pack {

/// The binary glTF 2.0 file that `Engine::LoadGltf` reads back as `model`, with colours and weights rounded to 16
/// bits. A track that moves a blend shape needs a node whose mesh has that shape and no other.
/// Throws `Error` for a model that is not sound. Any thread may call it.
QByteArray WriteGltf(const Engine::Model& model);

}  // namespace Kivos::Pack
