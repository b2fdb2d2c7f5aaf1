/*
 * Keeps a scrolling grid of choices, with buttons made just for the rows near the view. The list
 * of choices holds the selection, and buttons are created from it and destroyed as the view moves,
 * on each update. Presses, bus announcements and the model's checks all change the selection
 * through `Select`, so the list and the buttons agree. The info button is driven by an event that
 * carries an asset or none.
 */
#include "ui/editor/asset_panel.h"

#include <algorithm>
#include <utility>

#include "core/app_context.h"
#include "engine/canvas/template.h"

namespace Kivos::UI {

void AssetPanel::Initialize() {
  Context().EventBus().Subscribe(EventTypes::AtelixSelectedButtonChange, this, &AssetPanel::OnButtonSelectionChange);
  unequipButton_.OnClick(this, [this] { OnUnequipAsset(); });
}

void AssetPanel::LoadFromAssetButtonDataList(std::vector<AssetButtonData> list, std::function<void()> unequipAction) {
  // Clearing comes first, since it also empties `choices_` and `unequipAction_`, which are filled
  // next.
  ClearExistingContent();
  HideAssetInfoButton();
  choices_ = std::move(list);
  unequipAction_ = std::move(unequipAction);
  unequipButton_.SetActive(unequipAction_ != nullptr);
  KeepButtonsInView();
  for (const AssetButtonData& choice : choices_) {
    if (choice.StartSelected) ShowAssetInfoButton(choice.IndexAsset);
  }
}

void AssetPanel::ClearExistingContent() {
  for (const auto& [index, button] : std::exchange(assetButtons_, {})) Engine::Destroy(button);
  choices_.clear();
  // Left in place, it would take off something of the subcategory that was shown before.
  unequipAction_ = nullptr;
  unequipButton_.SetActive(false);
  content_->setHeight(0);
  scrollRect_.SetPosition({0, 0});
  SetLoading(false);
}

void AssetPanel::SetLoading(bool loading) {
  if (std::exchange(loading_, loading) != loading) emit loadingChanged();
}

void AssetPanel::KeepButtonsInView() {
  // Rounds up: an unequip cell and 9 choices in 3 columns need (1 + 9 + 2) / 3 = 4 rows.
  const int rows = (FirstCell() + Count() + columns_ - 1) / columns_;
  content_->setHeight(rows * pitch_);

  const auto firstIndexOfRowAt = [this](qreal y) {
    // With 3 columns, a pitch of 100 and an unequip cell, y = 250 is row 2, which starts at index
    // 2 * 3 - 1 = 5. Row 0 would give -1, hence the clamp.
    return std::clamp(static_cast<int>(y / pitch_) * columns_ - FirstCell(), 0, Count());
  };
  const qreal top = scrollRect_.Position().y() - content_->y();
  const int begin = firstIndexOfRowAt(top - pitch_);
  // Exclusive. A view 300 high at 250 with a pitch of 100 spans rows 2 to 5, and buttons exist for
  // rows 1 to 6.
  const int end = firstIndexOfRowAt(top + scrollRect_.Size().height() + 2 * pitch_);

  std::erase_if(assetButtons_, [&](const auto& entry) {
    const bool outOfView = entry.first < begin || entry.first >= end;
    if (outOfView) Engine::Destroy(entry.second);
    return outOfView;
  });
  for (int index = begin; index < end; ++index) {
    if (!assetButtons_.contains(index)) assetButtons_.emplace(index, CreateAssetButton(index));
    // Placed anew every time, so that buttons already made follow a change of columns or pitch.
    const auto cell = std::div(FirstCell() + index, columns_);
    assetButtons_[index]->setPosition(QPointF(cell.rem, cell.quot) * pitch_);
  }
}

AssetButton* AssetPanel::CreateAssetButton(int index) {
  auto* button = Engine::Instantiate<AssetButton>(assetButtonTemplate_, content_);
  button->InitializeFromAssetButtonData(choices_[index]);
  button->OnClickAction = [this, index] { PanelButtonClicked(index); };
  return button;
}

void AssetPanel::PanelButtonClicked(int index) {
  if (index >= Count()) return;
  for (int other = 0; other < Count(); ++other) Select(other, other == index);
  // A copy, since the action may well load another list.
  const AssetButtonData pressed = choices_[index];
  if (pressed.OnClickAction) pressed.OnClickAction();
  ShowAssetInfoButton(pressed.IndexAsset);
}

void AssetPanel::OnButtonSelectionChange(const QString& name) {
  Highlight([&](const AssetButtonData& choice) { return choice.LabelText == name; });
}

void AssetPanel::FollowSelection(const std::function<bool(const AssetButtonData&)>& isSelected) {
  const bool unchanged = std::ranges::all_of(
      choices_, [&](const AssetButtonData& choice) { return isSelected(choice) == choice.StartSelected; });
  // Showing the info button again would fetch its picture again.
  if (!unchanged) Highlight(isSelected);
}

void AssetPanel::Highlight(const std::function<bool(const AssetButtonData&)>& isSelected) {
  // If several choices match, the info button ends up with the last one's asset; if none does, it
  // gets none.
  HideAssetInfoButton();
  for (int index = 0; index < Count(); ++index) {
    const bool selected = isSelected(choices_[index]);
    Select(index, selected);
    if (selected) ShowAssetInfoButton(choices_[index].IndexAsset);
  }
}

void AssetPanel::Select(int index, bool selected) {
  // Recorded even without a button, so that one made later by scrolling looks right.
  choices_[index].StartSelected = selected;
  if (const auto shown = assetButtons_.find(index); shown != assetButtons_.end()) {
    shown->second->SelectionChange(selected);
  }
}

void AssetPanel::OnUnequipAsset() {
  if (unequipAction_) unequipAction_();
  OnButtonSelectionChange("");
}

}  // namespace Kivos::UI
