#include "core/state/state_file.h"

namespace Kivos::Core {
QByteArray EncodeStates(const States&) {
  return {};
}
States DecodeStates(const QByteArray&) {
  return {};
}
}  // namespace Kivos::Core
