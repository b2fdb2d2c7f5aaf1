/*
 * Holds the state that the template draws for the buttons of both rows; each setter stores its
 * value and raises the one shared change signal. Category buttons find their category by text,
 * while subcategory buttons are handed theirs.
 */
#include "ui/editor/row_buttons.h"

namespace Kivos::UI {

void RowButton::SelectionChange(bool selected) {
  selected_ = selected;
  emit lookChanged();
}

void RowButton::SetIcon(const QString& name) {
  icon_ = name;
  emit lookChanged();
}

void RowButton::SetBackground(const QColor& background) {
  background_ = background;
  emit lookChanged();
}

void RowButton::SetHasNewItems(bool hasNewItems) {
  hasNewItems_ = hasNewItems;
  emit lookChanged();
}

const Category& CategoryButton::Category() const {
  // The text is read on each call and serves as the lookup key, so it must equal a manifest name
  // exactly.
  const QString name = property("text").toString();
  const UI::Category* category = CategoryManifest::Editor().Find(name);
  if (!category) throw Error("The editor has no category named " + name);
  return *category;
}

void SubcategoryButton::InitializeFromSubcategory(const UI::Subcategory& subcategory) {
  // Only the address is kept. `Subcategory()` dereferences it, so this must run before anything
  // asks for it.
  subcategory_ = &subcategory;
  setObjectName(subcategory.Name);
  setProperty("text", subcategory.Title);
  SetIcon(subcategory.Name);
  SelectionChange(false);
}

}  // namespace Kivos::UI
