#pragma once

#include "engine/canvas/control_refs.h"
#include "ui/editor/asset_button_data.h"
#include "ui/framework/widgets/kivos_button.h"

namespace Kivos::UI {

/// A button of the asset grid. Its `text` is the name that is read out; its object name is the data's label.
class AssetButton : public KivosButton {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* icon MEMBER icon_)
  Q_PROPERTY(QQuickItem* assetLabel MEMBER assetLabel_)
  Q_PROPERTY(QQuickItem* spinner MEMBER spinner_)
  Q_PROPERTY(bool selected READ IsSelected NOTIFY lookChanged)
  /// False for a swatch.
  Q_PROPERTY(bool hasIcon MEMBER hasIcon_ NOTIFY lookChanged)
  /// What the swatch is filled with: white while it is selected.
  Q_PROPERTY(QColor innerColor MEMBER innerColor_ NOTIFY lookChanged)
  Q_PROPERTY(QColor outerColor MEMBER outerColor_ NOTIFY lookChanged)
  /// The swatch's own colour, selected or not.
  Q_PROPERTY(QColor primaryColor READ PrimaryColor NOTIFY lookChanged)

 public:
  static constexpr float kSelectedScale = 1.1F;

  void InitializeFromAssetButtonData(const AssetButtonData& data);

  bool IsSelected() const { return selected_; }
  void SelectionChange(bool select);
  QColor PrimaryColor() const { return assetButtonData_.IconColor; }
  void SetColor(const QColor& primary, const QColor& secondary);
  QString GetLabelText() const { return assetLabel_.Text(); }
  void SetLabelText(const QString& text) const { assetLabel_.SetText(text); }
  void SetIcon(const QImage& image) const { icon_.SetImage(image); }
  void SetIndexAsset(OptionalAsset asset) { assetButtonData_.IndexAsset = std::move(asset); }
  bool AssetIsLoading() const { return spinner_.IsActive(); }
  void SetAssetIsLoading(bool loading) const { spinner_.SetActive(loading); }

  /// Runs `OnClickAction`, then announces the choice on the bus.
  void OnButtonClick();

  /// The grid's handling of a press.
  std::function<void()> OnClickAction;

 signals:
  void lookChanged();

 private:
  Engine::ImageRef icon_;
  Engine::TextRef assetLabel_;
  Engine::ItemRef spinner_;
  bool selected_ = false;
  bool hasIcon_ = true;
  QColor innerColor_;
  QColor outerColor_;
  AssetButtonData assetButtonData_;
};

}  // namespace Kivos::UI
