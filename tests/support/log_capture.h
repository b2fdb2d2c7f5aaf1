#pragma once

#include <QStringList>

namespace Kivos::Testing {

/// Collects everything that is logged while it exists, by Kivos or by Qt and on any thread. One exists at a time.
/// Set KIVOS_TEST_LOG to see the messages as they come.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  QStringList Messages() const;
  QStringList Warnings() const;
  QStringList Errors() const;
  /// The warnings and errors that came from Qt or from QML.
  QStringList QtComplaints() const;

  /// How many messages contain `text`.
  int Count(const QString& text) const;
  bool Contains(const QString& text) const { return Count(text) > 0; }
  void Clear();

 private:
  QtMessageHandler previous_;
};

}  // namespace Kivos::Testing
