/*
 * Makes a throwaway certificate, serves a folder with it, and changes the process's default TLS
 * configuration so that clients accept it. Each connection gathers its request until the blank
 * line that ends the headers, then gets one answer and is closed. The earlier default is kept in
 * `untrusting_` and put back by the destructor.
 */
#include "support/https_folder.h"

#include <QFile>
#include <QUrl>

#include "platform/error.h"
#include "platform/files.h"
#include "support/child_process.h"

namespace Kivos::Testing {

LocalhostCertificate MakeLocalhostCertificate(const QString& folder) {
  // The folder arrives as `$0`, so the shell needs no quoting of it, whatever characters it has.
  const int status = ChildProcess::Run("sh", {"-c",
                                              "cd \"$0\" && openssl req -x509 -newkey ec -pkeyopt "
                                              "ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
                                              "-keyout key.pem -out cert.pem 2>/dev/null",
                                              folder});
  if (status != 0) throw Error("openssl could not make a certificate");
  return {QSslCertificate(Platform::ReadFile(folder + "/cert.pem")),
          QSslKey(Platform::ReadFile(folder + "/key.pem"), QSsl::Ec)};
}

HttpsFolder::HttpsFolder(QString folder) : folder_(std::move(folder)) {
  const LocalhostCertificate made = MakeLocalhostCertificate(keys_.path());
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(made.Certificate);
  tls.setPrivateKey(made.Key);
  server_.setSslConfiguration(tls);
  QSslConfiguration trusting = untrusting_;
  trusting.addCaCertificate(made.Certificate);
  QSslConfiguration::setDefaultConfiguration(trusting);
  // No port is named, so the system picks a free one, which `Url` reads back.
  if (!server_.listen(QHostAddress::LocalHost)) throw Error("The HTTPS folder found no port");

  QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // A request may come in several pieces; this buffer is shared by the calls of the handler
      // and goes with it.
      auto request = std::make_shared<QByteArray>();
      QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, request] {
        *request += socket->readAll();
        if (request->contains("\r\n\r\n")) Answer(socket, *request);
      });
      QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

HttpsFolder::~HttpsFolder() {
  QSslConfiguration::setDefaultConfiguration(untrusting_);
}

QString HttpsFolder::Url() const {
  return QString("https://localhost:%1").arg(server_.serverPort());
}

void HttpsFolder::Answer(QTcpSocket* socket, const QByteArray& request) {
  // The path is the second word of the request: "GET /a%20b.json HTTP/1.1" gives "/a b.json".
  const QString path = QUrl::fromPercentEncoding(request.split(' ').value(1));
  requests_.push_back(path);
  QFile file(folder_ + path);
  // A path with ".." is answered with 404, like a file that cannot be opened.
  const bool found = !path.contains("..") && file.open(QIODevice::ReadOnly);
  const QByteArray body = found ? file.readAll() : QByteArray();
  socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                QString("Content-Length: %1\r\nConnection: close\r\n\r\n").arg(body.size()).toUtf8() + body);
  // Qt sends what is still buffered before it closes the connection.
  socket->disconnectFromHost();
}

}  // namespace Kivos::Testing
