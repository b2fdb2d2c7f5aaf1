/*
 * Builds one row per country and returns to the form that opened the list. A tapped row fires its
 * country as JSON; this screen hears that and goes back, while the login forms hear it and take
 * the country. BaseLoginFromScreenName has to arrive before a choice, since it names the screen to
 * return to.
 */
#include "ui/account/country/country_code_screen.h"

#include "core/app_context.h"
#include "engine/canvas/template.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/country/country_code_model.h"

namespace Kivos::UI {

void CountryCodeEntry::Awake() {
  Require({{line_, "_line not set!"},
           {button_, "_button Button component not found!"},
           {country_, "_country not set!"},
           {code_, "_code not set!"}});
  // The country is read at the tap, so the handler can be bound before SetCountryCodeInfo fills
  // the row.
  button_.OnClick(this,
                  [this] { Context().EventBus().Fire(EventTypes::CountryCodeSelected, countryCodeInfo_.ToJson()); });
}

void CountryCodeEntry::SetCountryCodeInfo(const UI::CountryCodeInfo& info) {
  countryCodeInfo_ = info;
  country_.SetText(info.Country);
  code_.SetText(info.CountryCode);
}

void CountryCodeEntry::SetColor(const QColor& color) {
  country_.SetColor(color);
  code_.SetColor(color);
}

void CountryCodeScreen::Awake() {
  Require({{backButton_, "_backButton is not set!"}, {content_, "_content is not set!"}, {item_, "_item is not set!"}});
}

void CountryCodeScreen::Start() {
  // At the first visit rather than on waking: most starts of the app never need these 250 rows.
  for (const CountryCodeInfo& info : CountryCodeModel::CountryCodes()) {
    Engine::Instantiate<CountryCodeEntry>(item_, content_)->SetCountryCodeInfo(info);
  }
  backButton_.OnClick(this, [this] { Forget(GoTo(returnScreen_, TransitionType::None)); });
  Context().EventBus().Subscribe(EventTypes::BaseLoginFromScreenName, this, &CountryCodeScreen::SetReturnScreen);
  Context().EventBus().Subscribe(EventTypes::CountryCodeSelected, this, &CountryCodeScreen::CodeSelected);
}

// The JSON is for the other subscribers. Here the event just means that a choice was made.
Task<> CountryCodeScreen::CodeSelected(QString /*json*/) {
  if (returnScreen_.isEmpty()) throw Error("country code screen doesn't know which screen to return");
  co_await GoTo(returnScreen_, TransitionType::None);
}

}  // namespace Kivos::UI
