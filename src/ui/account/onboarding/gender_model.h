#pragma once

#include "models/avatar_definition.h"
#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Gives the user a backend avatar of the chosen body type, and goes on to the preload screen.
class GenderModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> OnGenderSelected(QString gender);
  /// Gives the definition to go on with: the body type's default, now stored, unless the user had one already.
  Task<Models::AvatarDefinitionPtr> SetUserAvatar(QString gender);
};

/// The model of `BodySelectionScreen`.
class BodySelectionModel : public IModel {
 public:
  void SubscribeAll() override {}
  void UnsubscribeAll() override {}
};

}  // namespace Kivos::UI
