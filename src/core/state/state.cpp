/*
 * Makes a temporary password from the first eight hexadecimal digits of a random UUID.
 */
#include "core/state/state.h"

#include <QUuid>

namespace Kivos::Core {

void TemporaryPasswordState::GenerateNewTempPassword() {
  TempPassword = QUuid::createUuid().toString(QUuid::Id128).left(8);
}

}  // namespace Kivos::Core
