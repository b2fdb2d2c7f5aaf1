#pragma once

#include <QAnyStringView>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/error.h"

namespace Kivos::Json {

/// Text that is not JSON, or JSON that does not fit the type that it is read into. The message says
/// where, and never quotes the input, which may hold a secret.
class JsonError : public Error {
 public:
  using Error::Error;
};

enum class Layout : std::uint8_t { Compact, Indented };

/// One node of a JSON document. Members keep their order and numbers keep their digits, because both
/// show on the wire. Most code wants the typed functions of "platform/json/json.h" instead.
struct Value {
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

  /// Throws `JsonError`. Accepts a byte-order mark; refuses nesting deeper than 64 levels.
  static Value Parse(QAnyStringView text);

  /// The text of this node, or a `JsonError` when the node is of another kind.
  const QString& TextOf(Kind expected) const;
  void Expect(Kind expected) const;
  /// The last member of this name, or null.
  const Value* Find(QAnyStringView key) const;
  void AddMember(QString key, Value value);
  /// `Indented` puts each member and element on its own line, two spaces a level.
  QString Dump(Layout layout = Layout::Compact) const;

  Kind Type = Kind::Null;
  QString Text;              ///< A string's content, a number's digits, "true" or "false".
  QString Key;               ///< This node's name when it is a member of an object.
  std::vector<Value> Items;  ///< An array's elements or an object's members.
};

/// `text` as a JSON string, quotes included.
QString Quote(const QString& text);

}  // namespace Kivos::Json
