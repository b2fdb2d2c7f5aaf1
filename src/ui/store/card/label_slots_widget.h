#pragma once

#include <QVariantList>

#include "ui/store/card/label_widget.h"

namespace Kivos::UI {

/// A place for an item's two chips.
class ILabelSlots {
 public:
  virtual ~ILabelSlots() = default;

  virtual Services::LabelType UpperLabelType() const = 0;
  virtual void SetUpperLabelType(Services::LabelType type) = 0;
  virtual Services::LabelType LowerLabelType() const = 0;
  virtual void SetLowerLabelType(Services::LabelType type) = 0;
};

/// Styles two chips by their kinds, and hides itself when it has none to show. Its template is LabelSlots.qml.
class LabelSlotsWidget : public Widget, public ILabelSlots {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kivos::UI::LabelWidget* upperSlot MEMBER upperSlot_)
  Q_PROPERTY(Kivos::UI::LabelWidget* lowerSlot MEMBER lowerSlot_)
  /// `{label, text, background}` for each `LabelType`, in its order.
  Q_PROPERTY(QVariantList labels MEMBER labels_)

 public:
  Services::LabelType UpperLabelType() const override { return upperSlotType_; }
  void SetUpperLabelType(Services::LabelType type) override { Apply(type, upperSlotType_, upperSlot_); }
  Services::LabelType LowerLabelType() const override { return lowerSlotType_; }
  void SetLowerLabelType(Services::LabelType type) override { Apply(type, lowerSlotType_, lowerSlot_); }

 protected:
  void Awake() override;

 private:
  void Apply(Services::LabelType type, Services::LabelType& slotType, LabelWidget* slot);
  LabelStyle StyleOf(Services::LabelType type) const;

  LabelWidget* upperSlot_ = nullptr;
  LabelWidget* lowerSlot_ = nullptr;
  QVariantList labels_;
  Services::LabelType upperSlotType_ = Services::LabelType::Count;
  Services::LabelType lowerSlotType_ = Services::LabelType::Count;
};

}  // namespace Kivos::UI
