#pragma once

#include "platform/http/http_client.h"
#include "services/identity/exception.h"

namespace Kivos::Services::Identity {

/// The wire client of the identity provider, Amazon Cognito user pools. It keeps no tokens, logs
/// nothing and never retries; `Auth` is the way to use it.
///
/// An operation fails with `Exception` when the provider refuses, with `ServiceFailureException` when an answer other
/// than a 200 carries no refusal, with `Platform::HttpError` when no answer arrives (`Platform::HttpRefusedError` when
/// none was sent), and with `Json::JsonError` when a 200 cannot be read. `Platform::OutcomeOf` reads each.
class CognitoIDP : public QObject {
 public:
  /// The values of the header "X-Amz-Target".
  struct AmzTarget {
    static constexpr auto ChangePassword = "AWSCognitoIdentityProviderService.ChangePassword";
    static constexpr auto ConfirmForgotPassword = "AWSCognitoIdentityProviderService.ConfirmForgotPassword";
    static constexpr auto ConfirmSignUp = "AWSCognitoIdentityProviderService.ConfirmSignUp";
    static constexpr auto DeleteUser = "AWSCognitoIdentityProviderService.DeleteUser";
    static constexpr auto DeleteUserAttributes = "AWSCognitoIdentityProviderService.DeleteUserAttributes";
    static constexpr auto ForgotPassword = "AWSCognitoIdentityProviderService.ForgotPassword";
    static constexpr auto GetUser = "AWSCognitoIdentityProviderService.GetUser";
    static constexpr auto GlobalSignOut = "AWSCognitoIdentityProviderService.GlobalSignOut";
    static constexpr auto ListDevices = "AWSCognitoIdentityProviderService.ListDevices";
    static constexpr auto InitiateAuth = "AWSCognitoIdentityProviderService.InitiateAuth";
    static constexpr auto ResendConfirmationCode = "AWSCognitoIdentityProviderService.ResendConfirmationCode";
    static constexpr auto RespondToAuthChallenge = "AWSCognitoIdentityProviderService.RespondToAuthChallenge";
    static constexpr auto SignUp = "AWSCognitoIdentityProviderService.SignUp";
    static constexpr auto UpdateUserAttributes = "AWSCognitoIdentityProviderService.UpdateUserAttributes";
  };

  /// Talks to the setting `IdentityEndpoint`, or without one to the provider's endpoint for `region`.
  explicit CognitoIDP(const QString& region);

  Task<> ChangePassword(const ChangePasswordRequest& request);
  Task<> ConfirmForgotPassword(const ConfirmForgotPasswordRequest& request);
  Task<> ConfirmSignUp(const ConfirmSignUpRequest& request);
  Task<> DeleteUser(const DeleteUserRequest& request);
  Task<> DeleteUserAttributes(const DeleteUserAttributesRequest& request);
  Task<ForgotPasswordResponse> ForgotPassword(const ForgotPasswordRequest& request);
  Task<GetUserResponse> GetUser(const GetUserRequest& request);
  Task<> GlobalSignOut(const GlobalSignOutRequest& request);
  Task<InitiateAuthResponse> InitiateAuth(const InitiateAuthRequest& request);
  Task<ResendConfirmationCodeResponse> ResendConfirmationCode(const ResendConfirmationCodeRequest& request);
  Task<InitiateAuthResponse> RespondToAuthChallenge(const RespondToAuthChallengeRequest& request);
  Task<SignUpResponse> SignUp(const SignUpRequest& request);
  Task<UpdateUserAttributesResponse> UpdateUserAttributes(const UpdateUserAttributesRequest& request);

 private:
  /// A `Response` of `void` reads the answer as an `EmptyResponse` and drops it.
  template <class Response, class Request>
  Task<Response> SendRequest(const char* target, Request request);

  Platform::HttpClient client_;
  const QUrl endpoint_;
};

}  // namespace Kivos::Services::Identity
