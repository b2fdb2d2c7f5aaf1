#pragma once

#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include <gmock/gmock.h>

#include "core/app_context.h"
#include "support/log_capture.h"
#include "support/stepping.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace Kivos::Testing {

/// The base of most fixtures: an empty data folder, empty settings, a stepped clock and a captured log, which is
/// printed if the test fails. Everything in the runtime is gone afterwards.
class RuntimeTest : public testing::Test {
 protected:
  RuntimeTest();
  ~RuntimeTest() override;

  /// A path in a folder that lasts as long as the test. The data folder is "data" in it.
  QString TempPath(const QString& name) const { return folder_.filePath(name); }

  LogCapture Log;

 private:
  QTemporaryDir folder_;
};

/// Adds an app context that holds an event bus and nothing else.
class ContextTest : public RuntimeTest {
 protected:
  ContextTest();
  ~ContextTest() override;

 private:
  std::unique_ptr<Core::KivosAppContext> context_ = std::make_unique<Core::KivosAppContext>();
};

/// The count for a long, repetitive test: `usual`, times KIVOS_SOAK if that is set.
int SoakCount(int usual);

}  // namespace Kivos::Testing
