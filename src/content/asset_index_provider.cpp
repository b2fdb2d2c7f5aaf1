#include "content/asset_index_provider.h"

#include <map>

#include "platform/http/web_request.h"
#include "platform/json/json.h"
#include "platform/settings.h"
#include "platform/thread_pool.h"

namespace Kivos::Content {
namespace {

/// The names of the settings that hold one endpoint's address and key.
struct EndpointSettings {
  const char* Url;
  const char* ApiKey;
};

const EndpointSettings& SettingsOf(const QString& api) {
  static const std::map<QString, EndpointSettings> kApiDictionary = {
      {"Development", {"DevelopmentContentIndexUrl", "DevelopmentContentIndexApiKey"}},
      {"Production_V1", {"ContentIndexUrl", "ContentIndexApiKey"}},
  };
  return kApiDictionary.at(api);
}

}  // namespace

QString AssetIndexProvider::CurrentContentUrl() const {
  return Platform::Settings::Text(SettingsOf(currentApi_).Url);
}

QString AssetIndexProvider::CurrentApiKey() const {
  return Platform::Settings::Text(SettingsOf(currentApi_).ApiKey);
}

Task<QByteArray> AssetIndexProvider::FetchAssetIndexJson() {
  const auto result = co_await Platform::WebRequest::Get(CurrentContentUrl(), {{"x-api-key", CurrentApiKey()}});
  if (!result.Error.isEmpty())
    Platform::WebRequest::ThrowFailure(result, "System Error getting content from backend: ");
  co_return result.Data;
}

Task<Models::AssetIndex> AssetIndexProvider::LoadAssetIndex() {
  const QByteArray json = co_await FetchAssetIndexJson();
  co_return co_await OnPool([json] { return Json::FromFieldJson<Models::AssetIndex>(json); });
}

}  // namespace Kivos::Content
