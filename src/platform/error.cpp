#include "platform/error.h"

#include <boost/core/demangle.hpp>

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

QString TypeNameOf(const std::exception& error) {
  return QString::fromStdString(boost::core::demangle(typeid(error).name())).section("::", -1);
}

}  // namespace Kivos
