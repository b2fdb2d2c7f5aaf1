/*
 * Turns one grid choice into a button's name, picture and colours, and repaints it when its
 * selection changes. The choice is copied first, since later colour changes and the click record
 * read that copy. A click runs the owner's action and then fires the bus event.
 */
#include "ui/editor/asset_button.h"

#include "core/app_context.h"
#include "platform/json/json.h"

namespace Kivos::UI {

void AssetButton::InitializeFromAssetButtonData(const AssetButtonData& data) {
  assetButtonData_ = data;
  const bool hasDisplayName = data.IndexAsset && !data.IndexAsset->DisplayName.isEmpty();
  setObjectName(data.LabelText);
  setProperty("text", hasDisplayName ? data.IndexAsset->DisplayName : data.LabelText);
  SetLabelText(data.LabelText);
  SetAssetIsLoading(false);
  // Set before `SelectionChange`, whose `lookChanged` also tells bindings about `hasIcon`.
  hasIcon_ = data.Icon != nullptr;
  if (hasIcon_) SetIcon(data.Icon->Image);
  SelectionChange(data.StartSelected);
  Engine::ButtonRef(this).OnClick(this, [this] { OnButtonClick(); });
}

void AssetButton::SelectionChange(bool select) {
  selected_ = select;
  assetLabel_.SetActive(Context().ShowAssetLabels);
  setScale(select ? kSelectedScale : 1);
  SetColor(select ? Qt::white : assetButtonData_.IconColor, select ? Qt::white : assetButtonData_.IconColorSecond);
}

void AssetButton::SetColor(const QColor& primary, const QColor& secondary) {
  innerColor_ = primary;
  outerColor_ = secondary;
  emit lookChanged();
}

void AssetButton::OnButtonClick() {
  if (OnClickAction) OnClickAction();
  const QString& name = assetButtonData_.LabelText;
  const Models::IndexAsset swatch{.AssetName = name, .DisplayName = name};
  // A swatch goes out under its label even if it carries an asset, as does a picture without one.
  const Models::IndexAsset record = hasIcon_ ? assetButtonData_.IndexAsset.value_or(swatch) : swatch;
  Context().EventBus().Fire(EventTypes::AtelixAssetButtonClick, Json::ToFieldJson(record));
}

}  // namespace Kivos::UI
