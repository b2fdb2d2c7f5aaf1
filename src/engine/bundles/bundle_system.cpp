/*
 * Keeps an index of built-in and catalogued content and turns a location into a decoded object.
 * LoadAs answers from built-in content, then from what is still held, then from a load already
 * running; only then does FetchAndDecode download the files and decode them on the pool. The index
 * and the maps belong to the main thread, so work on the pool gets copies of what it needs. Each
 * layer wraps an error in a message of its own and nests the cause.
 */
#include "engine/bundles/bundle_system.h"

#include <QFileInfo>
#include <QHostAddress>

#include "engine/runtime/shutdown.h"
#include "platform/files.h"
#include "platform/http/web_request.h"
#include "platform/thread_pool.h"

namespace Kivos::Engine {
namespace {

std::unique_ptr<BundleSystem>& ProcessInstance() {
  static std::unique_ptr<BundleSystem> instance;
  return instance;
}

using BuiltInList = std::pair<QString, std::function<std::vector<BundleSystem::BuiltIn>()>>;

// A static inside a function exists from its first use, so lists can be added even while other
// statics are being initialised.
std::vector<BuiltInList>& BuiltInLists() {
  static std::vector<BuiltInList> lists;
  return lists;
}

QUrl CatalogUrlOf(const QString& text) {
  if (text.isEmpty()) throw Error("it has no address");
  // Text without "://" is a local path, relative to the working directory: with /srv as that
  // directory, the folder "content" becomes /srv/content/catalog.json.
  const QUrl url = text.contains("://") ? QUrl(text) : QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
  if (url.isLocalFile()) {
    const QString path = url.toLocalFile();
    return QFileInfo(path).isDir() ? QUrl::fromLocalFile(path + "/catalog.json") : url;
  }
  // The catalogue vouches for every file by its hash, so it is the one thing that must not be open to tampering.
  const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  // A host name that is not an IP address makes a null QHostAddress, which is not loopback, so
  // plain HTTP passes only for localhost and addresses such as 127.0.0.1.
  if (url.scheme() == "https" || (url.scheme() == "http" && loopback)) return url;
  throw Error("only HTTPS, loopback and local files are trusted");
}

// The URL is taken by value because the coroutine may outlive its caller's copy.
Task<QByteArray> Fetch(QUrl url) {
  if (url.isLocalFile()) co_return co_await OnPool([url] { return Platform::ReadFile(url.toLocalFile()); });
  const auto result = co_await Platform::WebRequest::Get(url.toString(QUrl::FullyEncoded));
  if (!result.Error.isEmpty()) Platform::WebRequest::ThrowFailure(result);
  co_return result.Data;
}

std::vector<BundleFile> FilesOf(const LocatedEntry& entry) {
  // Built-in content has no files, so it adds nothing to downloads or their size.
  if (entry.BuiltIn) return {};
  std::vector<BundleFile> files = entry.Dependencies;
  files.push_back(entry.File);
  return files;
}

/// Null when a file has gone from the cache or was damaged there.
std::shared_ptr<void> DecodeCached(const BundleCache& cache, const LocatedEntry& entry,
                                   std::shared_ptr<void> (*decode)(const BundleContents&)) {
  BundleContents contents{entry.PrimaryKey, {}, cache.PathOf(entry.File), {}};
  bool complete = true;
  const auto read = [&](const BundleFile& file) {
    // Reads on after a miss, so that one pass drops every damaged file and the next round can
    // fetch them all.
    const std::optional<QByteArray> bytes = cache.Read(file);
    complete = complete && bytes;
    return bytes.value_or(QByteArray());
  };
  contents.Bytes = read(entry.File);
  for (const BundleFile& file : entry.Dependencies) contents.Dependencies.insert(file.Path, read(file));
  return complete ? decode(contents) : nullptr;
}

}  // namespace

void BundleSystem::AddBuiltIns(QString type, std::function<std::vector<BuiltIn>()> list) {
  BuiltInLists().emplace_back(std::move(type), std::move(list));
}

BundleSystem::BundleSystem(QString cacheDirectory) : cache_(std::move(cacheDirectory)) {
  for (const auto& [type, list] : BuiltInLists()) {
    for (BuiltIn& builtIn : list()) {
      auto entry = std::make_shared<LocatedEntry>();
      entry->PrimaryKey = std::move(builtIn.PrimaryKey);
      entry->Keys = std::move(builtIn.Keys);
      entry->Type = type;
      // Content must not be null: a null BuiltIn marks an entry whose files have to be downloaded.
      entry->BuiltIn = std::move(builtIn.Content);
      index_.Add(entry);
    }
  }
}

BundleSystem& BundleSystem::Instance() {
  auto& instance = ProcessInstance();
  if (!instance) {
    instance = std::make_unique<BundleSystem>(Platform::PersistentDataPath() + "/BundleCache");
    // Added anew for each instance, since a reset destroys the old one and the next call here
    // makes another.
    Resetting().Add(instance.get(), &BundleSystem::ResetInstance);
  }
  return *instance;
}

void BundleSystem::ResetInstance() {
  ProcessInstance().reset();
}

Task<> BundleSystem::LoadCatalog(QString url) {
  if (HasCatalog(url)) co_return;
  try {
    const QUrl source = CatalogUrlOf(url);
    const QByteArray json = co_await Fetch(source);
    std::vector<CatalogEntry> entries = co_await OnPool([json] { return ParseCatalog(json); });
    // Nothing suspends from here to the last Add, so no other load can slip in between the check
    // and the insert. As the insert follows the parsing, a failed load can be tried again.
    if (HasCatalog(url)) co_return;  // A load that overlapped this one was first.
    catalogs_.insert(url);
    for (CatalogEntry& entry : entries) {
      if (entry.Type == kTemplateType) continue;
      // Keeps the catalogue's URL, against which Download resolves the paths of its files.
      index_.Add(std::make_shared<LocatedEntry>(LocatedEntry{std::move(entry), source, nullptr}));
    }
  } catch (const std::exception& error) {
    std::throw_with_nested(Error("Could not load the content catalogue " + url + ": " + MessageOf(error)));
  }
}

ResourceLocations BundleSystem::Locate(const QStringList& keys, const QString& type) const {
  return index_.Find(keys, type);
}

Task<std::shared_ptr<void>> BundleSystem::LoadAs(ResourceLocation location, QString type, Decoder decode) {
  if (!location) throw Error("Could not load a " + type + ": it has no location");
  // Load casts the result to its type without a check, so this comparison is what keeps that cast
  // valid.
  if (location->Type != type) throw Error("Could not load " + location->PrimaryKey + ": it is not a " + type);
  if (location->BuiltIn) co_return location->BuiltIn;
  // The map holds weak pointers: an entry whose last handle is gone locks to null and is loaded
  // again.
  if (auto content = loaded_[location].lock()) co_return content;
  co_return co_await loading_.Join(location, [&] { return FetchAndDecode(location, decode); });
}

Task<std::shared_ptr<void>> BundleSystem::FetchAndDecode(ResourceLocation location, Decoder decode) {
  try {
    // Reading drops what was damaged in the cache, so a second round downloads it afresh.
    for (int round = 0; round < 2; ++round) {
      co_await DownloadDependencies({location});
      const auto content =
          co_await OnPool([cache = cache_, location, decode] { return DecodeCached(cache, *location, decode); });
      if (!content) continue;
      loaded_[location] = content;
      co_return content;
    }
    throw Error("its files do not stay in the cache");
  } catch (const std::exception& error) {
    std::throw_with_nested(Error("Could not load " + location->PrimaryKey + ": " + MessageOf(error)));
  }
}

Task<> BundleSystem::DownloadDependencies(ResourceLocations locations) {
  std::vector<Task<>> downloads;
  for (const ResourceLocation& location : locations) {
    for (const BundleFile& file : FilesOf(*location)) {
      if (cache_.Contains(file)) continue;
      // Joined by hash, so locations that share a file wait for one download. Download takes its
      // arguments by value because this loop's file list is gone before it ends.
      downloads.push_back(downloading_.Join(file.Sha256, [&] { return Download(location->CatalogUrl, file); }));
    }
  }
  return WhenAll(std::move(downloads));
}

Task<> BundleSystem::Download(QUrl catalogUrl, BundleFile file) {
  try {
    QUrl relative;
    // Set as a path, so a "?" or "#" in a file name does not start a query or fragment. A
    // catalogue at /content/catalog.json and the path ui/a.png give /content/ui/a.png.
    relative.setPath(file.Path);
    const QByteArray bytes = co_await Fetch(catalogUrl.resolved(relative));
    co_await OnPool([cache = cache_, file, bytes] {
      // The host answered, but with something else than the catalogue lists.
      if (const QString mismatch = BundleCache::MismatchOf(file, bytes); !mismatch.isEmpty())
        throw Platform::HttpAnswerError(mismatch);
      cache.Store(file, bytes);
    });
  } catch (const std::exception& error) {
    // The nested original lets a caller still tell a wrong answer from the host from other
    // failures.
    std::throw_with_nested(Error("the download of " + file.Path + " failed: " + MessageOf(error)));
  }
}

qint64 BundleSystem::DownloadSize(const ResourceLocations& locations) const {
  QSet<QString> counted;
  qint64 size = 0;
  for (const ResourceLocation& location : locations) {
    for (const BundleFile& file : FilesOf(*location)) {
      // Skips the same files as DownloadDependencies and counts a shared one once: two locations
      // with 10 bytes each and a common dependency of 100 need 120, not 220.
      if (counted.contains(file.Sha256) || cache_.Contains(file)) continue;
      counted.insert(file.Sha256);
      size += file.Size;
    }
  }
  return size;
}

}  // namespace Kivos::Engine
