#pragma once

#include <QStringList>
#include <vector>

#include "models/wardrobe_slot.h"
#include "platform/json/fields.h"

namespace Kivos::Models {

/// The settings of one wardrobe slot. Only `Slot` and `Unequips` are acted on.
struct SlotSetting {
  WardrobeSlot Slot = WardrobeSlot::none;
  bool UseFallbackUmaMaterial = false;
  std::vector<WardrobeSlot> Unequips{};  ///< What is taken off when something goes into `Slot`.
  std::vector<WardrobeSlot> Suppresses{};
  QStringList HiddenBaseSlotKeys{};

  KIVOS_FIELDS(Slot, UseFallbackUmaMaterial, Unequips, Suppresses, HiddenBaseSlotKeys)
};

/// The content record "SlotSettings".
struct SlotSettings {
  std::vector<SlotSetting> WardrobeSlotSettings;

  /// The first setting for the slot. When there is none it logs an error and gives null.
  const SlotSetting* GetSlotSettingForSlot(WardrobeSlot slot) const;
  const SlotSetting* GetSlotSettingForSlot(const QString& slotName) const;

  KIVOS_FIELDS(WardrobeSlotSettings)
};

}  // namespace Kivos::Models
