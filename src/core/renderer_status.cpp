/*
 * Gives each status its name for the host and passes changes to the status channel, if the context
 * has one.
 */
#include "core/renderer_status.h"

#include <array>

#include "core/app_context.h"

namespace Kivos::Core {

QString NameOf(RendererStatus status) {
  // The order must match the enumerators, as the value is the index: `ERROR` is 10 and picks the
  // eleventh name.
  static constexpr std::array kNames = {
      "BUSY_INITIALIZING",
      "READY_INITIALIZED",
      "BUSY_AVATAR_LOADING",
      "READY_AVATAR_LOADED",
      "BUSY_ANIMATION_ARRAY_CAPTURING",
      "READY_ANIMATION_ARRAY_CAPTURED",
      "BUSY_ANIMATION_CAPTURING",
      "READY_ANIMATION_CAPTURED",
      "BUSY_POSE_CAPTURING",
      "READY_POSE_CAPTURED",
      "ERROR",
      "ERROR_INEXISTENT_ANIM",
      "ERROR_AVATAR",
  };
  // `at` throws for a value outside the enumeration.
  return kNames.at(static_cast<std::size_t>(status));
}

void ReportStatus(RendererStatus status) {
  if (auto* channel = Context().Find<IStatusChannel>()) channel->UpdateStatus(status);
}

}  // namespace Kivos::Core
