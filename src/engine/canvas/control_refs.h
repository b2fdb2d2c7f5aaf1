#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>
#include <functional>

#include "engine/canvas/item_ref.h"

namespace Kivos::Engine {

/// A `Text`, or any item with its `text`, `color` and `font`.
class TextRef : public ItemRef {
 public:
  using ItemRef::ItemRef;

  QString Text() const { return Read("text").toString(); }
  void SetText(const QString& text) const { Write("text", text); }
  QColor Color() const { return Read("color").value<QColor>(); }
  void SetColor(const QColor& color) const { Write("color", color); }
  /// `size` is in canvas units.
  void SetFont(int size, bool bold) const;
};

/// A `TintedImage`, or a `Rectangle` where only the colour matters.
class ImageRef : public ItemRef {
 public:
  using ItemRef::ItemRef;

  /// The tint of an image, the colour of a rectangle.
  QColor Color() const { return Read(ColorProperty()).value<QColor>(); }
  void SetColor(const QColor& color) const { Write(ColorProperty(), color); }
  QImage Image() const { return Read("image").value<QImage>(); }
  void SetImage(const QImage& image) const { Write("image", image); }
  void SetSource(const QUrl& source) const { Write("source", source); }
  void SetFillAmount(float amount) const { Write("fillAmount", amount); }

 private:
  const char* ColorProperty() const { return Read("tint").isValid() ? "tint" : "color"; }
};

/// Any item with a `clicked()` signal; its label is its `text` and its colour its `tint`.
class ButtonRef : public ImageRef {
 public:
  using ImageRef::ImageRef;

  /// Runs `listener` at each click for as long as `owner` lives. What it throws is logged.
  QMetaObject::Connection OnClick(const QObject* owner, std::function<void()> listener) const {
    return Listen("clicked()", owner, std::move(listener));
  }
  void RemoveAllListeners() const { RemoveListeners("clicked()"); }

  QString Label() const { return Read("text").toString(); }
  void SetLabel(const QString& label) const { Write("text", label); }
};

/// A `TextInput` or a `TextField`.
class InputFieldRef : public TextRef {
 public:
  using TextRef::TextRef;

  /// Runs when the field gives up the focus: by Tab or Enter, or by a press anywhere else. Switching to another window
  /// does not end the editing.
  QMetaObject::Connection OnEndEdit(const QObject* owner, std::function<void(QString)> listener) const;
  /// Runs on Enter, after the editing has ended.
  QMetaObject::Connection OnSubmit(const QObject* owner, std::function<void()> listener) const;

  /// Drops every typed or pasted character that `accepts` refuses.
  void SetCharacterFilter(std::function<bool(QChar)> accepts) const;
  void SetMasked(bool masked) const;
  /// Gives the field the caret.
  void Focus() const;
};

/// A `ComboBox` of texts.
class DropdownRef : public ItemRef {
 public:
  using ItemRef::ItemRef;

  /// Replaces the options and selects one, which no listener hears of.
  void SetOptions(const QStringList& options, int selected) const;
  /// Runs with the option's text whenever the user chooses one.
  QMetaObject::Connection OnChosen(const QObject* owner, std::function<void(QString)> listener) const;
};

/// A `Flickable`. Positions are the distance scrolled from the top left.
class ScrollViewRef : public ItemRef {
 public:
  using ItemRef::ItemRef;

  /// The parent of everything that scrolls.
  QQuickItem* Content() const { return Read("contentItem").value<QQuickItem*>(); }
  QPointF Position() const { return {Read("contentX").toReal(), Read("contentY").toReal()}; }
  /// Also ends a flick.
  void SetPosition(QPointF position) const;
  bool IsDragging() const { return Read("dragging").toBool(); }
  bool IsFlicking() const { return Read("flicking").toBool(); }
  void StopMovement() const;
};

}  // namespace Kivos::Engine
