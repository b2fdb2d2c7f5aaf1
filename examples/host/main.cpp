// The smallest host app. See docs/embedding.md.

#include <QGuiApplication>
#include <iostream>
#include <string>

#include "embed/embedded_app.h"

int main(int argc, char** argv) try {
  const QString how = argc == 4 ? argv[3] : "";
  if (how != "login" && how != "key" && how != "mock") {
    std::cerr
        << "usage: kivos-example-host SETTINGS DATA_DIR login|key|mock (a login or key is read from standard input)\n";
    return argc == 2 && argv[1] == std::string("--help") ? 0 : 1;
  }
  // A real host has these in memory. Arguments would show them to every user of the machine.
  std::string secret;
  if (how != "mock") std::getline(std::cin, secret);

  Kivos::EmbeddedApp::Prepare();
  const QGuiApplication application(argc, argv);
  Kivos::EmbeddedApp kivos(
      {.SettingsFile = argv[1], .DataDir = argv[2], .Scene = how == "mock" ? "MockLibraryLogin" : "LibraryLoader"});
  kivos.Window().setTitle("A host app");

  if (how == "login") kivos.LoadApiSdkPartnerLogin(QString::fromStdString(secret));
  if (how == "key") kivos.Load(QString::fromStdString(secret));
  return QGuiApplication::exec();
} catch (const std::exception& error) {
  std::cerr << "kivos-example-host: " << error.what() << '\n';
  return 1;
}
