/*
 * Turns taps on the category buttons, and selections made from code, into one sequence: update the
 * look of the row, then tell the listeners. No list of buttons is kept; each method searches the
 * panel's descendants afresh, and the selection lives in the buttons themselves.
 */
#include "ui/editor/category_panel.h"

#include "core/app_context.h"
#include "engine/canvas/control_refs.h"

namespace Kivos::UI {

void CategoryPanel::Initialize() {
  for (CategoryButton* button : Buttons()) {
    Engine::ButtonRef(button).OnClick(this, [this, button] { ButtonClicked(*button); });
    button->SelectionChange(false);
  }
}

QList<CategoryButton*> CategoryPanel::Buttons() const {
  return Engine::Descendants<CategoryButton>(this);
}

std::vector<const Category*> CategoryPanel::Categories() const {
  std::vector<const Category*> categories;
  for (const CategoryButton* button : Buttons()) categories.push_back(&button->Category());
  return categories;
}

// Compares addresses, not names. That works for entries of the editor's manifest, to which each
// button resolves its text; a copy of a category matches no button.
CategoryButton* CategoryPanel::ButtonOf(const Category& category) const {
  for (CategoryButton* button : Buttons()) {
    if (&button->Category() == &category) return button;
  }
  return nullptr;
}

const CategoryButton* CategoryPanel::Selected() const {
  for (const CategoryButton* button : Buttons()) {
    if (button->IsSelected()) return button;
  }
  return nullptr;
}

void CategoryPanel::SelectFirst() {
  // `value(0)` gives null for an empty row, which then selects nothing and raises no event.
  if (const CategoryButton* first = Buttons().value(0)) ButtonClicked(*first);
}

void CategoryPanel::SetSelectedCategory(const Category& category) {
  if (const CategoryButton* button = ButtonOf(category)) ButtonClicked(*button);
}

// The row is updated first, so a listener that asks for `Selected()` already gets the new button.
// Tapping the selected button again raises both events again.
void CategoryPanel::ButtonClicked(const CategoryButton& button) {
  UpdateCategoryButtonStatesForSelection(button);
  CategoryButtonClickEvent.Invoke(button.Category());
  Context().EventBus().Fire(EventTypes::AtelixCategoryButtonClick, button.Category().Name);
}

void CategoryPanel::UpdateCategoryButtonStatesForSelection(const CategoryButton& selected) const {
  for (CategoryButton* button : Buttons()) button->SelectionChange(button == &selected);
}

}  // namespace Kivos::UI
