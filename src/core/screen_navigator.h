#pragma once

#include <QString>

#include "core/screen_names.h"
#include "platform/task.h"

namespace Kivos {

/// How one screen or widget gives way to another. A slide is named for the direction in which both move.
enum class TransitionType {
  None,
  SlideLeft,   ///< Forward.
  SlideRight,  ///< Back.
  SlideUp,
  SlideDown,
  Scale,     ///< The old one shrinks, the new one grows.
  ScaleIn,   ///< The old one fades, the new one grows.
  ScaleOut,  ///< The old one shrinks, the new one fades in.
  Fade,
};

/// The screen service as the layers below it see it: `Context().Get<IScreenNavigator>()`.
class IScreenNavigator {
 public:
  virtual ~IScreenNavigator() = default;

  /// Ends when the screen of that `ScreenNames` constant is shown and its model listens.
  virtual Task<> TransitionTo(QString newScreenName, TransitionType transitionType) = 0;
};

}  // namespace Kivos
