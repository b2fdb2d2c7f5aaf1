/*
 * Converts a country to and from JSON text through the field list that KIVOS_FIELDS declares.
 */
#include "ui/account/country/country_code_info.h"

#include "platform/json/json.h"

namespace Kivos::UI {

QString CountryCodeInfo::ToJson() const {
  return Json::ToFieldJson(*this);
}

CountryCodeInfo CountryCodeInfo::FromJson(const QString& json) {
  return Json::FromFieldJson<CountryCodeInfo>(json);
}

}  // namespace Kivos::UI
