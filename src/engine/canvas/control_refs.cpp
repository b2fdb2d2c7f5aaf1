/*
 * Adds the operations of the control references that take more than one plain property access.
 * They go through `Read`, `Write` and `Listen` with QML names, so they depend on an item's
 * properties and signals and not on its C++ class. Listeners that need the control capture a copy
 * of the reference, which empties when the item is destroyed.
 */
#include "engine/canvas/control_refs.h"

#include <QFont>
#include <QValidator>

namespace Kivos::Engine {
namespace {

// Values of TextInput.echoMode.
constexpr int kEchoNormal = 0;
constexpr int kEchoPassword = 2;

/// Removes refused characters instead of refusing the edit, so that a pasted "555-0100" leaves its digits.
class CharacterFilter : public QValidator {
 public:
  CharacterFilter(std::function<bool(QChar)> accepts, QObject* parent)
      : QValidator(parent), accepts_(std::move(accepts)) {}

  // Goes backwards so that a removal leaves the indices still to come unchanged. In "55-01" with
  // the caret at 4, removing the dash moves it to 3. The result is always acceptable, so the
  // filter never holds back Enter.
  State validate(QString& text, int& caret) const override {
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
      if (accepts_(text.at(i))) continue;
      text.remove(i, 1);
      if (i < caret) --caret;
    }
    return Acceptable;
  }

 private:
  std::function<bool(QChar)> accepts_;
};

}  // namespace

void TextRef::SetFont(int size, bool bold) const {
  // Starts from the current font, since the write replaces it whole and would otherwise lose the
  // family.
  auto font = Read("font").value<QFont>();
  font.setPixelSize(size);
  font.setBold(bold);
  Write("font", font);
}

QMetaObject::Connection InputFieldRef::OnEndEdit(const QObject* owner, std::function<void(QString)> listener) const {
  return Listen("focusChanged(bool)", owner, [field = *this, listener = std::move(listener)] {
    // The signal comes on gaining the focus as well as on losing it; only the loss counts.
    if (field && !field->hasFocus()) listener(field.Text());
  });
}

QMetaObject::Connection InputFieldRef::OnSubmit(const QObject* owner, std::function<void()> listener) const {
  return Listen("accepted()", owner, [field = *this, listener = std::move(listener)] {
    // Losing the focus signals at once, so `OnEndEdit` listeners get the text before this listener
    // runs.
    field->setFocus(false);
    listener();
  });
}

void InputFieldRef::SetCharacterFilter(std::function<bool(QChar)> accepts) const {
  // The item owns the filter. Without the test, an empty reference would leave one that nothing
  // deletes.
  if (*this) Write("validator", QVariant::fromValue<QValidator*>(new CharacterFilter(std::move(accepts), *this)));
}

void InputFieldRef::SetMasked(bool masked) const {
  Write("echoMode", masked ? kEchoPassword : kEchoNormal);
}

void InputFieldRef::Focus() const {
  // Unlike `setFocus`, this also gives the focus to the enclosing focus scopes.
  if (*this) (*this)->forceActiveFocus();
}

void DropdownRef::SetOptions(const QStringList& options, int selected) const {
  // The model goes first, because the index refers to the new options and a `ComboBox` may choose
  // its own index when its model changes.
  Write("model", options);
  Write("currentIndex", selected);
}

QMetaObject::Connection DropdownRef::OnChosen(const QObject* owner, std::function<void(QString)> listener) const {
  // `Listen` passes no signal arguments on, so the text is read from the box when the signal
  // arrives.
  return Listen("activated(int)", owner,
                [self = *this, listener = std::move(listener)] { listener(self.Read("currentText").toString()); });
}

void ScrollViewRef::SetPosition(QPointF position) const {
  Write("contentX", position.x());
  Write("contentY", position.y());
}

void ScrollViewRef::StopMovement() const {
  if (IsFlicking()) QMetaObject::invokeMethod(*this, "cancelFlick");
}

}  // namespace Kivos::Engine
