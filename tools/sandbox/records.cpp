/*
 * Stores JSON records as rows of the `documents` table, looked up by kind and id, with the owner
 * in a column of its own. `Update` and `Delete` call `Get` first, since their own SQL does not
 * test the owner. What a client sends reaches a record through `Merge`, which takes over the
 * writable members and nothing else.
 */
#include "sandbox/records.h"

#include <QDateTime>

namespace Kivos::Sandbox {

Document Records::Create(const QString& owner, const Document& input, Document assigned) {
  Document record = {{idKey_, NewId()}, {"created", QDateTime::currentSecsSinceEpoch()}};
  // Later steps win: `assigned` may replace the new id, and a writable member of `input` may
  // replace what `assigned` set.
  record.update(assigned);
  Merge(record, input);
  // The id column is filled from the finished record for that reason. An empty owner becomes NULL,
  // which the `owner = ?` in `List` never matches.
  database_.Execute("INSERT INTO documents VALUES (?, ?, NULLIF(?, ''), ?)",
                    {kind_, TextOf(record, idKey_), owner, BytesOf(record)});
  return record;
}

Document Records::Get(const QString& owner, const QString& id) {
  const auto rows = database_.Rows("SELECT owner, json FROM documents WHERE kind = ? AND id = ?", {kind_, id});
  if (rows.empty()) throw Refuse(404, QString("Error: %1 not found").arg(kind_));
  if (rows[0][0] != owner) throw Refuse(403, "Forbidden");
  return ParseDocument(rows[0][1].toByteArray());
}

Document Records::List(const QString& owner) {
  Document list = Document::array();
  for (const auto& row :
       database_.Rows("SELECT json FROM documents WHERE kind = ? AND owner = ? ORDER BY rowid", {kind_, owner})) {
    list.push_back(ParseDocument(row[0].toByteArray()));
  }
  return list;
}

void Records::Update(const QString& owner, const QString& id, const Document& input) {
  Document record = Get(owner, id);
  Merge(record, input);
  database_.Execute("UPDATE documents SET json = ? WHERE kind = ? AND id = ?", {BytesOf(record), kind_, id});
}

void Records::Delete(const QString& owner, const QString& id) {
  Get(owner, id);
  database_.Execute("DELETE FROM documents WHERE kind = ? AND id = ?", {kind_, id});
}

void Records::Merge(Document& record, const Document& input) const {
  // A writable member that `input` lacks keeps its old value, so an update may be partial.
  for (const char* key : writable_) {
    if (input.contains(key)) record[key] = TextOf(input, key);
  }
  record["lastModified"] = QDateTime::currentSecsSinceEpoch();
}

}  // namespace Kivos::Sandbox
