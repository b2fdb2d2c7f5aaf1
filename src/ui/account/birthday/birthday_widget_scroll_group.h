#pragma once

#include <QQmlComponent>
#include <vector>

#include "engine/canvas/canvas_item.h"
#include "platform/event.h"

namespace Kivos::UI {

/// A wheel of labels that can be dragged, flicked, tapped or stepped with the arrow keys, and snaps to one of them.
class BirthdayWidgetScrollGroup : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* textLabelToInstantiate MEMBER textLabelToInstantiate_)
  /// The column of labels, padded so that label 0 lies on the wheel's middle line before any scrolling.
  Q_PROPERTY(QQuickItem* labelLayoutGroup MEMBER labelLayoutGroup_)
  Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect_)

 public:
  explicit BirthdayWidgetScrollGroup(QQuickItem* parent = nullptr);

  /// Keeps the selected index, as far as the new list reaches.
  void ConfigureScrollGroup(const QStringList& values);
  /// Does nothing if there are that many labels already; otherwise selects by the wheel's position.
  void ConfigureScrollGroup(const std::vector<int>& values);

  int Count() const { return static_cast<int>(textLabels_.size()); }
  int SelectedIndex() const { return selectedIndex_; }
  /// The wheel then turns there.
  void SetSelectedIndex(int index);
  void SetSelectedIndexImmediate(int index);

  /// These reach labels as they are made or their selection changes.
  QColor SelectedColor = Qt::white;
  QColor UnselectedColor = QColor::fromRgbF(1, 1, 1, 0.6f);
  /// While off, the wheel does not fly.
  bool InputEnabled = true;

  Event<> OnUpdateSelection;

 protected:
  void Update() override;
  void OnDisable() override { isPointerDown_ = false; }
  bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetLabels(const QStringList& values);
  void SetLabelSelected(int index, bool selected);
  void AddTextLabel();
  void RemoveTextLabelAtIndex(int index);
  void UpdateSelectedIndex() { UpdateSelectedIndexForLocalYPosition(ContentY()); }
  void UpdateSelectedIndexForLocalYPosition(qreal y);
  qreal GetTargetContentYPositionForSelectedIndex() const { return LabelSpacing() * selectedIndex_; }
  int Clamped(int index) const;
  qreal LabelSpacing() const;
  qreal ContentY() const { return scrollRect_.Position().y(); }

  QQmlComponent* textLabelToInstantiate_ = nullptr;
  Engine::ItemRef labelLayoutGroup_;
  Engine::ScrollViewRef scrollRect_;
  std::vector<Engine::TextRef> textLabels_;
  int selectedIndex_ = 0;
  bool isPointerDown_ = false;
  /// Whether the press that is down has moved the wheel, or stopped it in flight.
  bool pressIsDrag_ = false;
  float velocity_ = 0;
  qreal lastContentY_ = 0;
};

}  // namespace Kivos::UI
