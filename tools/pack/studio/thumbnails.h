#pragma once

#include "pack/studio/studio.h"

// Square pictures with a transparent background.
namespace Kivos::Pack {

/// A garment by itself, as if on an unseen figure; what is worn on the head, on a head.
QImage WearableThumbnail(Studio& studio, const WearableInfo& wearable);

/// A round close-up of that part of the face.
QImage FaceThumbnail(Studio& studio, const FaceShape& shape, BodyType body);

/// An empty coat hanger.
QImage MissingThumbnail(Studio& studio);

}  // namespace Kivos::Pack
