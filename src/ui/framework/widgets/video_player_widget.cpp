/*
 * Plays a video by pushing its decoded frames into an image item. `Play` clears the previous run
 * and starts a load that can be cancelled; the load resolves the address, creates the player if
 * needed and starts it. The end of the video and errors both go through `Stop` before listeners
 * are told.
 */
#include "ui/framework/widgets/video_player_widget.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QQuickWindow>
#include <QVideoFrame>
#include <QVideoSink>

#include "content/asset_service.h"
#include "core/app_context.h"
#include "platform/log.h"

namespace Kivos::UI {
namespace {

constexpr QLatin1String kContentScheme("content:");

}  // namespace

QImage JoinAlphaHalves(const QImage& frame, bool stacked) {
  // The first half holds the colours, the second the alpha as grey levels. A frame of 200 by 100
  // side by side gives a picture of 100 by 100 at x = 0 and its alpha at x = 100.
  const QRect first({}, stacked ? QSize(frame.width(), frame.height() / 2) : QSize(frame.width() / 2, frame.height()));
  const QRect second = first.translated(stacked ? QPoint(0, first.height()) : QPoint(first.width(), 0));
  QImage picture = frame.copy(first);
  picture.setAlphaChannel(frame.copy(second).convertToFormat(QImage::Format_Grayscale8));
  return picture;
}

void VideoPlayerWidget::Awake() {
  if (url_.isEmpty()) throw Error("Url is not set!");
  // Keeps the window's proportions: a reference height of 900 in a window of 1600 by 900 gives a
  // width of 1600.
  if (hasAlpha_) setWidth(referenceHeightOfTheVideo_ * window()->width() / window()->height());
}

void VideoPlayerWidget::Start() {
  if (videoHasPortraitOrientation_) rawImage_.Write("rotation", 90);
}

void VideoPlayerWidget::Play() {
  if (!rawImage_) return;
  Stop();
  rawImage_.SetActive(true);
  loading_ = LoadAndPlay();
}

void VideoPlayerWidget::Stop() {
  // A load still under way must not start playing after the stop.
  loading_.Cancel();
  if (player_) player_->stop();
  rawImage_.SetActive(false);
  rawImage_.SetImage({});
}

double VideoPlayerWidget::PlayedTime() const {
  // The player counts in milliseconds, so 1500 becomes 1.5; paused or stopped gives 0.
  return IsPlaying() ? static_cast<double>(player_->position()) / 1000 : 0;
}

bool VideoPlayerWidget::IsPlaying() const {
  return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

Task<> VideoPlayerWidget::LoadAndPlay() {
  QUrl source(url_);
  try {
    // Only addresses with this scheme go through the asset service, by their path; others go to
    // the player as they are.
    if (url_.startsWith(kContentScheme)) source = co_await Context().AssetService().LoadVideo(source.path());
    if (source.isEmpty()) throw Error("There is no such video");
  } catch (const std::exception& error) {
    co_return Fail(MessageOf(error));
  }
  if (!player_) CreatePlayer();
  // The same source again would be ignored, and with it an error that it caused before.
  player_->setSource({});
  player_->setSource(source);
  // Setting the source can fail at once; the queued error handler then reports it.
  if (player_->error() == QMediaPlayer::NoError) player_->play();
}

// Not before the first video: loading the decoders would slow down every start of the app.
void VideoPlayerWidget::CreatePlayer() {
  player_ = new QMediaPlayer(this);
  player_->setAudioOutput(new QAudioOutput(player_));
  player_->setVideoSink(new QVideoSink(player_));
  connect(player_->videoSink(), &QVideoSink::videoFrameChanged, this, &VideoPlayerWidget::ShowFrame);
  // Queued, so that a listener may start the player again.
  connect(
      player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) { Fail(text); },
      Qt::QueuedConnection);
  connect(
      player_, &QMediaPlayer::mediaStatusChanged, this,
      [this](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::EndOfMedia) return;
        // Before the listeners run, so that one of them may call `Play` without this stop ending
        // the new run.
        Stop();
        LoggingErrors([this] { Complete.Invoke(); });
      },
      Qt::QueuedConnection);
}

void VideoPlayerWidget::ShowFrame(const QVideoFrame& frame) {
  // Frames queue up on a slow machine; converting any but the newest would only put it further behind.
  if (!IsPlaying() || !frame.isValid() || frame != player_->videoSink()->videoFrame()) return;
  const QImage picture = frame.toImage();
  rawImage_.SetImage(hasAlpha_ ? JoinAlphaHalves(picture, videoHasPortraitOrientation_) : picture);
}

void VideoPlayerWidget::Fail(const QString& reason) {
  LogError("Cannot play " + url_ + ": " + reason);
  Stop();
  LoggingErrors([this] { Failed.Invoke(); });
}

}  // namespace Kivos::UI
