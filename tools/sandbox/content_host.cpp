/*
 * Maps request paths to files in one folder and turns the pack's relative paths into URLs that
 * lead back here. Index reads its JSON through Load and hands each icon path to MakeAbsolute; File
 * later serves what such a URL asks for. After a move, prefix_ decides which paths are served and
 * which are redirected.
 */
#include "sandbox/content_host.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/error.h"
#include "platform/files.h"

namespace Kivos::Sandbox {

ContentHost::ContentHost(const QString& folder, QString baseUrl)
    : folder_(QFileInfo(folder).canonicalFilePath()), baseUrl_(std::move(baseUrl)) {
  if (!folder.isEmpty() && !QFileInfo(folder_).isDir()) throw Error("There is no content folder " + folder);
}

Response ContentHost::File(const Request& request) const {
  const QString path = request.Path();
  if (prefix_ != kPrefix && path.startsWith(kPrefix)) {
    // With "/Moved/" in force, "/KivosContent/production_v1/any/a.png" is sent on to baseUrl_ plus
    // "/Moved/production_v1/any/a.png".
    return {.Status = 307, .Headers = {{"Location", baseUrl_ + prefix_ + request.Target.mid(QString(kPrefix).size())}}};
  }
  // After the prefix come the environment and the platform.
  const QString inPack = QUrl::fromPercentEncoding(path.mid(prefix_.size()).section('/', 2).toUtf8());
  // Canonical, so that neither ".." nor a link leads out of the folder.
  const QFileInfo file(QFileInfo(folder_ + '/' + inPack).canonicalFilePath());
  // A missing file has an empty canonical path and so fails the prefix test. The added slash keeps
  // a sibling folder "/pack2" from passing for "/pack".
  if (folder_.isEmpty() || !file.filePath().startsWith(folder_ + '/') || !file.isFile()) throw Refuse(404, "Not Found");
  return {.Body = Platform::ReadFile(file.filePath()), .Headers = {{"Content-Type", "application/octet-stream"}}};
}

Response ContentHost::Index() const {
  Document index = Load("index.json", {{"Assets", Document::array()}});
  for (Document& asset : index["Assets"]) MakeAbsolute(asset, "IconThumbnailUrl");
  return {.Body = BytesOf(index)};
}

Document ContentHost::Load(const QString& path, const Document& fallback) const {
  const QString file = folder_ + '/' + path;
  if (folder_.isEmpty() || !QFileInfo::exists(file)) return fallback;
  try {
    return ParseDocument(Platform::ReadFile(file));
  } catch (const Document::exception& error) {
    throw Error(file + ": " + MessageOf(error));
  }
}

void ContentHost::MakeAbsolute(Document& record, const char* key) const {
  const QString path = TextOf(record, key);
  if (path.isEmpty() || path.contains("://")) return;
  // Slashes stay as they are while other reserved characters are escaped, so "icons/a b.png" ends
  // in "icons/a%20b.png".
  record[key] = QString(baseUrl_ + kPrefix + "production_v1/any/" + QUrl::toPercentEncoding(path, "/"));
}

}  // namespace Kivos::Sandbox
