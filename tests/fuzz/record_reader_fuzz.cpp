/*
 * Reads the same bytes as each of four record types, and aborts when a record changes on its way
 * through text.
 */
#include <cstdlib>

#include "backend/model/asset.h"
#include "backend/model/store.h"
#include "models/asset_index.h"

namespace {

using namespace Kivos;

/// Whatever can be read must survive being written and read again.
template <class Record>
void ReadBack(const QByteArray& text) {
  Record record;
  try {
    record = Json::FromPropertyJson<Record>(text);
  } catch (const Json::JsonError&) {
    return;
  }
  // This second read stands outside the try on purpose: a JsonError about text that we wrote
  // ourselves escapes and counts as a crash.
  const auto again = Json::FromPropertyJson<Record>(Json::ToPropertyJson(record, Json::Layout::Indented));
  if (again != record) std::abort();
  // Only records that carry a type name are also held to equal hashes and a text form.
  if constexpr (requires { Record::kTypeName; }) {
    if (again.GetHashCode() != record.GetHashCode() || record.ToString().isEmpty()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  ReadBack<Services::Model::Asset>(text);
  ReadBack<Services::Model::StoreResponse>(text);
  ReadBack<Models::IndexAsset>(text);
  ReadBack<Decimal>(text);
  return 0;
}
