#pragma once

#include "platform/event.h"
#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// A sheet that slides up from the bottom of its page. Its positions are measured from the page's centre, so its
/// template starts hidden and has `anchors.bottom: parent.verticalCenter`.
class SlidingPopupWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  /// From 0, down, to 1, up; for the template's shade.
  Q_PROPERTY(qreal openness READ Openness NOTIFY opennessChanged)

 public:
  static constexpr Engine::Seconds kDuration{0.25};
  static constexpr qreal kHiddenY = -1000;
  static constexpr qreal kShownY = -448.5;

  explicit SlidingPopupWidget(QQuickItem* parent = nullptr);

  void Open();
  void Close();
  /// Jumps down, but stays active; it takes no input until it opens again.
  virtual void HideImmediate();

  bool IsOpened() const { return isOpened_; }
  qreal Openness() const { return openness_; }

 signals:
  void opennessChanged();

 protected:
  void LateUpdate() override;
  void Hide() { SetActive(false); }

  bool isOpened_ = false;

 private:
  Task<> SlideDown();

  qreal openness_ = 0;
};

/// A sheet with two answers, which are raised at once, while it slides away. Its template is ConfirmSheet.qml.
class SlidingPopupOkCancel : public SlidingPopupWidget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* okButton MEMBER okButton_)
  Q_PROPERTY(QQuickItem* cancelButton MEMBER cancelButton_)

 public:
  Event<> OkButtonPressed;
  Event<> CancelButtonPressed;

 protected:
  void Awake() override;

 private:
  void Answer(const Event<>& answer);

  Engine::ButtonRef okButton_;
  Engine::ButtonRef cancelButton_;
};

/// Asks before a large download. Its template is LargeDownloadSheet.qml.
class AssetIsTooBigWidget : public SlidingPopupOkCancel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* title MEMBER title_)

 public:
  /// Read once, when the sheet first opens.
  void SetAssetSizeMegabytes(int megabytes) { assetSizeMegabytes_ = megabytes; }
  int AssetSizeMegabytes() const { return assetSizeMegabytes_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::TextRef title_;
  int assetSizeMegabytes_ = 0;
};

}  // namespace Kivos::UI
