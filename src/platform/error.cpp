#include "platform/error.h"

#include <boost/core/demangle.hpp>

namespace Kivos {

QString MessageOf(const std::exception_ptr& error) {
  return ReadError(error, QString("Unknown error"), [](const std::exception& known) { return MessageOf(known); });
}

void ThrowWithCause(const std::exception_ptr& cause, const QString& message) {
  if (!cause) throw Error(message);
  try {
    std::rethrow_exception(cause);
  } catch (...) {
    std::throw_with_nested(Error(message));
  }
}

QString TypeNameOf(const std::exception& error) {
  QString name = QString::fromStdString(boost::core::demangle(typeid(error).name()));
  // What `std::throw_with_nested` throws is of a class template that wraps the class that was given to it.
  if (dynamic_cast<const std::nested_exception*>(&error) && name.contains('<') && name.endsWith('>')) {
    name = name.mid(name.indexOf('<') + 1).chopped(1);
  }
  return name.section("::", -1);
}

}  // namespace Kivos
