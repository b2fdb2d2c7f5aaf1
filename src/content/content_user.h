#pragma once

#include <QStringList>

#include "models/avatar_definition.h"
#include "platform/task.h"

namespace Kivos::Content {

/// What the asset manager needs to know of the person using the phone app. The closet and the avatar lie in higher
/// layers, so `app/` supplies this.
class IContentUser {
 public:
  virtual ~IContentUser() = default;

  virtual bool IsClosetLoaded() const = 0;
  virtual Task<> GetClosetFromServerAsync() = 0;
  /// The `Guid`s of the wearables owned.
  virtual QStringList ClosetAssetGuids() const = 0;
  /// The asset manager holds a new content index.
  virtual void OnAssetIndexLoaded() = 0;
  /// The definition that is about to be loaded, or null.
  virtual Models::AvatarDefinitionPtr PreselectedAvatarDefinition() const = 0;
};

}  // namespace Kivos::Content
