/*
 * Compares the public Style with the copy applied last and, only when they differ, sets text and
 * colours and then the width, which is measured from the text just set.
 */
#include "ui/store/card/label_widget.h"

namespace Kivos::UI {

void LabelWidget::Awake() {
  Require({{backgroundImage_, "_backgroundImage was not set!"}, {textMesh_, "_textMesh was not set!"}});
}

void LabelWidget::Update() {
  if (Style == previousStyle_) return;
  if (!Style.Label.isEmpty()) textMesh_.SetText(Style.Label.toUpper());
  textMesh_.SetColor(Style.TextColor);
  backgroundImage_.SetColor(Style.BackgroundColor);
  setWidth(textMesh_->implicitWidth() + HorizontalPadding);
  previousStyle_ = Style;
}

}  // namespace Kivos::UI
