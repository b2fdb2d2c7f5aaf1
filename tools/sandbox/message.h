#pragma once

#include <QByteArray>
#include <QString>
#include <map>

namespace Kivos::Sandbox {

/// A request as it arrived.
struct Request {
  QString Method;
  QString Target;                      ///< Path and query, still escaped.
  std::map<QString, QString> Headers;  ///< By lower-case name.
  QByteArray Body;
  int Connection = 0;  ///< Counts the connections that the listener accepted.
  QString Route;       ///< What it asks for: see `Sandbox`.

  QString Path() const { return Target.section('?', 0, 0); }
  QString Header(const QString& name) const { return Headers.contains(name) ? Headers.at(name) : QString(); }
};

/// An answer to a request, JSON unless it says otherwise.
struct Response {
  int Status = 200;
  QByteArray Body;
  std::map<QString, QString> Headers = {{"Content-Type", "application/json"}};
};

/// Thrown to end a request early with this response.
struct Refusal {
  Response Answer;
};

}  // namespace Kivos::Sandbox
