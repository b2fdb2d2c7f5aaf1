/*
 * Looks up a dependency's bytes by exact path and returns a reference into the hash, valid only
 * while that stays unchanged.
 */
#include "engine/bundles/content_type.h"

#include "platform/error.h"

namespace Kivos::Engine {

const QByteArray& BundleContents::Dependency(const QString& path) const {
  const auto found = Dependencies.constFind(path);
  if (found == Dependencies.constEnd()) throw Error('"' + path + "\" is not among its dependencies");
  return *found;
}

}  // namespace Kivos::Engine
