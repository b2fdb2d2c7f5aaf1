/*
 * Reads the country list from a text resource, and goes back to the sign-up screen on a bus event.
 */
#include "ui/account/country/country_code_model.h"

#include "core/app_context.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "ui/account/common/account_flow.h"

namespace Kivos::UI {

const std::vector<CountryCodeInfo>& CountryCodeModel::CountryCodes() {
  // A local static is set up once and lives until the program ends, so the returned reference
  // stays valid.
  static const auto kCountries = Json::FromFieldJson<CountryCodeArray>(Platform::LoadTextResource("CountryCodes"));
  return kCountries.CodeInfos;
}

void CountryCodeModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::CountryCodeBackButtonClick, this, &CountryCodeModel::OnBackButtonClick);
}

void CountryCodeModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

Task<> CountryCodeModel::OnBackButtonClick() {
  return GoTo(ScreenNames::SignUpScreen, TransitionType::SlideRight);
}

}  // namespace Kivos::UI
