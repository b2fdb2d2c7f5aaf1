/*
 * Points the platform settings and the shared backend configuration at a sandbox, and resets that
 * configuration at the end.
 */
#include "support/test_sandbox.h"

#include "backend/client/configuration.h"
#include "platform/settings.h"

namespace Kivos::Testing {

using Services::Client::Configuration;

// The temporary folder is the first base, so it exists before `path()` is used here and outlasts
// the sandbox.
TestSandbox::TestSandbox(const QString& contentDir)
    : Sandbox({.DataDir = path(), .ContentDir = contentDir, .KeepRequests = true}) {
  const QVariantMap settings = Settings();
  for (const auto& [key, value] : settings.asKeyValueRange()) Platform::Settings::Set(key, value);
  Configuration::SetDefault(nullptr);
}

TestSandbox::~TestSandbox() {
  Configuration::SetDefault(nullptr);
}

void TestSandbox::Authorize(const Account& account) const {
  Configuration::Default()->AddDefaultHeader("x-api-key", Settings().value("ApiKey").toString());
  Configuration::Default()->SetAccessToken(account.IdToken);
}

bool TestSandbox::WaitForRequests(const QString& route, std::size_t count) const {
  // More requests than asked for also end the wait.
  return WaitUntil([&] { return Requests(route).size() >= count; }, Clock::Frozen);
}

}  // namespace Kivos::Testing
