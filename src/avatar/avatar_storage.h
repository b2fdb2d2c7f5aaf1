#pragma once

#include <QString>

#include "platform/task.h"

namespace Kivos::Avatars {

/// Where the signed-in user's avatar is kept. The app context holds it, in a program that has a backend.
class IAvatarStorage {
 public:
  virtual ~IAvatarStorage() = default;

  /// Stores the definition as the user's avatar, which is created if need be. Tells whether it was stored.
  virtual Task<bool> SaveDefinition(QString bodyTypeLabel, QString definitionJson) = 0;
};

}  // namespace Kivos::Avatars
