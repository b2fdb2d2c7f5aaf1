#include <cstdint>
#include <cstdlib>

#include "core/state/state_file.h"
#include "platform/error.h"

/// Any bytes are either refused, or give states that survive being written and read again, byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Kivos::Core;
  StateDictionary states;
  try {
    states = DecodeStates(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const Kivos::Error&) {
    return 0;
  }
  const QByteArray once = EncodeStates(states);
  if (DecodeStates(once) != states || EncodeStates(DecodeStates(once)) != once) std::abort();
  return 0;
}
