#pragma once

#include <QByteArray>

#include "core/state/state_dictionary.h"

/// The format of "AppState.bin": an MS-NRBF message whose root is a dictionary from string to `Kivos.States.State`.
namespace Kivos::Core {

/// The message, padded with zeros to a power of two. Throws `Error` for a value that is not a boolean or
/// a string.
QByteArray EncodeStates(const StateDictionary& states);

/// Throws `Error` for anything but such a message. Whatever follows its end record is ignored.
StateDictionary DecodeStates(const QByteArray& bytes);

}  // namespace Kivos::Core
