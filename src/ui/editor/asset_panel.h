#pragma once

#include <QQmlComponent>
#include <map>
#include <vector>

#include "engine/canvas/canvas_item.h"
#include "platform/event.h"
#include "ui/editor/asset_button.h"

namespace Kivos::UI {

/// For handing a content index to the editor. It has no sender: the model asks the asset manager instead.
using AssetIndexReceivedEvent = Event<Models::AssetIndex>;

/// The editor's grid of choices, led by an unequip button where there is something to take off.
///
/// Only the choices in or next to the view have a button, so a list of hundreds opens as fast as one of ten.
class AssetPanel : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect_)
  /// The parent of the buttons. The panel sets its height.
  Q_PROPERTY(QQuickItem* content MEMBER content_)
  /// Optional. It takes the first cell.
  Q_PROPERTY(QQuickItem* unequipButton MEMBER unequipButton_)
  Q_PROPERTY(QQmlComponent* assetButtonTemplate MEMBER assetButtonTemplate_)
  Q_PROPERTY(int columns MEMBER columns_ NOTIFY columnsChanged)
  /// The distance from one button to the next, across and down.
  Q_PROPERTY(qreal pitch MEMBER pitch_ NOTIFY pitchChanged)
  /// Whether the grid waits for its choices: until its first list, and from each `SetLoading(true)` to the next list.
  /// Emptying the grid ends it.
  Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)

 public:
  /// From now on the grid follows the selection changes that the avatar announces.
  void Initialize();

  /// An empty `unequipAction` hides the unequip button.
  void LoadFromAssetButtonDataList(std::vector<AssetButtonData> list, std::function<void()> unequipAction);
  void ClearExistingContent();
  bool IsLoading() const { return loading_; }
  void SetLoading(bool loading);

  const std::vector<AssetButtonData>& Choices() const { return choices_; }
  /// Highlights the choices with that label, and no others.
  void OnButtonSelectionChange(const QString& name);
  /// Highlights the choices for which `isSelected` holds, and no others, when that changes anything. The info button
  /// moves along.
  void FollowSelection(const std::function<bool(const AssetButtonData&)>& isSelected);

  /// Raised with the asset that the info button is to describe, or with none.
  Event<OptionalAsset> AssetButtonClickEvent;

 signals:
  void columnsChanged();
  void pitchChanged();
  void loadingChanged();

 protected:
  void Update() override { KeepButtonsInView(); }

 private:
  void KeepButtonsInView();
  AssetButton* CreateAssetButton(int index);
  void PanelButtonClicked(int index);
  void Select(int index, bool selected);
  void Highlight(const std::function<bool(const AssetButtonData&)>& isSelected);
  void OnUnequipAsset();
  void HideAssetInfoButton() const { AssetButtonClickEvent.Invoke(std::nullopt); }
  void ShowAssetInfoButton(const OptionalAsset& asset) const { AssetButtonClickEvent.Invoke(asset); }
  int Count() const { return static_cast<int>(choices_.size()); }
  int FirstCell() const { return unequipButton_ && unequipAction_ ? 1 : 0; }

  Engine::ScrollViewRef scrollRect_;
  Engine::ItemRef content_;
  Engine::ButtonRef unequipButton_;
  QQmlComponent* assetButtonTemplate_ = nullptr;
  int columns_ = 1;
  qreal pitch_ = 1;
  bool loading_ = true;

  /// `StartSelected` follows the selection, for the buttons that are yet to be made.
  std::vector<AssetButtonData> choices_;
  /// By the index of their choice.
  std::map<int, AssetButton*> assetButtons_;
  std::function<void()> unequipAction_;
};

}  // namespace Kivos::UI
