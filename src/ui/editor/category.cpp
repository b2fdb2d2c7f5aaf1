/*
 * Builds the editor's fixed table of categories, each with a camera target and its subcategories,
 * and answers lookups in it. Two small helpers fill the rows and differ in whether the choice may
 * be taken off again. Lookups hand out pointers into the table instead of copies, so callers can
 * tell entries apart by address.
 */
#include "ui/editor/category.h"

#include <algorithm>

#include "engine/character/recipe.h"

namespace Kivos::UI {
namespace {

using Type = Models::Subcategory::Type;

Subcategory Wearables(const char* name, const char* title) {
  return {{name, Type::WardrobeAsset}, title, true, {}};
}

/// Something that the avatar always has one of.
Subcategory Choice(const char* name, const char* title, Type type) {
  // The `false` is `UnequipSupported`. It is independent of the type: `underwearBottom` is a
  // wearable by type, yet is listed through here so that it can't be taken off.
  return {{name, type}, title, false, {}};
}

}  // namespace

// Members are initialized in the order of their declaration, so `Name` is read from the recipe
// before the pointer is moved into `Recipe`. `recipe` must not be null.
WardrobeAsset::WardrobeAsset(std::shared_ptr<const Engine::Recipe> recipe)
    : Name(recipe->Name), Recipe(std::move(recipe)) {}

const CategoryManifest& CategoryManifest::Editor() {
  using enum Server::CameraTarget;
  // Built on the first call and const from then on, so the addresses of its entries stay valid and
  // unique for the buttons that keep or compare them.
  static const CategoryManifest kManifest{{
      {Category::kAvatar,
       HEAD,
       {
           Wearables("hair", "Hair"),
           Choice("hairColor", "Hair color", Type::HairColor),
           Choice("skinColor", "Skin", Type::SkinColor),
           Choice("eyes", "Eyes", Type::FaceElement),
           Choice("eyeColor", "Eye color", Type::EyeColor),
           Wearables("eyelashes", "Lashes"),
           Wearables("eyebrows", "Brows"),
           Choice("eyebrowColor", "Brow color", Type::EyebrowColor),
           Choice("nose", "Nose", Type::FaceElement),
           Choice("lips", "Lips", Type::FaceElement),
           Choice("jaw", "Jaw", Type::FaceElement),
           Choice("ears", "Ears", Type::FaceElement),
           Wearables("facialHair", "Beard"),
           Choice("facialHairColor", "Beard color", Type::FacialHairColor),
       }},
      {"Tops",
       TORSO,
       {
           Wearables("shirt", "Shirts"),
           Wearables("hoodie", "Hoodies"),
           Wearables("jacket", "Jackets"),
           Wearables("dress", "Dresses"),
           Wearables("underwearTop", "Underwear"),
       }},
      {"Bottoms",
       FEET,
       {
           Wearables("pants", "Pants"),
           Wearables("shorts", "Shorts"),
           Wearables("skirt", "Skirts"),
           Choice("underwearBottom", "Underwear", Type::WardrobeAsset),
       }},
      {"Shoes", FEET, {Wearables("shoes", "Shoes"), Wearables("socks", "Socks")}},
      {"Head",
       HEAD,
       {
           Wearables("hat", "Hats"),
           Wearables("glasses", "Glasses"),
           Wearables("earrings", "Earrings"),
           Wearables("mask", "Masks"),
       }},
      {"Extras", TORSO, {Wearables("bag", "Bags"), Wearables("watch", "Watches"), Wearables("bracelet", "Bracelets")}},
  }};
  return kManifest;
}

const Category* CategoryManifest::Find(const QString& name) const {
  // The match is exact, including case: "Tops" is found, "tops" is not.
  const auto found = std::ranges::find(Categories, name, &Category::Name);
  return found == Categories.end() ? nullptr : &*found;
}

// The pointers lead into this manifest, so it must outlive them and its vectors must not change
// meanwhile.
std::vector<const Subcategory*> CategoryManifest::Subcategories() const {
  std::vector<const Subcategory*> all;
  for (const Category& category : Categories) {
    for (const Subcategory& subcategory : category.Subcategories) all.push_back(&subcategory);
  }
  return all;
}

}  // namespace Kivos::UI
