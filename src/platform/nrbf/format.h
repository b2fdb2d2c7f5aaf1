#pragma once

#include <cstdint>

/// The part of the published MS-NRBF binary object format that holds classes, one-dimensional arrays, strings,
/// booleans and 32-bit integers.
namespace Kivos::Platform::Nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };

}  // namespace Kivos::Platform::Nrbf
