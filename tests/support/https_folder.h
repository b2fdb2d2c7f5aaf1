#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QStringList>
#include <QTemporaryDir>

namespace Kivos::Testing {

/// A self-signed certificate for "localhost", made by the openssl program.
struct LocalhostCertificate {
  QSslCertificate Certificate;
  QSslKey Key;
};

/// Writes its files into `folder`. Throws `Error` when openssl fails.
LocalhostCertificate MakeLocalhostCertificate(const QString& folder);

/// Serves the files of a folder over HTTPS on loopback, one request a connection, and has the process trust its
/// certificate while it lives. It answers on the main thread, so a test that awaits lets it run.
class HttpsFolder {
 public:
  explicit HttpsFolder(QString folder);
  HttpsFolder(const HttpsFolder&) = delete;
  HttpsFolder& operator=(const HttpsFolder&) = delete;
  ~HttpsFolder();

  /// "https://localhost:" and the port, without a slash.
  QString Url() const;
  /// The paths asked for, as they arrived.
  const QStringList& Requests() const { return requests_; }

 private:
  void Answer(QTcpSocket* socket, const QByteArray& request);

  QString folder_;
  QTemporaryDir keys_;
  QSslConfiguration untrusting_ = QSslConfiguration::defaultConfiguration();
  QSslServer server_;
  QStringList requests_;
};

}  // namespace Kivos::Testing
