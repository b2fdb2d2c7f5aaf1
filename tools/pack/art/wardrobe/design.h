#pragma once

#include "pack/art/figure.h"
#include "pack/art/shape.h"

namespace Kivos::Pack {

/// One shape of wearable and its colourways.
struct Design {
  /// The id without its colourway: "shirt-0010-tee". Its first word is the subcategory, which decides the slot.
  std::string Name;
  std::string Description;
  std::function<Shape(const Figure&)> Build;
  std::vector<Colourway> Colourways;
  int Layer = 0;
  bool Closed = true;
  ShoeFit Fit = ShoeFit::None;
};

// The families, a file each. A new wearable is a row in one of them.
std::vector<Design> Hairstyles();
std::vector<Design> BrowsAndLashes();
std::vector<Design> Beards();
std::vector<Design> Underwear();
std::vector<Design> Shirts();
std::vector<Design> Outerwear();
std::vector<Design> Trousers();
std::vector<Design> SkirtsAndDresses();
std::vector<Design> Footwear();
std::vector<Design> Hats();
std::vector<Design> Glasses();
std::vector<Design> Masks();
std::vector<Design> Jewellery();
std::vector<Design> Bags();

}  // namespace Kivos::Pack
