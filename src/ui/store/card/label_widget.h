#pragma once

#include <QColor>

#include "services/store/label_type.h"
#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// The text and colours of one kind of chip.
struct LabelStyle {
  Services::LabelType LabelType = Services::LabelType::None;
  QString Label;
  QColor TextColor = Qt::transparent;
  QColor BackgroundColor = Qt::transparent;

  bool operator==(const LabelStyle&) const = default;
};

/// A chip as wide as its text. It takes on `Style` in the frame after that changes.
class LabelWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage_)
  Q_PROPERTY(QQuickItem* textMesh MEMBER textMesh_)
  Q_PROPERTY(int horizontalPadding MEMBER HorizontalPadding)

 public:
  int HorizontalPadding = 30;
  LabelStyle Style;

  QString Text() const { return textMesh_.Text(); }

  void Update() override;

 protected:
  void Awake() override;

 private:
  Engine::ImageRef backgroundImage_;
  Engine::TextRef textMesh_;
  LabelStyle previousStyle_;
};

}  // namespace Kivos::UI
