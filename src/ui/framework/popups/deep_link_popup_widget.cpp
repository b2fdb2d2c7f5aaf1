/*
 * Styles the greeting panel from the row of popupList_ that matches an origin, and hides it when
 * its button is pressed.
 */
#include "ui/framework/popups/deep_link_popup_widget.h"

#include <algorithm>

#include "platform/log.h"

namespace Kivos::UI {

QString DeepLinkPopupData::ToString() const {
  return QString("DeepLinkPopupData - (Origin: %1, Title: %2, , LogoImage: %3, CopyText: %4, ButtonColor: %5)")
      .arg(Origin, TitleText, LogoImage.fileName(), CopyText, ButtonColor.name());
}

void DeepLinkPopupWidget::Awake() {
  buttonClose_.OnClick(this, [this] { ShowPanel(false); });
}

void DeepLinkPopupWidget::SetData(const QString& origin) {
  // Both sides are lowercased, so "PartnerA" finds a row "partnera". If rows share an origin, the
  // first one wins.
  const auto row =
      std::ranges::find(popupList_, origin.toLower(), [](const auto* data) { return data->Origin.toLower(); });
  if (row == popupList_.end()) {
    LogError(QString("Cannot greet origin \"%1\" in %2: it has no such row").arg(origin, objectName()));
    return ShowPanel(false);
  }
  // Reached only with a valid row. This styles the panel without activating it, so ShowPanel(true)
  // remains the caller's task.
  const DeepLinkPopupData& data = **row;
  backgroundImage_.SetSource(data.BackgroundImage);
  logoImage_.SetSource(data.LogoImage);
  heroImage_.SetSource(data.HeroImage);
  titleText_.SetText(data.TitleText);
  copyText_.SetText(data.CopyText);
  buttonClose_.SetColor(data.ButtonColor);
  buttonClose_.SetLabel(data.ButtonText);
}

}  // namespace Kivos::UI
