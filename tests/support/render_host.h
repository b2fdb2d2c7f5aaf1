#pragma once

#include <QTcpSocket>

#include "core/config_records.h"
#include "support/child_process.h"

namespace Kivos::Testing {

/// A blocking client of a port on loopback.
class LineClient {
 public:
  explicit LineClient(int port);

  void Send(const QByteArray& bytes);
  /// Without its terminator; "" once the connection has ended or after two minutes of silence.
  QString ReadLine();

 private:
  QTcpSocket socket_;
};

/// Sends a POST and returns the status line of the answer.
QString Post(int port, const QString& path, const QByteArray& body);

/// Plays the host of a real render server, which it starts with no display and waits for. Throws if it does not start.
class RenderHost {
 public:
  /// `folder` becomes the server's data folder. Its ports are free ones, and its output goes to a new subfolder.
  RenderHost(const QString& folder, const QString& settingsFile, Core::RendererMode mode);

  QString Post(const QString& route, const QString& body) const {
    return Testing::Post(httpPort_, "/" + route, body.toUtf8());
  }
  /// Posts the request and returns the next `count` statuses. Throws if a READY is not followed by its duration.
  QStringList Run(const QString& route, const QString& body, int count);
  QStringList ReadStatuses(int count);
  /// The milliseconds of every "DURATION: " line read so far.
  const QList<int>& Durations() const { return durations_; }
  /// Drops the status connection and makes a new one. Returns the status that the server then has.
  QString Reconnect();

  int HttpPort() const { return httpPort_; }
  QString OutputPath(const QString& name = {}) const { return folder_ + "/output/" + name; }
  ChildProcess& Process() { return *process_; }

 private:
  QString folder_;
  std::unique_ptr<ChildProcess> process_;
  std::unique_ptr<LineClient> status_;
  QList<int> durations_;
  int httpPort_ = 0;
  int statusPort_ = 0;
};

/// The JSON of a dressed avatar of the starter pack, with every field set.
QString SampleDefinition(const QString& bodyType);

/// The body of an "avatar-profile" or "avatar-animation" request.
QString CaptureRequest(const QString& definition, const QString& clip, const QString& fileName, QSize size);

}  // namespace Kivos::Testing
