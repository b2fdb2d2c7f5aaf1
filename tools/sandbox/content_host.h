#pragma once

#include "sandbox/document.h"

namespace Kivos::Sandbox {

/// Serves one pack as the content of every environment and platform.
class ContentHost {
 public:
  /// Files lie under this path, then an environment, then a platform.
  static constexpr const char* kPrefix = "/KivosContent/";

  /// With an empty `folder` there is no content. Throws `Error` when the folder does not exist.
  ContentHost(const QString& folder, QString baseUrl);

  /// These two throw `Refusal`.
  Response File(const Request& request) const;
  Response Index() const;

  /// A JSON file of the pack, or `fallback` when it has none. Throws `Error` when it is unreadable.
  Document Load(const QString& path, const Document& fallback) const;
  /// Where the member `key` of a record is a path in the pack, turns it into a URL.
  void MakeAbsolute(Document& record, const char* key) const;

 private:
  QString folder_;
  QString baseUrl_;
};

}  // namespace Kivos::Sandbox
