#pragma once

#include <QStringList>
#include <map>
#include <vector>

#include "platform/json/fields.h"

// The JSON files that describe containers; docs/content.md explains each field. Paths are as in the catalogue.
namespace Kivos::Models {

/// A picture painted over the texture of one of the model's meshes.
struct OverlayManifest {
  QString Mesh{};
  QString Image{};
  std::vector<int> Rect{};  ///< x, y, width, height; empty to cover the whole texture.

  KIVOS_FIELDS(Mesh, Image, Rect)
};

/// One wearable, or one skin colour, for one body type.
struct WearableManifest {
  QString Id{};
  QString BodyType{};
  QString Subcategory{};
  QString Slot{};
  int Layer = 0;
  bool Closed = false;
  QString ShoeFit = "none";
  QString Model{};  ///< Empty for one without meshes.
  std::vector<OverlayManifest> Overlays{};
  /// For a mesh of the body: the runs of its triangles that are covered, as first, count, first, count...
  std::map<QString, std::vector<int>> Hides{};

  KIVOS_FIELDS(Id, BodyType, Subcategory, Slot, Layer, Closed, ShoeFit, Model, Overlays, Hides)
};

/// One body type.
struct BodyTypeManifest {
  QString BodyType{};
  QString Model{};
  QString Resources{};
  QString IdleAnimator{};

  KIVOS_FIELDS(BodyType, Model, Resources, IdleAnimator)
};

}  // namespace Kivos::Models
