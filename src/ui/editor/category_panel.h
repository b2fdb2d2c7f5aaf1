#pragma once

#include "engine/canvas/canvas_item.h"
#include "platform/event.h"
#include "ui/editor/row_buttons.h"

namespace Kivos::UI {

using CategoryEvent = Event<Category>;

/// The editor's row of categories: the `CategoryButton`s that the template places inside it.
class CategoryPanel : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Makes the buttons work and shows them all unselected.
  void Initialize();

  QList<CategoryButton*> Buttons() const;
  std::vector<const Category*> Categories() const;
  /// The first button of that category, or null.
  CategoryButton* ButtonOf(const Category& category) const;
  /// The button shown selected, or null.
  const CategoryButton* Selected() const;

  /// These three act as a tap does.
  void SelectFirst();
  void SetSelectedCategory(const Category& category);
  void ButtonClicked(const CategoryButton& button);

  void UpdateCategoryButtonStatesForSelection(const CategoryButton& selected) const;

  CategoryEvent CategoryButtonClickEvent;
};

}  // namespace Kivos::UI
