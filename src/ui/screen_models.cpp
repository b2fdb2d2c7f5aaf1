/*
 * Maps the name of a screen to a factory for its model. The table holds functions, not models, so
 * nothing is built until a screen asks, and two requests for the same name get separate models. A
 * screen that needs a model must have a row here, and its model must be constructible without
 * arguments.
 */
#include "ui/screen_models.h"

#include <map>

#include "core/screen_names.h"
#include "ui/account/birthday/birthday_screen.h"
#include "ui/account/confirmation/confirmation_code_model.h"
#include "ui/account/confirmation/confirmation_screen.h"
#include "ui/account/country/country_code_model.h"
#include "ui/account/login/login_models.h"
#include "ui/account/onboarding/gender_model.h"
#include "ui/account/onboarding/preload_assets_model.h"
#include "ui/account/password/create_password_model.h"
#include "ui/account/welcome/welcome_model.h"
#include "ui/editor/atelix_avatar_model.h"
#include "ui/framework/test_screen.h"
#include "ui/home/home_model.h"
#include "ui/store/celebration/asset_purchased_screen.h"
#include "ui/store/product/product_view_model.h"
#include "ui/store/store_model.h"

namespace Kivos::UI {
namespace {

// Gives each model a factory of the same signature, returning the base type, so that they all fit
// into one table as plain function pointers.
template <class Model>
std::unique_ptr<IModel> Make() {
  return std::make_unique<Model>();
}

}  // namespace

std::unique_ptr<IModel> GetModelForScreen(const QString& screenName) {
  // Built on the first call and kept for later ones. Names must be unique: of two rows with the
  // same key, the map keeps the first and silently drops the other.
  static const std::map<QString, std::unique_ptr<IModel> (*)()> kModels = {
      // Accounts and onboarding
      {ScreenNames::WelcomeScreen, Make<WelcomeModel>},
      {ScreenNames::SignUpScreen, Make<SignUpModel>},
      {ScreenNames::UserLoginScreen, Make<UserLoginModel>},
      {ScreenNames::ForgotPasswordScreen, Make<ForgotPasswordModel>},
      {ScreenNames::CountryCodeScreen, Make<CountryCodeModel>},
      {ScreenNames::ConfirmationCodeScreen, Make<ConfirmationCodeModel>},
      {ScreenNames::ConfirmationScreen, Make<ConfirmationModel>},
      {ScreenNames::CreatePasswordScreen, Make<CreatePasswordModel>},
      {ScreenNames::BirthdayScreen, Make<BirthdayModel>},
      {ScreenNames::GenderScreen, Make<GenderModel>},
      {ScreenNames::BodySelectionScreen, Make<BodySelectionModel>},
      {ScreenNames::PreloadAssetsScreen, Make<PreloadAssetsModel>},

      // The editor and home
      {ScreenNames::AtelixRuzoduDcreen, Make<AtelixAvatarModel>},
      {ScreenNames::HomeScreen, Make<HomeModel>},

      // The store
      {ScreenNames::StoreScreen, Make<StoreModel>},
      {ScreenNames::ProductViewScreen, Make<ProductViewModel>},
      {ScreenNames::AssetPurchasedScreen, Make<AssetPurchasedModel>},

      // Development
      {"TestScreen", Make<TestModel>},
  };
  // The name must match exactly, including case: "TestScreen" yields a `TestModel`, "testscreen"
  // null. Callers own the result and must be ready for null, which is the answer for a name
  // without a row.
  const auto row = kModels.find(screenName);
  return row == kModels.end() ? nullptr : row->second();
}

}  // namespace Kivos::UI
