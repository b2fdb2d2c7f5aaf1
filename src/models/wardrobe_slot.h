#pragma once

#include <QString>

namespace Kivos::Models {

/// Where a wearable is worn. Recipes carry these names as text, and slot settings these numbers.
enum class WardrobeSlot {
  none,
  hair,
  eyebrows,
  eyelashes,
  facialHair,
  underwearTop,
  hoodie,
  shirt,
  jacket,
  dress,
  legs,
  underwearBottom,
  socks,
  shoes,
  bag,
  wrist,
  earrings,
  glasses,
  hat,
  mask,
};

/// The catalogue's finer division of wearables. Asset ids begin with these names.
enum class WardrobeSubcategory {
  none,
  hair,
  eyebrows,
  eyelashes,
  facialHair,
  underwearTop,
  hoodie,
  shirt,
  jacket,
  dress,
  pants,
  shorts,
  skirt,
  underwearBottom,
  socks,
  shoes,
  bag,
  bracelet,
  earrings,
  glasses,
  hat,
  mask,
  watch,
};

/// The value's name, or its number when it has none.
QString ToString(WardrobeSlot slot);
QString ToString(WardrobeSubcategory subcategory);

/// The slot of exactly that name; `none` for any other text.
WardrobeSlot ParseWardrobeSlot(const QString& name);

namespace WardrobeSlotExtensions {

/// True for `hoodie`, `shirt` and `jacket`.
bool IsTop(WardrobeSlot slot);
bool IsTop(const QString& slotName);

}  // namespace WardrobeSlotExtensions

}  // namespace Kivos::Models
