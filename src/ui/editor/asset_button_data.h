#pragma once

#include <QColor>
#include <functional>
#include <optional>

#include "engine/bundles/basic_content.h"
#include "models/asset_index.h"

namespace Kivos::UI {

using OptionalAsset = std::optional<Models::IndexAsset>;

/// One choice of the asset grid: a picture, or a swatch of one or two colours.
struct AssetButtonData {
  /// Also the name by which a change of selection finds the button.
  QString LabelText;
  /// Null makes the button a swatch.
  Engine::SpritePtr Icon{};
  /// The swatch's inner colour.
  QColor IconColor{};
  /// The swatch's outer colour.
  QColor IconColorSecond = IconColor;
  bool StartSelected = false;
  std::function<void()> OnClickAction{};
  OptionalAsset IndexAsset{};
};

}  // namespace Kivos::UI
