#pragma once

#include <QString>
#include <vector>

#include "platform/json/fields.h"

namespace Kivos::UI {

/// One country of the list, and the payload of `CountryCodeSelected`.
struct CountryCodeInfo {
  QString Country = "United States";
  /// The dialling code without its plus sign. It may hold a dash, as "1-264" does.
  QString CountryCode = "1";
  /// The two ISO 3166 codes.
  QString ISOCode = "US / USA";

  QString GetShortIsoCode() const { return ISOCode.left(2); }
  QString GetLongIsoCode() const { return ISOCode.mid(5, 3); }

  QString ToJson() const;
  static CountryCodeInfo FromJson(const QString& json);

  KIVOS_FIELDS(Country, CountryCode, ISOCode)
};

/// The text resource "CountryCodes".
struct CountryCodeArray {
  std::vector<CountryCodeInfo> CodeInfos;

  KIVOS_FIELDS(CodeInfos)
};

}  // namespace Kivos::UI
