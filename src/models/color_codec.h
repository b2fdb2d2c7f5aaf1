#pragma once

#include "engine/render/color.h"
#include "platform/json/glm_codec.h"

/// A colour travels as {"r", "g", "b", "a"}. Include this wherever a record with colours meets JSON.
template <>
struct Kivos::Json::Codec<Kivos::Engine::Color> {
  static Value Write(const Engine::Color& color, Form form) {
    return Json::Write(glm::vec4(color.R, color.G, color.B, color.A), form);
  }
  static void Read(const Value& value, Engine::Color& color, Form form) {
    glm::vec4 channels(color.R, color.G, color.B, color.A);
    Json::Read(value, channels, form);
    color = {channels.r, channels.g, channels.b, channels.a};
  }
};
