#pragma once

#include <QQmlComponent>
#include <QVariantList>
#include <optional>
#include <vector>

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/control_refs.h"

namespace Kivos::UI {

/// A label that gets a chip, and the chip's colours.
struct AssetLabel {
  AssetLabel(const QString& label, QColor textColor, QColor backgroundColor)
      : Label(label.toUpper()), TextColor(textColor), BackgroundColor(backgroundColor) {}

  QString ToString() const;

  QString Label;
  QColor TextColor;
  QColor BackgroundColor;
};

/// One chip of the info sheet.
class AssetLabelWidget : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* image MEMBER image_)
  Q_PROPERTY(QQuickItem* textMesh MEMBER textMesh_)

 public:
  /// Shows the label in upper case.
  void SetText(const QString& label, const QColor& color);
  QString Text() const { return textMesh_.Text(); }
  void SetBackgroundColor(const QColor& color) const { image_.SetColor(color); }
  void ResizeContainer();

 private:
  Engine::ImageRef image_;
  Engine::TextRef textMesh_;
};

/// The chips of an asset's labels. Labels are compared in any letter case, and unknown ones get no chip.
class AssetLabelContainerWidget : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  /// The positioner that holds the chips.
  Q_PROPERTY(QQuickItem* content MEMBER content_)
  Q_PROPERTY(QQmlComponent* labelTemplate MEMBER labelTemplate_)
  /// Rows of `{label, textColor, backgroundColor}`.
  Q_PROPERTY(QVariantList validAssetLabels MEMBER validAssetLabels_)

 public:
  bool IsValidLabel(const QString& label) const { return Find(label).has_value(); }
  void AddLabel(const QString& label);
  void RemoveAllLabels();
  const std::vector<AssetLabelWidget*>& AssetLabels() const { return assetLabels_; }

 private:
  std::optional<AssetLabel> Find(const QString& label) const;

  Engine::ItemRef content_;
  QQmlComponent* labelTemplate_ = nullptr;
  QVariantList validAssetLabels_;
  std::vector<AssetLabelWidget*> assetLabels_;
};

}  // namespace Kivos::UI
