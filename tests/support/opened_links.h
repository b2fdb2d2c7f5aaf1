#pragma once

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace Kivos::Testing {

/// While it exists, takes the place of the browser and the file manager, and notes what they were to open.
class OpenedLinks : public QObject {
  Q_OBJECT

 public:
  OpenedLinks() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~OpenedLinks() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }

  QStringList Urls;

 private:
  static constexpr const char* kSchemes[] = {"http", "https", "file"};

  Q_INVOKABLE void open(const QUrl& url) { Urls.append(url.toString(QUrl::FullyEncoded)); }
};

}  // namespace Kivos::Testing
