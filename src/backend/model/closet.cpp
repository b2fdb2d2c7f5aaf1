#include "backend/model/closet.h"

namespace Kivos::Services::Model {

QString ClosetUpdate::ToJson() const {
  return Json::ToPropertyJson(*this, Json::Layout::Indented);
}

QString ClosetUpdate::ToString() const {
  return "class ClosetUpdate {\n  " + Json::TextOf(*this) + "\n}\n";
}

}  // namespace Kivos::Services::Model
