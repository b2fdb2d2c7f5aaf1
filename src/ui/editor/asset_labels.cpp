/*
 * Builds coloured chips for those of an asset's labels that have a style row. Adding a label looks
 * up its row, creates a chip under the content item and keeps the pointer, so that the next
 * clearing can destroy it.
 */
#include "ui/editor/asset_labels.h"

#include "engine/canvas/template.h"

namespace Kivos::UI {
namespace {

constexpr int kHorizontalPadding = 30;

}  // namespace

QString AssetLabel::ToString() const {
  return QString("(Label: %1, , TextColor: %2, BackgroundColor: %3)")
      .arg(Label, TextColor.name(), BackgroundColor.name());
}

void AssetLabelWidget::SetText(const QString& label, const QColor& color) {
  textMesh_.SetText(label.toUpper());
  textMesh_.SetColor(color);
  ResizeContainer();
}

void AssetLabelWidget::ResizeContainer() {
  // Measured after the text is set: text 80 wide gives a chip of 110.
  setWidth(textMesh_.Size().width() + kHorizontalPadding);
}

std::optional<AssetLabel> AssetLabelContainerWidget::Find(const QString& label) const {
  for (const QVariant& row : validAssetLabels_) {
    const QVariantMap style = row.toMap();
    // The first matching row wins, so a duplicate further down has no effect.
    if (style["label"].toString().toLower() == label.toLower()) {
      return AssetLabel(label, style["textColor"].value<QColor>(), style["backgroundColor"].value<QColor>());
    }
  }
  return std::nullopt;
}

void AssetLabelContainerWidget::AddLabel(const QString& label) {
  const std::optional<AssetLabel> style = Find(label);
  if (!style) return;
  auto* chip = Engine::Instantiate<AssetLabelWidget>(labelTemplate_, content_);
  chip->SetText(label, style->TextColor);
  chip->SetBackgroundColor(style->BackgroundColor);
  assetLabels_.push_back(chip);
}

void AssetLabelContainerWidget::RemoveAllLabels() {
  // The list is emptied before the chips go, so it holds no destroyed chip.
  for (AssetLabelWidget* chip : std::exchange(assetLabels_, {})) Engine::Destroy(chip);
}

}  // namespace Kivos::UI
