/*
 * Gives the bus its event names as views of string literals, which live as long as the program, so
 * a name can be passed and looked up without building a `QString`. The bus matches the text and
 * not the constant, so two constants with one value would mean one event. It also keeps a table
 * for each kind of payload, so whoever fires and whoever listens must both keep to the payload in
 * the remark; a mismatch compiles but is not delivered.
 */
#pragma once

#include <QStringView>

/// The names of the events on the bus. A remark gives the payload, where there is one.
/// A few values differ from their constants; analytics and hosts know them by value.
namespace Kivos::EventTypes {

// The application
inline constexpr QStringView ApplicationStart = u"ApplicationStart";
// A listener without parameters would be filed among the plain events and would not hear this one
// when it is fired with its string.
inline constexpr QStringView ApplicationFocus = u"ApplicationFocus";  // string
inline constexpr QStringView ScreenView = u"ScreenView";              // string
// Plain events are the ones that `LastEventFired` records: firing this and then `ScreenView` with
// its string leaves "ButtonClick" as the last event.
inline constexpr QStringView ButtonClick = u"ButtonClick";
inline constexpr QStringView AnalyticsTimerEvent = u"AnalyticsTimerEvent";
inline constexpr QStringView UpdateModel = u"UpdateModel";
inline constexpr QStringView UpdateView = u"UpdateView";

// The avatar
inline constexpr QStringView SaveAvatar = u"SaveAvatar";
inline constexpr QStringView SaveAvatarComplete = u"SaveAvatarComplete";
// The value begins with a small letter and the lookup minds case, so the constant's own spelling
// would not reach `ObjectTransformer::Reset`.
inline constexpr QStringView ResetUMAActorRotation = u"resetUMAActorRotation";
inline constexpr QStringView LoadAvatar = u"LoadAvatar";  // string
inline constexpr QStringView CharacterBuildComplete = u"CharacterBuildComplete";
inline constexpr QStringView SyncAvatarCloudDefinition = u"SyncAvatarCloudDefinition";  // string

// Welcome
inline constexpr QStringView WelcomeNextButtonClick = u"WelcomeNextButton";
// The values of this button and its two neighbours lack the constant's `Click`. Whatever matches
// by text must look for "WelcomeLoginButton".
inline constexpr QStringView WelcomeLoginButtonClick = u"WelcomeLoginButton";
inline constexpr QStringView WelcomeSkipButtonClick = u"WelcomeSkipButton";
inline constexpr QStringView WelcomeCheckInternet = u"WelcomeCheckInternet";
// The bus has no table for `bool` or `int`; either one becomes a float when it is passed to
// `Fire`.
inline constexpr QStringView WelcomeCheckInternetResponse = u"WelcomeCheckInternetResponse";  // float

// Sign-up and sign-in
inline constexpr QStringView BaseLoginResendConfCode = u"BaseLoginResendConfCode";
inline constexpr QStringView BaseLoginResendConfCodeResponse = u"BaseLoginResendConfCodeResponse";  // string
inline constexpr QStringView BaseLoginSetInputMode = u"BaseLoginSetInputMode";                      // float
inline constexpr QStringView BaseLoginPhoneButtonClick = u"BaseLoginPhoneButtonClick";
inline constexpr QStringView BaseLoginEmailButtonClick = u"BaseLoginEmailButtonClick";
// The value lacks `Click`, as does the next one. This event has a string and the next has none, so
// a method that takes a string can hear only this one.
inline constexpr QStringView SignUpBackButtonClick = u"SignUpBackButton";  // string
inline constexpr QStringView SignUpNextButtonClick = u"SignUpNextButton";
inline constexpr QStringView SignUpUsernameUpdate = u"SignUpUsernameUpdate";    // string
// If nobody has subscribed, the bus's warning holds the event's name but not this string.
inline constexpr QStringView SignUpPasswordUpdate = u"SignUpPasswordUpdate";    // string
// An event carries a single payload, so the code and the message below are separate events. A
// listener that needs both must keep one until the other comes.
inline constexpr QStringView SignUpResponseCode = u"SignUpResponseCode";        // float
inline constexpr QStringView SignUpResponseMessage = u"SignUpResponseMessage";  // string
inline constexpr QStringView UserLoginRequest = u"UserLoginRequest";
inline constexpr QStringView UserLoginResponse = u"UserLoginResponse";              // string
inline constexpr QStringView BaseLoginFromScreenName = u"BaseLoginFromScreenName";  // string
inline constexpr QStringView UserLoginEnabled = u"UserLoginEnabled";
inline constexpr QStringView UserLoginForgottenPassword = u"UserLoginForgottenPassword";  // float

// Confirmation code and new password
inline constexpr QStringView SendConfirmationCode = u"SendConfirmationCode";          // string
inline constexpr QStringView ConfirmationCodeResponse = u"ConfirmationCodeResponse";  // string
inline constexpr QStringView ResendConfirmationCode = u"ResendConfirmationCode";
// Has no payload, unlike `ConfirmationCodeResponse` and `BaseLoginResendConfCodeResponse`, so its
// listener must take no parameter.
inline constexpr QStringView ResendConfirmationCodeResponse = u"ResendConfirmationCodeResponse";
inline constexpr QStringView ConfirmationLoginRequest = u"ConfirmationLoginRequest";
inline constexpr QStringView ConfirmationLoginResponse = u"ConfirmationLoginResponse";  // string
inline constexpr QStringView ConfirmationSetPrevScreen = u"ConfirmationSetPrevScreen";  // string
inline constexpr QStringView ConfirmationShowError = u"ConfirmationShowError";          // string
inline constexpr QStringView CreatePasswordRequest = u"CreatePasswordRequest";          // string
inline constexpr QStringView CreatePasswordResponse = u"CreatePasswordResponse";        // string
// The value is quite unlike the constant: the bus's warnings show this event as
// "CreatePasswordShowError", and a new constant with that text would share its listeners.
inline constexpr QStringView PasswordRestorationComplete = u"CreatePasswordShowError";  // string
inline constexpr QStringView CreatePasswordDetectScreenMode = u"CreatePasswordDetectScreenMode";
inline constexpr QStringView CreatePasswordSetupScreen = u"CreatePasswordSetupScreen";  // float

// Body type and preload
inline constexpr QStringView GenderFemaleButtonClick = u"GenderFemaleButton";
// The values of the three gender buttons lack `Click` as well.
inline constexpr QStringView GenderMaleButtonClick = u"GenderMaleButton";
inline constexpr QStringView GenderNonBinaryButtonClick = u"GenderNonBinaryButton";
inline constexpr QStringView AssetScreenLoadingComplete = u"AssetScreenLoadingComplete";
// No figure comes with this event, despite its name; a listener has to get the percentage
// elsewhere.
inline constexpr QStringView AssetScreenLoadingPercent = u"AssetScreenLoadingPercent";
inline constexpr QStringView GenderSelectedDone = u"GenderSelectedDone";
// Separate from `AssetScreenLoadingComplete`: a listener to one does not hear the other.
inline constexpr QStringView AssetScreenLoadingDone = u"AssetScreenLoadingDone";

// The editor
inline constexpr QStringView AtelixShowSaveSuccess = u"AtelixShowSaveSuccess";
inline constexpr QStringView AtelixBackUpYourKivo = u"AtelixBackUpYourKivo";
inline constexpr QStringView AtelixSaveConfirm = u"AtelixSaveConfirm";
inline constexpr QStringView AtelixReturnHomeWithoutSaving = u"AtelixReturnHomeWithoutSaving";
inline constexpr QStringView AtelixUndoLastChange = u"AtelixUndoLastChange";
inline constexpr QStringView AtelixSelectedButtonChange = u"AtelixSelectedButtonChange";  // string
inline constexpr QStringView AtelixHomeButtonClick = u"AtelixHomeButtonClick";
inline constexpr QStringView AtelixAssetButtonClick = u"AtelixAssetButtonClick";                // string
// One method that takes a string could subscribe to the asset, category and subcategory clicks
// alike, but could not tell them apart: the bus passes on only the payload, and `LastEventFired`
// ignores events that have one.
inline constexpr QStringView AtelixCategoryButtonClick = u"AtelixCategoryButtonClick";          // string
inline constexpr QStringView AtelixSubCategoryButtonClick = u"AtelixSubCategoryButtonClick";    // string
inline constexpr QStringView AtelixAvatarNewAssetPurchased = u"AtelixAvatarNewAssetPurchased";  // string
// `ObjectTransformer` listens to this. A payload of 90 turns its object by 45 degrees.
inline constexpr QStringView DragDeltaChangedEvent = u"DragDeltaChangedEvent";                  // float

// Birthday, sign-up confirmation, country code and forgotten password
inline constexpr QStringView BirthdayDateChanged = u"BirthdayDateChanged";
inline constexpr QStringView BirthdayNextButtonClick = u"BirthdayNextButtonClick";  // string
inline constexpr QStringView BirthdayBackButtonClick = u"BirthdayBackButtonClick";
inline constexpr QStringView BirthdayShowError = u"BirthdayShowError";  // string
inline constexpr QStringView ConfirmationNextButtonClick = u"ConfirmationNextButtonClick";
inline constexpr QStringView ConfirmationBackButtonClick = u"ConfirmationBackButtonClick";
inline constexpr QStringView ConfirmationEnabled = u"ConfirmationEnabled";
inline constexpr QStringView CountryCodeBackButtonClick = u"CountryCodeBackButtonClick";
inline constexpr QStringView CountryCodeSelected = u"CountryCodeSelected";  // string
inline constexpr QStringView ForgotPasswordNext = u"ForgotPasswordNext";
// Here it is the constant that lacks `Click`, while the value has it.
inline constexpr QStringView ForgotPasswordBackButton = u"ForgotPasswordBackButtonClick";
inline constexpr QStringView ForgotPasswordSendCodeResponse = u"ForgotPasswordSendCodeResponse";  // string

// Home
inline constexpr QStringView ShopButtonClick = u"ShopButtonClick";
inline constexpr QStringView GifsButtonClick = u"GifsButtonClick";
inline constexpr QStringView EditButtonClick = u"EditButtonClick";
inline constexpr QStringView DiscordButtonClick = u"DiscordButtonClick";
inline constexpr QStringView CameraSaveButtonClick = u"CameraSaveButtonClick";
inline constexpr QStringView HomeSavePermissionDenied = u"HomeSavePermissionDenied";
inline constexpr QStringView HomeOpenSettings = u"HomeOpenSettings";
inline constexpr QStringView HomeLogOut = u"HomeLogOut";

// The store
inline constexpr QStringView StoreFetchItems = u"StoreFetchItems";
// A float holds every whole number up to 16,777,216; an amount of 16,777,217 would arrive as
// 16,777,216.
inline constexpr QStringView StoreSetWalletAmountValue = u"StoreSetWalletAmountValue";  // float
// The list holds shared pointers, so a listener that keeps an element shares that product with the
// others. The bus does not look inside, and passes on an empty list like any other.
inline constexpr QStringView StoreItemsReceived = u"StoreItemsReceived";                // list of StoreProduct
inline constexpr QStringView StoreSetPriceList = u"StoreSetPriceList";                  // list of CoinProduct
inline constexpr QStringView StoreSetAnimationType = u"StoreSetAnimationType";          // float
inline constexpr QStringView StoreSetPreviousScreen = u"StoreSetPreviousScreen";        // string
// The payload is a shared pointer that the bus passes on without a check for null.
inline constexpr QStringView StoreUpdateThumbnail = u"StoreUpdateThumbnail";            // StoreProduct
inline constexpr QStringView StoreUnloadProducts = u"StoreUnloadProducts";
inline constexpr QStringView ProductViewSetWalletAmountValue = u"ProductViewSetWalletAmountValue";  // float
// `Fire` returns nothing, so an answer has to come as another event. Listeners run at once, so
// that answer can arrive before this `Fire` returns, and the asker must have subscribed to it
// beforehand.
inline constexpr QStringView ProductViewGetSelectedItem = u"ProductViewGetSelectedItem";
inline constexpr QStringView ProductViewUpdateSelectedItemInfo = u"ProductViewUpdateSelectedItemInfo";  // StoreProduct
// Carries a string, where `StoreSetPriceList` carries a list of `CoinProduct`, so one listener
// method cannot serve both.
inline constexpr QStringView ProductViewSetPriceList = u"ProductViewSetPriceList";                      // string
inline constexpr QStringView ProductViewDownloadAssetAndEquip = u"ProductViewDownloadAssetAndEquip";    // string
inline constexpr QStringView ProductViewAssetSoldOut = u"ProductViewAssetSoldOut";
inline constexpr QStringView AssetPurchasedContinue = u"AssetPurchasedContinue";
inline constexpr QStringView AssetPurchasedSetItem = u"AssetPurchasedSetItem";  // string
// Needs a listener that takes a string, while `AssetPurchasedContinue` needs one without
// parameters.
inline constexpr QStringView AssetPurchasedCancel = u"AssetPurchasedCancel";    // string

}  // namespace Kivos::EventTypes
