#pragma once

#include <QTemporaryDir>

#include "sandbox/sandbox.h"
#include "support/runtime_test.h"

namespace Kivos::Testing {

using Sandbox::Account;
using Sandbox::Fault;

/// What a gateway in front of a slow server gives in its place.
inline const Sandbox::Response kGatewayTimeOut{
    504, "<html><body>Gateway Time-out</body></html>", {{"Content-Type", "text/html"}}};

/// A sandbox in this process that keeps its requests. Making one installs its settings and gives the
/// backend client a fresh shared configuration, so make it after the `RuntimeTest` and before any
/// service. `WriteSettings()` gives a file for programs in other processes.
class TestSandbox : private QTemporaryDir, public Sandbox::Sandbox {
 public:
  /// Serves the pack in `contentDir`, such as `KIVOS_PACK_DIR`; without one, no content and an empty store.
  explicit TestSandbox(const QString& contentDir = {});
  ~TestSandbox();

  QString DataDir() const { return path(); }
  /// Makes the shared backend configuration act for this account, with no account service involved.
  void Authorize(const Account& account) const;
  /// Runs frames, on a frozen clock, until this many requests for the route have arrived.
  [[nodiscard]] bool WaitForRequests(const QString& route, std::size_t count = 1) const;
};

/// An app context with an event bus, and a sandbox for it to talk to.
class SandboxTest : public ContextTest {
 protected:
  explicit SandboxTest(const QString& contentDir = {}) : Cloud(contentDir) {}

  TestSandbox Cloud;
};

}  // namespace Kivos::Testing
