#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/json/codec.h"

namespace Kivos::Json {

/// A `glm::vec2` or `vec3` is {"x", "y", "z"}; a `vec4` is a colour, {"r", "g", "b", "a"}.
template <glm::length_t Length>
struct Codec<glm::vec<Length, float>> {
  static constexpr auto kKeys = Length == 4 ? std::array{"r", "g", "b", "a"} : std::array{"x", "y", "z", "w"};

  static Value Write(const glm::vec<Length, float>& vector, Form form) {
    Value object{Value::Kind::Object};
    for (glm::length_t i = 0; i < Length; ++i) object.AddMember(kKeys.at(i), Json::Write(vector[i], form));
    return object;
  }
  static void Read(const Value& value, glm::vec<Length, float>& vector, Form form) {
    value.Expect(Value::Kind::Object);
    for (glm::length_t i = 0; i < Length; ++i) {
      if (const Value* member = value.Find(kKeys.at(i))) Json::Read(*member, vector[i], form);
    }
  }
};

}  // namespace Kivos::Json
