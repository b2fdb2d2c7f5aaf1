#pragma once

namespace Kivos::Avatars {

/// The body type labels, as definitions and content keys spell them.
inline constexpr char kFemaleRace[] = "female";
inline constexpr char kMaleRace[] = "male";

/// The wardrobe slot of a skin colour's container, which is worn but is no part of the outfit.
inline constexpr char kSkinColorSlot[] = "skinColor";

}  // namespace Kivos::Avatars
