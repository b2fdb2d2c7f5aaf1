#pragma once

#include <QQmlComponent>

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/control_refs.h"
#include "platform/event.h"
#include "ui/editor/asset_panel.h"
#include "ui/editor/row_buttons.h"

namespace Kivos::UI {

using SubcategoryEvent = Event<Subcategory>;

/// The editor's row of subcategories, rebuilt for each category. It is centred when it fits and scrolls when not.
class SubcategoryPanel : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect_)
  /// The positioner that holds the buttons.
  Q_PROPERTY(QQuickItem* content MEMBER content_)
  Q_PROPERTY(QQmlComponent* subcategoryButtonTemplate MEMBER subcategoryButtonTemplate_)
  /// Emptied whenever the row is.
  Q_PROPERTY(Kivos::UI::AssetPanel* assetPanel MEMBER assetPanel_)
  /// The room to leave on each side of the scroll view.
  Q_PROPERTY(qreal viewportInset MEMBER viewportInset_ NOTIFY viewportInsetChanged)
  /// Whether the row was last loaded with nothing, as for a category of which the user owns nothing. Before the
  /// first load nothing is known yet, and it is false.
  Q_PROPERTY(bool empty READ IsEmpty NOTIFY emptyChanged)
  /// Whether the row has been loaded at all.
  Q_PROPERTY(bool loaded READ IsLoaded NOTIFY loadedChanged)

 public:
  void Initialize() { subcategoryButtons_.clear(); }

  /// Replaces the buttons, which take the colour `background`, and selects the first.
  void LoadSubcategories(const std::vector<const Subcategory*>& subcategories, const QColor& background);
  void ClearExistingContent();
  void ClearAssetPanel() { assetPanel_->ClearExistingContent(); }
  void EnableScrollRect() { scrollRect_.Write("interactive", true); }
  void AdjustViewportWidth();

  bool IsEmpty() const { return empty_; }
  bool IsLoaded() const { return loaded_; }
  const std::vector<SubcategoryButton*>& Buttons() const { return subcategoryButtons_; }
  std::vector<const Subcategory*> Subcategories() const;

  /// These three act as a tap does.
  void SelectFirst();
  void SetSelectedSubcategory(const Subcategory& subcategory);
  void SubcategoryButtonClicked(const SubcategoryButton& button);

  SubcategoryEvent SubcategoryButtonClickEvent;

 signals:
  void viewportInsetChanged();
  void emptyChanged();
  void loadedChanged();

 private:
  SubcategoryButton* CreateSubcategoryButton(const Subcategory& subcategory, const QColor& background);
  void UpdateSubcategoryButtonStatesForSelection(const SubcategoryButton& selected) const;
  void ScrollTo(const QQuickItem& button);
  void ResetContentContainerPosition();

  Engine::ScrollViewRef scrollRect_;
  Engine::ItemRef content_;
  QQmlComponent* subcategoryButtonTemplate_ = nullptr;
  AssetPanel* assetPanel_ = nullptr;
  qreal viewportInset_ = 0;
  bool empty_ = false;
  bool loaded_ = false;
  std::vector<SubcategoryButton*> subcategoryButtons_;
};

}  // namespace Kivos::UI
