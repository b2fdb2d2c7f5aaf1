#pragma once

#include "platform/task.h"
#include "ui/account/country/country_code_info.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Holds the list of countries.
class CountryCodeModel : public IModel {
 public:
  /// In the order of the rows. Read on first use.
  static const std::vector<CountryCodeInfo>& CountryCodes();

  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> OnBackButtonClick();
};

}  // namespace Kivos::UI
