/*
 * Runs the program in server mode as a child and talks to it over two sockets: requests go by
 * HTTP, one connection each, and statuses come back as lines on a lasting TCP connection. The
 * constructor writes the settings, learns the ports from the child's output, and reconnects until
 * the server says it is ready. After that, `Run` posts a request and reads the statuses that
 * follow it.
 */
#include "support/render_host.h"

#include <QDir>
#include <QHostAddress>
#include <QSize>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/json/json.h"

namespace Kivos::Testing {

LineClient::LineClient(int port) {
  socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  if (!socket_.waitForConnected()) throw Error("Could not connect: " + socket_.errorString());
}

void LineClient::Send(const QByteArray& bytes) {
  socket_.write(bytes);
  // `write` only fills a buffer; this loop passes it on until it is empty or a wait fails.
  while (socket_.bytesToWrite() > 0 && socket_.waitForBytesWritten()) {
  }
}

QString LineClient::ReadLine() {
  // After a time-out or a closed connection this gives what is left, often "", which the callers
  // treat as a failure.
  while (!socket_.canReadLine() && socket_.waitForReadyRead(120'000)) {
  }
  return QString::fromUtf8(socket_.readLine()).remove('\r').remove('\n');
}

QString Post(int port, const QString& path, const QByteArray& body) {
  LineClient client(port);
  client.Send("POST " + path.toUtf8() +
              " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
  // Only the status line is read; the connection closes on return.
  return client.ReadLine();
}

RenderHost::RenderHost(const QString& folder, const QString& settingsFile, Core::RendererMode mode) : folder_(folder) {
  QDir().mkpath(OutputPath());
  // Port 0 leaves the choice to the system, so the real ports are read from the output below.
  const Core::ServerSettings settings{
      .Mode = mode, .OutputDirectory = OutputPath(), .ServerPort = 0, .ServerTcpPort = 0};
  Platform::WriteFile(folder + "/serverSettings.json", Json::ToFieldJson(settings).toUtf8());

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without these the server cannot pick up the display that the tests themselves run on.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  process_ = std::make_unique<ChildProcess>(
      "kivos",
      QStringList{"--mode", "server", "--settings", settingsFile, "--data-dir", folder, "--streaming-assets", folder},
      environment);
  statusPort_ = process_->WaitForOutput(R"(TCP Server: .* Port: (\d+)\n)").toInt();
  httpPort_ = process_->WaitForOutput(R"(Web Server Started Listening On Port: (\d+)\n)").toInt();
  // A wait that found nothing gives "", which `toInt` turns into 0.
  if (httpPort_ == 0) throw Error("The render server did not start:\n" + process_->Output());
  while (Reconnect() != "READY_INITIALIZED") {
  }
}

QStringList RenderHost::Run(const QString& route, const QString& body, int count) {
  if (const QString answer = Post(route, body); answer != "HTTP/1.1 200 OK") throw Error("Refused: " + answer);
  return ReadStatuses(count);
}

QStringList RenderHost::ReadStatuses(int count) {
  QStringList statuses;
  while (statuses.size() < count) {
    // The child could otherwise block on a full output pipe while we wait on the socket.
    process_->Drain();
    statuses << status_->ReadLine();
    if (statuses.last().isEmpty())
      throw Error("Nothing followed " + statuses.join(' ') + "\n" + process_->Output().right(3000));
    // A status that starts with READY is followed by a duration line, which does not count.
    // "READY_A" and then "DURATION: 12" add one status, and 12 to `durations_`.
    if (!statuses.last().startsWith("READY")) continue;
    const QString duration = status_->ReadLine();
    bool isNumber = false;
    durations_ << duration.mid(QString("DURATION: ").size()).toInt(&isNumber);
    if (!duration.startsWith("DURATION: ") || !isNumber) throw Error("No duration followed " + statuses.last());
  }
  return statuses;
}

QString RenderHost::Reconnect() {
  status_.reset();
  status_ = std::make_unique<LineClient>(statusPort_);
  status_->Send("status");
  // A stored error is reported on connecting, ahead of the answer; only answers name the server.
  QString line;
  do {
    line = status_->ReadLine();
    if (line.isEmpty()) throw Error("The status channel has closed");
  } while (!line.contains(',') || line.contains("ERROR"));
  // Everything after the first comma is kept: "name,READY_INITIALIZED" gives "READY_INITIALIZED".
  return line.section(',', 1);
}

QString SampleDefinition(const QString& bodyType) {
  return QString::fromUtf8(Platform::ReadFile(KIVOS_TESTS_DIR "/../examples/avatars/" + bodyType + ".json"));
}

// The definition goes in as raw JSON, and the names unescaped, so they must hold no quotes or
// backslashes. One `arg` call fills all the places at once, so a "%1" within a value is left
// alone.
QString CaptureRequest(const QString& definition, const QString& clip, const QString& fileName, QSize size) {
  return QString(R"({"FileName":"%1","Animation":"%2","Resolution":{"x":%3,"y":%4},"AvatarDefinition":%5})")
      .arg(fileName, clip, QString::number(size.width()), QString::number(size.height()), definition);
}

}  // namespace Kivos::Testing
