/*
 * Finds the settings of a wardrobe slot by a search through the list, after turning a slot given
 * as text into its value.
 */
#include "models/slot_settings.h"

#include <algorithm>

#include "platform/log.h"

namespace Kivos::Models {

const SlotSetting* SlotSettings::GetSlotSettingForSlot(WardrobeSlot slot) const {
  const auto found = std::ranges::find(WardrobeSlotSettings, slot, &SlotSetting::Slot);
  if (found != WardrobeSlotSettings.end()) return &*found;
  LogError("Could not find settings for slot: " + ToString(slot));
  return nullptr;
}

const SlotSetting* SlotSettings::GetSlotSettingForSlot(const QString& slotName) const {
  // An unknown name becomes `none`, and is searched for as that.
  return GetSlotSettingForSlot(ParseWardrobeSlot(slotName));
}

}  // namespace Kivos::Models
