#pragma once

#include <QQuickItem>

namespace Kivos::Engine {

/// Says that something opaque fills this item, such as the paper of a page, so that the 3-D scene beneath it need not
/// be drawn while the item is seen whole: visible, at full opacity counting its ancestors, and over the whole scene
/// view. As soon as a page slides or fades, the scene shows through and is drawn again. The cover draws nothing itself.
class StageCover : public QQuickItem {
  Q_OBJECT

 public:
  explicit StageCover(QQuickItem* parent = nullptr);
  ~StageCover() override;

  /// Whether some cover in the view's window hides the whole of it.
  static bool Hides(const QQuickItem& view);

 private:
  bool IsSeenWhole() const;
};

}  // namespace Kivos::Engine
