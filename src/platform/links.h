#pragma once

#include <QLocalServer>
#include <QString>

#include "platform/event.h"

/// Links into and out of the app.
namespace Kivos::Platform {

/// Opens the address in the system's browser, or in whatever `QDesktopServices::setUrlHandler` installed.
void OpenUrl(const QString& url);

/// The link that the app was started with, or "".
QString LaunchLink();
void SetLaunchLink(const QString& link);

/// Raised for each link that reaches the running app.
Event<QString>& LinkActivated();

/// While it exists, takes the links of later launches on the same data folder and raises `LinkActivated`. Where an
/// app already runs on that folder, that app goes on taking them.
class LinkReceiver : public QObject {
 public:
  LinkReceiver();

  /// Gives `link` to the app that runs on this data folder. False if there is none.
  static bool HandOver(const QString& link);

 private:
  void Accept();

  QLocalServer server_;
};

}  // namespace Kivos::Platform
