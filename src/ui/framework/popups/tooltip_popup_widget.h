#pragma once

#include <QQmlListProperty>

#include "platform/event.h"
#include "ui/framework/popups/popup_widget.h"

namespace Kivos::UI {

/// The texts of one tooltip.
class TooltipData : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString name MEMBER Name)
  Q_PROPERTY(QString messageText MEMBER MessageText)
  Q_PROPERTY(QString confirmText MEMBER ConfirmText)

 public:
  QString ToString() const;

  QString Name;
  QString MessageText;
  QString ConfirmText;
};

/// The tooltips that a `TooltipPopupWidget` can show.
class TooltipDataList : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<Kivos::UI::TooltipData> tooltipList READ TooltipList)
  Q_CLASSINFO("DefaultProperty", "tooltipList")

 public:
  QQmlListProperty<TooltipData> TooltipList() { return {this, &tooltipList_}; }
  /// Ignores case. Null if there is none.
  const TooltipData* Find(const QString& name) const;

 private:
  QList<TooltipData*> tooltipList_;
};

/// A tooltip that is shown by making it visible, and hides when a tap on it ends.
class TooltipPopupWidget : public PopupWidget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* messageText MEMBER messageText_)
  Q_PROPERTY(QQuickItem* confirmText MEMBER confirmText_)
  Q_PROPERTY(Kivos::UI::TooltipDataList* tooltipDataList MEMBER tooltipDataList_)
  Q_PROPERTY(bool pressed READ Pressed NOTIFY pressedChanged)

 public:
  explicit TooltipPopupWidget(QQuickItem* parent = nullptr);

  /// Takes the texts of the record named `key`; without one, logs an error and hides.
  void SetTooltipData(const QString& key);
  void SetMessageText(const QString& text) { messageText_.SetText(text); }
  void SetConfirmText(const QString& text) { confirmText_.SetText(text.toUpper()); }
  bool Pressed() const { return pressed_; }

  Event<> OnButtonDown;
  Event<> OnButtonUp;

 signals:
  void pressedChanged();

 protected:
  void OnEnable() override {}
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Engine::TextRef messageText_;
  Engine::TextRef confirmText_;
  TooltipDataList* tooltipDataList_ = nullptr;
  bool pressed_ = false;
};

}  // namespace Kivos::UI
