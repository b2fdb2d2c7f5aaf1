/*
 * Shows a wearable's details on a sheet that slides over a darkening backdrop. The asset is stored
 * first and written into the texts when the sheet is enabled, so it must be set before
 * `ShowPanel`. Showing and hiding run the same slide in opposite directions, and starting either
 * one stops the slide under way.
 */
#include "ui/editor/asset_info_widget.h"

#include <QRegularExpression>
#include <algorithm>

#include <glm/common.hpp>

namespace Kivos::UI {
namespace {

constexpr QSizeF kAssetImageMaxSize(200, 200);

}  // namespace

QString ToTitleCase(const QString& text) {
  static const QRegularExpression kWord(R"((\p{L})([\p{L}\p{M}\p{N}'\x{2019}]*))");
  QString result;
  qsizetype done = 0;
  // Text between matches is copied unchanged. A hyphen ends a word and an apostrophe does not, so
  // "red t-shirt, o'neil" becomes "Red T-Shirt, O'neil".
  for (const QRegularExpressionMatch& match : kWord.globalMatch(text)) {
    const QString word = match.captured();
    result += text.mid(done, match.capturedStart() - done);
    result += word.isUpper() ? word : match.captured(1).toUpper() + match.captured(2).toLower();
    done = match.capturedEnd();
  }
  return result + text.mid(done);
}

void AssetInfoWidget::SetIndexAsset(Models::IndexAsset asset) {
  assetImage_.SetImage({});
  indexAsset_ = std::move(asset);
}

void AssetInfoWidget::SetAssetImage(const QImage& image) {
  assetImage_.SetImage(image);
  assetImage_->setSize(kAssetImageMaxSize);
}

void AssetInfoWidget::Initialize() {
  if (!indexAsset_) return;
  const Models::IndexAsset& asset = *indexAsset_;
  SetLabels(asset.Labels);
  SetTitle(asset.DisplayName);
  SetVerified(asset.Labels.contains("verified"));
  SetDescription(asset.Description);
  rarityWidget_->SetRarityFromLabel(asset.Rarity);
  // The slide starts one panel height below the screen.
  panel_.RebuildLayout();
}

void AssetInfoWidget::SetLabels(const QStringList& labels) {
  labelContainer_->RemoveAllLabels();
  for (const QString& label : labels) labelContainer_->AddLabel(label);
}

void AssetInfoWidget::ShowPanel() {
  setVisible(true);
  StopAllRoutines();
  Forget(Slide(true));
}

void AssetInfoWidget::HidePanel() {
  if (!IsActiveAndEnabled()) return;
  StopAllRoutines();
  Forget(Slide(false));
}

// If the screen goes while the sheet is up, the sheet must not come back with it, stuck halfway.
void AssetInfoWidget::OnDisable() {
  setVisible(false);
}

Engine::Routine AssetInfoWidget::Slide(bool in) {
  // Taps on the backdrop do nothing while the panel moves, and repeated shows do not pile up
  // listeners.
  backgroundFadeButton_.RemoveAllListeners();
  const qreal offScreen = -panel_.Size().height();
  for (float t = 0; t < 1;) {
    t = std::min(t + DeltaTime() / (in ? showTime_ : hideTime_), 1.0F);
    const float shown = in ? t : 1 - t;
    // For a panel 400 high, a `shown` of 0.25 gives a smoothstep of 0.15625 and an offset of
    // -337.5. The backdrop fades evenly instead.
    panel_.SetAnchoredPosition({0, offScreen * (1 - glm::smoothstep(0.0F, 1.0F, shown))});
    backgroundFadeImage_.SetColor(QColor::fromRgbF(0, 0, 0, shown));
    co_await NextFrame();
  }
  if (in) {
    backgroundFadeButton_.OnClick(this, [this] { HidePanel(); });
  } else {
    setVisible(false);
  }
}

}  // namespace Kivos::UI
