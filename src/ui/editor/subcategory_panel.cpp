/*
 * Rebuilds the row of subcategory buttons for a category, keeps it centred or scrollable, and
 * passes selections on. A load clears the old buttons and the asset panel, creates the new ones,
 * measures the row and then selects the first button just as a tap would. That selection raises
 * the event from which listeners learn what is open.
 */
#include "ui/editor/subcategory_panel.h"

#include <algorithm>

#include "core/app_context.h"
#include "engine/canvas/template.h"
#include "engine/canvas/tween.h"

namespace Kivos::UI {

void SubcategoryPanel::LoadSubcategories(const std::vector<const Subcategory*>& subcategories,
                                         const QColor& background) {
  ClearExistingContent();
  for (const Subcategory* subcategory : subcategories) {
    subcategoryButtons_.push_back(CreateSubcategoryButton(*subcategory, background));
  }
  if (!subcategories.empty()) EnableScrollRect();
  // Signals only a real change: two empty loads in a row raise `emptyChanged` once at most.
  if (empty_ != subcategories.empty()) {
    empty_ = subcategories.empty();
    emit emptyChanged();
  }
  // True only on the first load. `empty_` is already up to date here, so whoever reacts to
  // `loadedChanged` reads the right value.
  if (!std::exchange(loaded_, true)) emit loadedChanged();
  // Must come before the selection: it stops tweens and resets the scroll position, which would
  // cancel the scroll that `SelectFirst` starts.
  AdjustViewportWidth();
  SelectFirst();
}

void SubcategoryPanel::ClearExistingContent() {
  ClearAssetPanel();
  // The member is emptied before the buttons are destroyed, so it never lists a destroyed one.
  for (SubcategoryButton* button : std::exchange(subcategoryButtons_, {})) Engine::Destroy(button);
  ResetContentContainerPosition();
}

SubcategoryButton* SubcategoryPanel::CreateSubcategoryButton(const Subcategory& subcategory, const QColor& background) {
  auto* button = Engine::Instantiate<SubcategoryButton>(subcategoryButtonTemplate_, content_);
  button->InitializeFromSubcategory(subcategory);
  button->SetBackground(background);
  Engine::ButtonRef(button).OnClick(this, [this, button] { SubcategoryButtonClicked(*button); });
  return button;
}

void SubcategoryPanel::AdjustViewportWidth() {
  // The new buttons must be laid out first, or the width read next could still be that of the old
  // row.
  content_.RebuildLayout();
  // A panel 400 wide with content of 300 leaves 50 on each side. Content of 600 leaves 0, and the
  // row scrolls instead.
  viewportInset_ = std::max(width() - content_.Size().width(), 0.0) / 2;
  emit viewportInsetChanged();
  ResetContentContainerPosition();
}

void SubcategoryPanel::ResetContentContainerPosition() {
  // A tween still running would go on moving the view away from the start.
  Engine::StopTweens(scrollRect_);
  scrollRect_.SetPosition({0, 0});
}

std::vector<const Subcategory*> SubcategoryPanel::Subcategories() const {
  std::vector<const Subcategory*> subcategories;
  subcategories.reserve(subcategoryButtons_.size());
  for (const SubcategoryButton* button : subcategoryButtons_) subcategories.push_back(&button->Subcategory());
  return subcategories;
}

void SubcategoryPanel::SelectFirst() {
  if (!subcategoryButtons_.empty()) SubcategoryButtonClicked(*subcategoryButtons_.front());
}

void SubcategoryPanel::SetSelectedSubcategory(const Subcategory& subcategory) {
  for (const SubcategoryButton* button : subcategoryButtons_) {
    // Matches by address, so a copy of a subcategory selects nothing.
    if (&button->Subcategory() == &subcategory) return SubcategoryButtonClicked(*button);
  }
}

void SubcategoryPanel::SubcategoryButtonClicked(const SubcategoryButton& button) {
  // The look and the scroll are set before the event, so listeners find the row already showing
  // the new choice.
  UpdateSubcategoryButtonStatesForSelection(button);
  ScrollTo(button);
  SubcategoryButtonClickEvent.Invoke(button.Subcategory());
  Context().EventBus().Fire(EventTypes::AtelixSubCategoryButtonClick, button.Subcategory().Name);
}

void SubcategoryPanel::UpdateSubcategoryButtonStatesForSelection(const SubcategoryButton& selected) const {
  for (SubcategoryButton* button : subcategoryButtons_) button->SelectionChange(button == &selected);
}

// Centring the choice brings its neighbours into view, so a long row can be walked by taps alone.
void SubcategoryPanel::ScrollTo(const QQuickItem& button) {
  const qreal overflow = std::max(content_.Size().width() - width(), 0.0);
  // With a panel 400 wide and content of 1000, `overflow` is 600. A button 100 wide at x 700 gives
  // 700 + (100 - 400) / 2 = 550. At x 0 it gives -150, clamped to 0, and at x 900 it gives 750,
  // clamped to 600.
  const qreal centred = button.x() + (button.width() - width()) / 2;
  Forget(Engine::TweenProperty(scrollRect_, "contentX", std::clamp(centred, 0.0, overflow), 250ms));
}

}  // namespace Kivos::UI
