#include "services/analytics/analytics_labels.h"

#include "core/event_types.h"
#include "core/screen_names.h"

namespace Kivos::Services {
namespace {

constexpr std::pair<QStringView, const char*> kButtonNames[] = {
    {EventTypes::WelcomeLoginButtonClick, "login"},
    {EventTypes::WelcomeNextButtonClick, "create"},
    {EventTypes::SignUpNextButtonClick, "next"},
    {EventTypes::UserLoginRequest, "next"},
    {EventTypes::BaseLoginResendConfCode, "resend_code"},
    {EventTypes::SendConfirmationCode, "next"},
    {EventTypes::ConfirmationBackButtonClick, "back"},
    {EventTypes::BirthdayNextButtonClick, "next"},
    {EventTypes::GenderFemaleButtonClick, "female"},
    {EventTypes::GenderNonBinaryButtonClick, "non_binary"},
    {EventTypes::GenderMaleButtonClick, "male"},
    {EventTypes::SignUpBackButtonClick, "back"},
    {EventTypes::UserLoginForgottenPassword, "forgot_password"},
    {EventTypes::ForgotPasswordNext, "next"},
    {EventTypes::ForgotPasswordBackButton, "back"},
    {EventTypes::HomeLogOut, "logout"},
    {EventTypes::DiscordButtonClick, "discord"},
    {EventTypes::CameraSaveButtonClick, "camera_roll"},
    {EventTypes::ShopButtonClick, "shop"},
    {EventTypes::GifsButtonClick, "giphy"},
    {EventTypes::EditButtonClick, "edit"},
    {EventTypes::SaveAvatar, "save"},
    {EventTypes::AtelixSaveConfirm, "exit"},
    {EventTypes::AtelixReturnHomeWithoutSaving, "exit"},
    {EventTypes::AtelixUndoLastChange, "undo"},
    {EventTypes::BaseLoginEmailButtonClick, "set_input_mode_email"},
    {EventTypes::BaseLoginPhoneButtonClick, "set_input_mode_phone"},
};

}  // namespace

AnalyticsPageLabels::AnalyticsPageLabels()
    : Labels{
          {ScreenNames::WelcomeScreen, "homepage"},
          {ScreenNames::SignUpScreen, "create_account_email"},
          {ScreenNames::ConfirmationCodeScreen, "verification_code"},
          {ScreenNames::GenderScreen, "gender"},
          {ScreenNames::PreloadAssetsScreen, "avatar_loading"},
          {ScreenNames::AtelixRuzoduDcreen, "creator_edit"},
          {ScreenNames::BirthdayScreen, "birthday"},
          {ScreenNames::UserLoginScreen, "login"},
          {ScreenNames::ForgotPasswordScreen, "forgot_password"},
          {ScreenNames::HomeScreen, "lobby"},
          {ScreenNames::StoreScreen, "store"},
      } {}

AnalyticsButtonLabels::AnalyticsButtonLabels() {
  for (const auto& [event, name] : kButtonNames) Labels.try_emplace(event.toString(), event.toString(), name);
}

}  // namespace Kivos::Services
