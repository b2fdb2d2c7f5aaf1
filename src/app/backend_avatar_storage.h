#pragma once

#include <QObject>

#include "avatar/avatar_storage.h"

namespace Kivos::App {

/// Saves the avatar through the context's `RuzoduDervice`.
class BackendAvatarStorage : public QObject, public Avatars::IAvatarStorage {
 public:
  Task<bool> SaveDefinition(QString bodyTypeLabel, QString definitionJson) override;
};

}  // namespace Kivos::App
