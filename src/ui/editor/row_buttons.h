#pragma once

#include <QColor>

#include "ui/editor/category.h"
#include "ui/framework/widgets/kivos_button.h"

namespace Kivos::UI {

/// What the buttons of the editor's two rows share. The template draws the selected and the plain look.
class RowButton : public KivosButton {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool selected READ IsSelected NOTIFY lookChanged)
  Q_PROPERTY(QString icon MEMBER icon_ NOTIFY lookChanged)
  /// The pastel of the button's category.
  Q_PROPERTY(QColor background READ Background WRITE SetBackground NOTIFY lookChanged)
  /// Shows a dot.
  Q_PROPERTY(bool hasNewItems READ HasNewItems WRITE SetHasNewItems NOTIFY lookChanged)

 public:
  bool IsSelected() const { return selected_; }
  void SelectionChange(bool selected);
  /// `name` is that of a drawing of the theme.
  void SetIcon(const QString& name);
  QColor Background() const { return background_; }
  void SetBackground(const QColor& background);
  bool HasNewItems() const { return hasNewItems_; }
  void SetHasNewItems(bool hasNewItems);

 signals:
  void lookChanged();

 private:
  bool selected_ = false;
  bool hasNewItems_ = false;
  QString icon_;
  QColor background_;
};

/// A button of the category row. Its `text` is the name of its category.
class CategoryButton : public RowButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Throws `Error` if the editor has no category of that name.
  const UI::Category& Category() const;
};

/// A button of the subcategory row.
class SubcategoryButton : public RowButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// `subcategory` must outlive the button.
  void InitializeFromSubcategory(const UI::Subcategory& subcategory);
  const UI::Subcategory& Subcategory() const { return *subcategory_; }

 private:
  const UI::Subcategory* subcategory_ = nullptr;
};

}  // namespace Kivos::UI
