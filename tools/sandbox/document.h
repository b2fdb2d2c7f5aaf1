#pragma once

#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include "sandbox/message.h"

template <>
struct nlohmann::adl_serializer<QString> {
  static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
  static void from_json(const ordered_json& json, QString& text) {
    text = QString::fromStdString(json.get<std::string>());
  }
};

namespace Kivos::Sandbox {

using Document = nlohmann::ordered_json;

/// The member, or null when there is none.
inline Document MemberOf(const Document& object, const char* key) {
  return object.contains(key) ? object.at(key) : Document();
}

/// The member's text, or "" when it is absent or no string.
inline QString TextOf(const Document& object, const char* key) {
  const Document member = MemberOf(object, key);
  return member.is_string() ? member.get<QString>() : "";
}

inline QByteArray BytesOf(const Document& document) {
  return QByteArray::fromStdString(document.dump(-1, ' ', false, Document::error_handler_t::replace));
}

/// Throws a `Document::exception` for text that is not JSON or is nested absurdly deep.
inline Document ParseDocument(const QByteArray& text) {
  return Document::parse(text.begin(), text.end(), [](int depth, auto /*event*/, auto& /*value*/) {
    if (depth > 64) throw Document::other_error::create(0, "nested too deep", nullptr);
    return true;
  });
}

/// A refusal in the backend's wording, blanks and all: the app compares one such body with a fixed text.
inline Refusal Refuse(int status, const QString& message) {
  return {{status, "{ \"message\": " + BytesOf(message) + " }"}};
}

inline QString NewId() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace Kivos::Sandbox
