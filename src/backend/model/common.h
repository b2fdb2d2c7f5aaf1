#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/json/record.h"

/// Makes a struct of optional fields a record of the backend. On the wire its keys begin with a
/// lower-case letter, absent fields are left out and enumerations come first.
#define KIVOS_BACKEND_RECORD(...)                                                                           \
  static constexpr Kivos::Json::Style kJsonStyle{.CamelCase = true, .OmitNulls = true, .EnumsFirst = true}; \
  KIVOS_RECORD(__VA_ARGS__)

/// Gives an enumeration inside a record its {name, text on the wire} pairs, for the values from 1 up.
#define KIVOS_BACKEND_ENUM(Enum, ...)                                                   \
  friend std::span<const Kivos::Json::EnumText> EnumTexts(Enum /*value*/) {             \
    static constexpr auto kTexts = std::to_array<Kivos::Json::EnumText>({__VA_ARGS__}); \
    return kTexts;                                                                      \
  }

/// The backend's records. They check nothing, any field may be absent, and every number is a
/// decimal. A field marked "assigned" is the backend's to set: it is read, and sent back as it came.
namespace Kivos::Services::Model {

using Text = std::optional<QString>;
using TextList = std::optional<QStringList>;
using Number = std::optional<Decimal>;
using Flag = std::optional<bool>;

/// An answer that is only a message.
struct MessageResponse {
  Text Message;
  KIVOS_BACKEND_RECORD(MessageResponse, Message)
};

/// The backend's error record; no operation carries it.
struct Error {
  Text UserId;
  KIVOS_BACKEND_RECORD(Error, UserId)
};

}  // namespace Kivos::Services::Model
