/*
 * Turns JSON text into a tree of `Value` nodes and back. Parsing feeds the library's events to a
 * builder that keeps unfinished containers on a stack and holds a member's name until its value
 * arrives; a container joins its parent when it closes. Writing walks the tree recursively and
 * copies number text as stored. Malformed text leaves as an exception, so no half-built tree is
 * returned.
 */
#include "platform/json/value.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace Kivos::Json {
namespace {

using Kind = Value::Kind;
using Library = nlohmann::ordered_json;

// Records are read recursively, so the depth of the input must not decide the depth of the stack.
constexpr std::size_t kMaxDepth = 64;

// The names stand in the order of `Kind`, whose number is the index, so the two must change
// together.
const char* NameOf(Kind kind) {
  constexpr std::array kNames{"null", "a boolean", "a number", "a string", "an array", "an object"};
  return kNames.at(static_cast<std::size_t>(kind));
}

/// Builds the tree from the parser's events, the only place where a number's digits can be seen.
class TreeBuilder final : public nlohmann::json_sax<Library> {
 public:
  Value TakeRoot() { return std::move(root_); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add({Kind::Bool, value ? "true" : "false"}); }
  bool number_integer(number_integer_t value) override { return Add({Kind::Number, QString::number(value)}); }
  bool number_unsigned(number_unsigned_t value) override { return Add({Kind::Number, QString::number(value)}); }
  bool number_float(number_float_t /*value*/, const string_t& digits) override {
    // The parser hands the digits over with the C locale's decimal separator in place of the point.
    return Add({Kind::Number, QString::fromStdString(digits).replace(',', '.')});
  }
  bool string(string_t& value) override { return Add({Kind::String, QString::fromStdString(value)}); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool key(string_t& value) override {
    key_ = QString::fromStdString(value);
    return true;
  }
  bool start_object(std::size_t /*size*/) override { return Open(Kind::Object); }
  bool start_array(std::size_t /*size*/) override { return Open(Kind::Array); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // Throwing ends the parse at once, so `Parse` need not look at the parser's result. The token
  // and the library's message are left out because they can quote the input.
  bool parse_error(std::size_t position, const std::string& /*token*/, const Library::exception& /*error*/) override {
    throw JsonError(QString("Invalid JSON at byte %1.").arg(position));
  }

 private:
  bool Add(Value value) {
    value.Key = std::exchange(key_, {});
    if (open_.empty()) {
      root_ = std::move(value);
    } else {
      open_.back().Items.push_back(std::move(value));
    }
    return true;
  }

  bool Open(Kind kind) {
    // The stack holds the containers still open, so the 64th level opens and the 65th throws.
    if (open_.size() == kMaxDepth) {
      throw JsonError(QString("JSON is nested deeper than %1 levels.").arg(kMaxDepth));
    }
    open_.push_back({.Type = kind, .Key = std::exchange(key_, {})});
    return true;
  }

  bool Close() {
    Value value = std::move(open_.back());
    open_.pop_back();
    // `Add` takes the name from `key_`, so it goes back there first. In {"a":[1]}, `Open` moves
    // "a" into the array's node, 1 is added without a name, and this line restores "a" for the
    // array.
    key_ = value.Key;
    return Add(std::move(value));
  }

  Value root_;
  std::vector<Value> open_;
  QString key_;
};

void Append(QString& out, const Value& value, Layout layout, qsizetype depth) {
  if (value.Type != Kind::Array && value.Type != Kind::Object) {
    out += value.Type == Kind::Null ? "null" : value.Type == Kind::String ? Quote(value.Text) : value.Text;
    return;
  }
  const bool isObject = value.Type == Kind::Object;
  const bool indented = layout == Layout::Indented;
  out += isObject ? '{' : '[';
  for (const Value& item : value.Items) {
    if (&item != value.Items.data()) out += ',';
    if (indented) out += '\n' + QString(2 * (depth + 1), ' ');
    if (isObject) out += Quote(item.Key) + (indented ? ": " : ":");
    Append(out, item, layout, depth + 1);
  }
  // An empty container stays "{}" or "[]" in both layouts.
  if (indented && !value.Items.empty()) out += '\n' + QString(2 * depth, ' ');
  out += isObject ? '}' : ']';
}

}  // namespace

Value Value::Parse(QAnyStringView text) {
  // UTF-8 input is borrowed, not copied, which holds because parsing ends before this function
  // returns. The array is const so that `begin()` does not detach and copy it.
  const QByteArray utf8 = text.visit([]<class View>(View view) {
    if constexpr (std::is_same_v<View, QUtf8StringView>) {
      return QByteArray::fromRawData(view.data(), view.size());
    } else {
      return view.toString().toUtf8();
    }
  });
  TreeBuilder builder;
  Library::sax_parse(utf8.begin(), utf8.end(), &builder);
  return builder.TakeRoot();
}

void Value::Expect(Kind expected) const {
  if (Type != expected) {
    throw JsonError(QString("Expected %1 but found %2.").arg(NameOf(expected), NameOf(Type)));
  }
}

const QString& Value::TextOf(Kind expected) const {
  Expect(expected);
  return Text;
}

const Value* Value::Find(QAnyStringView key) const {
  // Searches from the end, so {"a":1,"a":2} yields 2. The pointer goes into `Items`, and a later
  // `AddMember` can invalidate it.
  const auto found = std::find_if(Items.rbegin(), Items.rend(), [&](const Value& item) { return item.Key == key; });
  return found == Items.rend() ? nullptr : &*found;
}

void Value::AddMember(QString key, Value value) {
  value.Key = std::move(key);
  Items.push_back(std::move(value));
}

QString Value::Dump(Layout layout) const {
  QString out;
  Append(out, *this, layout, 0);
  return out;
}

QString Quote(const QString& text) {
  // Characters beyond ASCII stay unescaped, and invalid UTF-8 becomes the replacement character
  // instead of raising an exception.
  return QString::fromStdString(Library(text.toStdString()).dump(-1, ' ', false, Library::error_handler_t::replace));
}

}  // namespace Kivos::Json
