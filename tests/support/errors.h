#pragma once

#include "support/stepping.h"

namespace Kivos::Testing {

/// "Type: message" of the error that `action` throws, or "" when it throws none.
template <std::invocable Action>
QString ErrorOf(Action action) {
  try {
    action();
    return "";
  } catch (const Error& error) {
    return TypeNameOf(error) + ": " + error.Message();
  }
}

/// The same for a task, which is awaited.
template <class T>
QString ErrorOf(Task<T> task) {
  return ErrorOf([&] { Await(task, Clock::Frozen); });
}

}  // namespace Kivos::Testing
