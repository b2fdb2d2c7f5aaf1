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

  /// Serves the files under `prefix`, such as "/Moved/", from now on, and answers their old paths with a 307 and
  /// the new place, as a content network that has moved them. The index goes on naming the old paths.
  void Move(QString prefix) { prefix_ = std::move(prefix); }
  /// Whether a file lies, or lay before a move, under `path`.
  bool IsFilePath(const QString& path) const { return path.startsWith(kPrefix) || path.startsWith(prefix_); }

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
  QString prefix_ = kPrefix;
};

}  // namespace Kivos::Sandbox
