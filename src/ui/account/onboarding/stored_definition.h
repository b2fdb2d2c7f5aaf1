#pragma once

#include "models/avatar_definition.h"

namespace Kivos::Services::Model {
struct Avatar;
}

namespace Kivos::UI {

/// Null, with the reason logged, for a text that is empty, is not a definition, or names no body type of ours.
Models::AvatarDefinitionPtr ReadStoredDefinition(const QString& json);

/// The default definition of the body type that the backend has on record for the avatar.
Models::AvatarDefinitionPtr DefaultDefinitionFor(const Services::Model::Avatar& avatar);

}  // namespace Kivos::UI
