#pragma once

#include "sandbox/database.h"
#include "sandbox/document.h"

namespace Kivos::Sandbox {

/// The backend's records of one kind, each visible only to the user who owns it. Asking for one that
/// is absent or another's throws `Refusal`.
class Records {
 public:
  /// `idKey` is the member that holds a record's id; `writable` are those that a client may set.
  Records(Database& database, const char* kind, const char* idKey, std::vector<const char*> writable)
      : database_(database), kind_(kind), idKey_(idKey), writable_(std::move(writable)) {}

  /// `assigned` holds the members that the backend sets; it may name the id.
  Document Create(const QString& owner, const Document& input, Document assigned = Document::object());
  Document Get(const QString& owner, const QString& id);
  /// Oldest first.
  Document List(const QString& owner);
  void Update(const QString& owner, const QString& id, const Document& input);
  void Delete(const QString& owner, const QString& id);

 private:
  void Merge(Document& record, const Document& input) const;

  Database& database_;
  const char* kind_;
  const char* idKey_;
  std::vector<const char*> writable_;
};

}  // namespace Kivos::Sandbox
