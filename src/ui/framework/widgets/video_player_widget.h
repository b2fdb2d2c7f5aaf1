#pragma once

#include "platform/event.h"
#include "ui/framework/widgets/widget.h"

class QMediaPlayer;
class QVideoFrame;

namespace Kivos::UI {

/// Plays a video, with its sound, into a `TintedImage`. Videos play in real time, not on the frame loop's clock.
class VideoPlayerWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  /// A URL, or "content:" followed by the key of a video in the content catalogue.
  Q_PROPERTY(QString url MEMBER url_)
  /// Whether each frame holds the colours in its first half and, as grey levels, their opacity in the second: side by
  /// side, or one above the other in a portrait video.
  Q_PROPERTY(bool hasAlpha MEMBER hasAlpha_)
  /// Whether the video is stored lying on its side.
  Q_PROPERTY(bool videoHasPortraitOrientation MEMBER videoHasPortraitOrientation_)
  Q_PROPERTY(qreal referenceHeightOfTheVideo MEMBER referenceHeightOfTheVideo_)
  Q_PROPERTY(QQuickItem* rawImage MEMBER rawImage_)

 public:
  void SetUrl(const QString& url) { url_ = url; }

  /// Shows the image and plays from the start.
  void Play();
  /// Hides the image and rewinds.
  void Stop();

  /// In seconds.
  double PlayedTime() const;
  bool IsPlaying() const;

  /// Raised when the video has ended and stopped.
  Event<> Complete;
  /// Raised, after the reason has been logged, when the video cannot be fetched or played.
  Event<> Failed;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Task<> LoadAndPlay();
  void CreatePlayer();
  void ShowFrame(const QVideoFrame& frame);
  void Fail(const QString& reason);

  QString url_;
  bool hasAlpha_ = false;
  bool videoHasPortraitOrientation_ = false;
  qreal referenceHeightOfTheVideo_ = 0;
  Engine::ImageRef rawImage_;
  QMediaPlayer* player_ = nullptr;
  Task<> loading_;
};

/// Joins the colour half and the opacity half of a video frame into one translucent picture.
QImage JoinAlphaHalves(const QImage& frame, bool stacked);

}  // namespace Kivos::UI
