/*
 * Holds the keys that `IScreenNavigator::TransitionTo` takes. They are `QString` objects because
 * that method takes one by value, and copying them only shares their text.
 */
#pragma once

#include <QString>

/// The keys of the screens, each the name of its class.
namespace Kivos::ScreenNames {

inline const QString WelcomeScreen = "WelcomeScreen";
inline const QString SignUpScreen = "SignUpScreen";
inline const QString CountryCodeScreen = "CountryCodeScreen";
// Not the same key as `ConfirmationScreen` below.
inline const QString ConfirmationCodeScreen = "ConfirmationCodeScreen";
inline const QString CreatePasswordScreen = "CreatePasswordScreen";
inline const QString ResetPasswordScreen = "ResetPasswordScreen";
inline const QString FinishedScreen = "FinishedScreen";
inline const QString BodySelectionScreen = "BodySelectionScreen";
inline const QString GenderScreen = "GenderScreen";
inline const QString PreloadAssetsScreen = "PreloadAssetsScreen";
// The key is compared as text, so this spelling has to stay the same wherever the screen is named.
inline const QString AtelixRuzoduDcreen = "AtelixRuzoduDcreen";  // The avatar editor.
inline const QString BirthdayScreen = "BirthdayScreen";
inline const QString ConfirmationScreen = "ConfirmationScreen";
inline const QString UserLoginScreen = "UserLoginScreen";
inline const QString ForgotPasswordScreen = "ForgotPasswordScreen";
inline const QString HomeScreen = "HomeScreen";
inline const QString StoreScreen = "StoreScreen";
inline const QString ProductViewScreen = "ProductViewScreen";
inline const QString AssetPurchasedScreen = "AssetPurchasedScreen";

}  // namespace Kivos::ScreenNames
