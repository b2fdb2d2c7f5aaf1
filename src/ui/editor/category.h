#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "models/subcategory.h"
#include "server/camera/camera_manager.h"

namespace Kivos::Engine {
struct Recipe;
}

namespace Kivos::UI {

/// A wearable as a subcategory may list it by hand. The editor itself takes its wearables from the content index.
struct WardrobeAsset {
  explicit WardrobeAsset(std::shared_ptr<const Engine::Recipe> recipe);

  QString Name;
  QString URL;
  QString Category;
  QString Gender;
  QString TargetSlot;
  QImage Sprite;
  std::shared_ptr<const Engine::Recipe> Recipe;
};

/// One kind of choice in the editor: a kind of wearable, a face part or a list of colours.
/// Its icon is the drawing that bears its name.
struct Subcategory : Models::Subcategory {
  QString Title;
  bool UnequipSupported = true;
  std::vector<WardrobeAsset> WardrobeAssets;
};

/// A group of subcategories, and where the camera looks while it is open.
struct Category {
  /// The category that shows all its subcategories, whether or not they have wearables. Face parts and colours never
  /// have any, so they can live nowhere else.
  static constexpr auto kAvatar = "Avatar";

  QString Name;
  Server::CameraTarget CameraTarget = Server::CameraTarget::TORSO;
  std::vector<Subcategory> Subcategories;
};

/// A list of categories. Names are their identity, in content and in analytics alike.
struct CategoryManifest {
  /// The editor's own, which lives as long as the program.
  static const CategoryManifest& Editor();

  /// Null if there is none of that name.
  const Category* Find(const QString& name) const;
  /// Category by category, in order.
  std::vector<const Subcategory*> Subcategories() const;

  std::vector<Category> Categories;
};

}  // namespace Kivos::UI
