#pragma once

#include <cstdint>

namespace Kivos::Services {

/// The kinds of chip on a store item. The numbers travel in a product's JSON.
enum class LabelType : std::uint8_t {
  None,
  SoldOut,
  AlreadyOwn,
  Limited,
  RareFind,
  SpecialEdition,
  OneOfAKind,
  ComingSoon,
  Featured,
  OnlyAFewLeft,
  TessaroSeries,
  TodayOnly,
  Count,  ///< The number of kinds; also "no kind applied yet".
};

}  // namespace Kivos::Services
