#include "platform/error.h"

namespace Kivos {

QString MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return MessageOf(known);
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace Kivos
