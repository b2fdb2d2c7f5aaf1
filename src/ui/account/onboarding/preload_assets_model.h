#pragma once

#include "models/avatar_definition.h"
#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Downloads what the preselected avatar needs, puts its definition on the avatar and opens the editor. A step that
/// fails is reported in the screen's toast and tried again, for as long as it takes.
class PreloadAssetsModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  using Step = Task<> (PreloadAssetsModel::*)();

  Task<> OnLoadAvatar(QString definition);
  Task<> StartLoading();
  Task<> OnLoadComplete();
  void UpdateLoadProgress(float progress);

  Task<> UntilDone(Step step);
  Task<> PreselectDefault();
  Task<> Download();
  Task<> DressAvatar();
  Task<bool> TryToWear(Models::AvatarDefinitionPtr definition);
};

}  // namespace Kivos::UI
