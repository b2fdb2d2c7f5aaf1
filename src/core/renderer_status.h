#pragma once

#include <QString>

namespace Kivos::Core {

/// What the render server is doing. Hosts know the values by name.
enum class RendererStatus {
  BUSY_INITIALIZING,
  READY_INITIALIZED,
  BUSY_AVATAR_LOADING,
  READY_AVATAR_LOADED,
  BUSY_ANIMATION_ARRAY_CAPTURING,
  READY_ANIMATION_ARRAY_CAPTURED,
  BUSY_ANIMATION_CAPTURING,
  READY_ANIMATION_CAPTURED,
  BUSY_POSE_CAPTURING,
  READY_POSE_CAPTURED,
  ERROR,
  ERROR_INEXISTENT_ANIM,
  ERROR_AVATAR,
};

QString NameOf(RendererStatus status);

/// Whatever tells the host about the render server's progress.
class IStatusChannel {
 public:
  virtual ~IStatusChannel() = default;
  virtual void UpdateStatus(RendererStatus newStatus) = 0;
};

/// Sends the status through the context's channel. Does nothing where there is none, as in the phone app.
void ReportStatus(RendererStatus status);

}  // namespace Kivos::Core
