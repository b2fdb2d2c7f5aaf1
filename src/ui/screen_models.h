#pragma once

#include <memory>

#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// A new model for the screen class of that name, or null if it has none.
std::unique_ptr<IModel> GetModelForScreen(const QString& screenName);

}  // namespace Kivos::UI
