#include "ui/screen_models.h"

#include <map>

#include "core/screen_names.h"
#include "ui/account/welcome/welcome_model.h"
#include "ui/framework/test_screen.h"

namespace Kivos::UI {
namespace {

template <class Model>
std::unique_ptr<IModel> Make() {
  return std::make_unique<Model>();
}

}  // namespace

std::unique_ptr<IModel> CreateModelForScreen(const QString& screenName) {
  static const std::map<QString, std::unique_ptr<IModel> (*)()> kModels = {
      // Accounts and onboarding
      {ScreenNames::WelcomeScreen, Make<WelcomeModel>},

      // The editor and home

      // The store

      // Development
      {"TestScreen", Make<TestModel>},
  };
  const auto row = kModels.find(screenName);
  return row == kModels.end() ? nullptr : row->second();
}

}  // namespace Kivos::UI
