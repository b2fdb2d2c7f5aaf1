/*
 * Looks up a tooltip's texts by name and turns a press and release on the tooltip into events,
 * hiding it on release.
 */
#include "ui/framework/popups/tooltip_popup_widget.h"

#include "platform/log.h"

namespace Kivos::UI {

QString TooltipData::ToString() const {
  return QString("(Name: %1, MessageText: %2, ConfirmText: %3)").arg(Name, MessageText, ConfirmText);
}

const TooltipData* TooltipDataList::Find(const QString& name) const {
  for (const TooltipData* data : tooltipList_) {
    if (data->Name.toLower() == name.toLower()) return data;
  }
  // Names are compared in list order, so the first of two equal ones is found.
  return nullptr;
}

TooltipPopupWidget::TooltipPopupWidget(QQuickItem* parent) : PopupWidget(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
}

void TooltipPopupWidget::SetTooltipData(const QString& key) {
  // A missing list and an unknown key both end as null and share the error path below.
  const TooltipData* data = tooltipDataList_ ? tooltipDataList_->Find(key) : nullptr;
  if (!data) {
    LogError(QString("Cannot show tooltip \"%1\" in %2: it has no such record").arg(key, objectName()));
    return SetActive(false);
  }
  SetMessageText(data->MessageText);
  SetConfirmText(data->ConfirmText);
}

void TooltipPopupWidget::mousePressEvent(QMouseEvent* /*event*/) {
  pressed_ = true;
  emit pressedChanged();
  LoggingErrors([this] { OnButtonDown.Invoke(); });
}

void TooltipPopupWidget::mouseReleaseEvent(QMouseEvent* /*event*/) {
  LogInfo("OnPointerUp");
  pressed_ = false;
  emit pressedChanged();
  // Runs before the handlers, so one that shows the tooltip again is not undone, and Pressed()
  // already reads false for them.
  SetActive(false);
  LoggingErrors([this] { OnButtonUp.Invoke(); });
}

}  // namespace Kivos::UI
