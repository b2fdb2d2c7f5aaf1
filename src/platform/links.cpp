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
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(SocketPath());  // An app that was killed leaves its socket behind.
  if (!server_.listen(SocketPath())) LogWarning("Links cannot reach this app: " + server_.errorString());
  connect(&server_, &QLocalServer::newConnection, this, &LinkReceiver::Accept);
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
