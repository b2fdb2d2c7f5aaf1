/*
 * Turns the designs of the garment families into a flat list of wearables, one for each colourway,
 * and builds any of them by id for a body type. Ids are not stored on the designs: listing and
 * lookup make them with the same function, so the two agree. The designs sit in one static list
 * that does not change once made, which lets built shapes be kept under a design's address.
 */
#include <stdexcept>

#include "pack/art/kit/memo.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

const std::vector<Design>& Designs() {
  static const std::vector<Design> kDesigns = [] {
    std::vector<Design> designs;
    for (const auto family : {
             Hairstyles,
             BrowsAndLashes,
             Beards,
             Underwear,
             Shirts,
             Outerwear,
             Trousers,
             SkirtsAndDresses,
             Footwear,
             Hats,
             Glasses,
             Masks,
             Jewellery,
             Bags,
         }) {
      std::ranges::move(family(), std::back_inserter(designs));
    }
    return designs;
  }();
  return kDesigns;
}

// The number is padded to four digits, so colourway 7 gives an id ending in _skin0007.
std::string IdOf(const Design& design, std::size_t colourway) {
  const std::string number = std::to_string(colourway);
  return design.Name + "_skin" + std::string(4 - number.size(), '0') + number;
}

std::string SlotOf(const std::string& subcategory) {
  static const std::map<std::string, std::string> kShared = {
      {"pants", "legs"}, {"shorts", "legs"}, {"skirt", "legs"}, {"bracelet", "wrist"}, {"watch", "wrist"}};
  const auto found = kShared.find(subcategory);
  return found == kShared.end() ? subcategory : found->second;
}

// One flag for each triangle, set only when the field is below 0 at all three corners. A triangle
// that crosses the garment's edge stays visible, so no gap opens there.
std::vector<bool> Covered(const Model& skin, const Field& covers) {
  std::vector<bool> hidden;
  for (auto corner = skin.Indices.begin(); corner != skin.Indices.end(); corner += 3) {
    hidden.push_back(std::all_of(corner, corner + 3, [&](std::uint32_t i) { return covers(skin.Positions[i]) < 0; }));
  }
  return hidden;
}

Wearable Fit(const Design& design, const Colourway& colours, BodyType type) {
  // Keyed by design and body alone, so the colourways of a design share one built shape and Finish
  // applies the colours to it.
  static Memo<std::pair<const Design*, BodyType>, Shape> shapes;
  const Shape& shape = shapes.Get({&design, type}, [&] {
    Shape fitted = design.Build(Figure::Of(type));
    fitted.Body = &Figure::Of(type);
    return fitted;
  });
  Wearable wearable = {Finish(shape, colours), {}};
  if (!shape.Covers) return wearable;
  for (const Part& part : BuildBody(type).Parts) {
    if (part.Material != Surface::Skin) continue;
    std::vector<bool> hidden = Covered(part.Mesh, shape.Covers);
    if (std::ranges::count(hidden, true) > 0) wearable.Hides[part.Name] = std::move(hidden);
  }
  return wearable;
}

}  // namespace

const std::vector<WearableInfo>& ListWearables() {
  static const std::vector<WearableInfo> kWearables = [] {
    std::vector<WearableInfo> wearables;
    for (const Design& design : Designs()) {
      // The name up to its first hyphen, or all of it if it has none, as substr takes npos for the
      // rest.
      const std::string subcategory = design.Name.substr(0, design.Name.find('-'));
      for (std::size_t i = 0; i < design.Colourways.size(); ++i) {
        wearables.push_back({IdOf(design, i), design.Colourways[i].Title, design.Description, subcategory,
                             SlotOf(subcategory), design.Layer, design.Closed, design.Fit});
      }
    }
    return wearables;
  }();
  return kWearables;
}

Wearable BuildWearable(const std::string& id, BodyType type) {
  for (const Design& design : Designs()) {
    for (std::size_t i = 0; i < design.Colourways.size(); ++i) {
      if (IdOf(design, i) == id) return Fit(design, design.Colourways[i], type);
    }
  }
  throw std::invalid_argument("There is no wearable " + id);
}

}  // namespace Kivos::Pack
