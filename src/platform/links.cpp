#include "platform/links.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

#include "platform/files.h"
#include "platform/log.h"

namespace Kivos::Platform {
namespace {

constexpr int kHandOverTimeoutMs = 3000;
constexpr int kMaxLinkBytes = 64 * 1024;

QString launchLink;

/// The socket lies in the data folder, out of other users' reach, unless that path is too long for a socket.
QString SocketPath() {
  const QString path = QFileInfo(PersistentDataPath()).canonicalFilePath() + "/links";
  if (path.toUtf8().size() < 80) return path;
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/kivos-" +
         QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

/// Whether an app listens there. One that was killed leaves a socket that refuses.
bool IsAnswered(const QString& socketPath) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  return socket.waitForConnected(kHandOverTimeoutMs);
}

}  // namespace

void OpenUrl(const QString& url) {
  if (!QDesktopServices::openUrl(QUrl(url))) LogWarning("Could not open " + url);
}

QString LaunchLink() {
  return launchLink;
}

void SetLaunchLink(const QString& link) {
  launchLink = link;
}

Event<QString>& LinkActivated() {
  static Event<QString> event;
  return event;
}

LinkReceiver::LinkReceiver() {
  connect(&server_, &QLocalServer::newConnection, this, &LinkReceiver::Accept);
  // Listening would replace the socket of an app that runs on this data folder, which then hears no link again.
  if (IsAnswered(SocketPath())) {
    LogWarning("Links go to the app that already runs on this data folder.");
    return;
  }
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(SocketPath());  // An app that was killed leaves its socket behind.
  if (!server_.listen(SocketPath())) LogWarning("Links cannot reach this app: " + server_.errorString());
}

void LinkReceiver::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    socket->setReadBufferSize(kMaxLinkBytes);
    connect(socket, &QLocalSocket::disconnected, this, [socket] {
      socket->deleteLater();
      const QString link = QString::fromUtf8(socket->readAll());
      if (!link.isEmpty()) LoggingErrors([&] { LinkActivated().Invoke(link); });
    });
  }
}

bool LinkReceiver::HandOver(const QString& link) {
  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  if (!socket.waitForConnected(kHandOverTimeoutMs)) return false;
  socket.write(link.toUtf8());
  return socket.waitForBytesWritten(kHandOverTimeoutMs);
}

}  // namespace Kivos::Platform
