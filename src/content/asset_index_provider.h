#pragma once

#include <QObject>

#include "models/asset_index.h"
#include "platform/task.h"

namespace Kivos::Content {

/// Fetches the content index from the content endpoint. Every call fetches anew.
class AssetIndexProvider : public QObject {
 public:
  /// Fails with the request's error, or with the parser's.
  Task<Models::AssetIndex> LoadAssetIndex();
  Task<QByteArray> FetchAssetIndexJson();

  QString CurrentContentUrl() const;
  QString CurrentApiKey() const;

 private:
  QString currentApi_ = "Production_V1";
};

}  // namespace Kivos::Content
