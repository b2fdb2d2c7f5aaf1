// Whatever catalogue is accepted keeps its files below its own folder and its cache entries inside the cache.

#include <QDir>
#include <cstdlib>

#include "engine/bundles/bundle_cache.h"
#include "engine/bundles/resource_location.h"
#include "platform/error.h"

// Input that the parser refuses with an Error ends the run normally; an abort or any other
// exception is reported by the fuzzer as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Kivos::Engine;
  std::vector<CatalogEntry> entries;
  try {
    entries = ParseCatalog(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const Kivos::Error&) {
    return 0;
  }

  const BundleCache cache("/cache");
  LocationIndex index;
  for (const CatalogEntry& entry : entries) {
    std::vector<BundleFile> files = entry.Dependencies;
    files.push_back(entry.File);
    for (const BundleFile& file : files) {
      // Cleaning resolves each ".." first, so "/cache/../x" becomes "/x" and is caught. The
      // closing slash in the prefix also rules out a sibling such as "/cached".
      if (!QDir::cleanPath(cache.PathOf(file)).startsWith("/cache/")) std::abort();
      if (!QDir::cleanPath("/pack/" + file.Path).startsWith("/pack/")) std::abort();
    }
    const auto location = std::make_shared<LocatedEntry>(LocatedEntry{entry});
    index.Add(location);
    const ResourceLocations found = index.Find(entry.Keys + QStringList{entry.PrimaryKey}, entry.Type);
    // The location just added must be found under all its own keys, and come last among the
    // matches.
    if (found.empty() || found.back() != location) std::abort();
  }
  return 0;
}
