/*
 * Checks its parts on waking, then restyles a chip whenever its kind changes.
 */
#include "ui/store/card/label_slots_widget.h"

#include <utility>

namespace Kivos::UI {

using Services::LabelType;

void LabelSlotsWidget::Awake() {
  Require({{upperSlot_, "_upperSlot was not set!"}, {lowerSlot_, "_lowerSlot was not set!"}});
  // `StyleOf` uses the kind as an index, so the list needs an entry for each one before `Count`.
  if (labels_.size() < static_cast<int>(LabelType::Count)) {
    throw Error("Labels doesn't contain all required items or null");
  }
}

void LabelSlotsWidget::Apply(LabelType type, LabelType& slotType, LabelWidget* slot) {
  // Slot types start as `Count`, so even a first `None` counts as a change and hides the chip.
  if (!slot || std::exchange(slotType, type) == type) return;
  slot->Style = StyleOf(type);
  slot->SetActive(type != LabelType::None);
  SetActive(upperSlotType_ != LabelType::None || lowerSlotType_ != LabelType::None);
  slot->Update();  // Or it would be drawn once in the style that it had.
}

LabelStyle LabelSlotsWidget::StyleOf(LabelType type) const {
  const QVariantMap style = labels_.value(static_cast<int>(type)).toMap();
  if (style.isEmpty()) return {};
  return {type, style["label"].toString(), style["text"].value<QColor>(), style["background"].value<QColor>()};
}

}  // namespace Kivos::UI
