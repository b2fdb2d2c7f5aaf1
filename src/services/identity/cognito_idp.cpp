/*
 * Carries the provider's operations over HTTP. Each is a POST to the same endpoint, told apart by
 * the "X-Amz-Target" header. The named methods pair a target with its record types, and
 * `SendRequest` does the rest: it writes the JSON, waits, turns any status but 200 into an
 * exception and reads the answer.
 */
#include "services/identity/cognito_idp.h"

#include "platform/json/json.h"
#include "platform/settings.h"

namespace Kivos::Services::Identity {

// The region serves just the default address; when the setting is given, it has no effect.
CognitoIDP::CognitoIDP(const QString& region)
    : endpoint_(
          Platform::Settings::Text("IdentityEndpoint", QString("https://cognito-idp.%1.amazonaws.com/").arg(region))) {}

// The request comes by value so that the coroutine owns it, because callers such as `Auth` pass
// temporaries. As the template is defined in this file and not in the header, the method of a new
// operation belongs here too.
template <class Response, class Request>
Task<Response> CognitoIDP::SendRequest(const char* target, Request request) {
  const Platform::HttpResponse response = co_await client_.SendAsync({
      .Method = "POST",
      .Url = endpoint_,
      .Headers = {{"X-Amz-Target", target}, {"Content-Type", "application/x-amz-json-1.1"}},
      .Body = Json::ToPropertyJson(request).toUtf8(),
  });
  // Checked before the body is read as a `Response`, since an error body has another shape. Even a
  // 204 ends here. Rethrowing the pointer keeps the concrete class, so a caller can catch
  // `NotAuthorizedException` by itself.
  if (response.Status != 200) std::rethrow_exception(Exception::ExceptionForAnswer(response));
  if constexpr (std::is_void_v<Response>) {
    // The provider answers some of these with "{}" and others with no body at all.
    Json::FromPropertyJson<std::optional<EmptyResponse>>(response.Body);
  } else {
    co_return Json::FromPropertyJson<Response>(response.Body);
  }
}

Task<> CognitoIDP::ChangePassword(const ChangePasswordRequest& request) {
  return SendRequest<void>(AmzTarget::ChangePassword, request);
}

Task<> CognitoIDP::ConfirmForgotPassword(const ConfirmForgotPasswordRequest& request) {
  return SendRequest<void>(AmzTarget::ConfirmForgotPassword, request);
}

Task<> CognitoIDP::ConfirmSignUp(const ConfirmSignUpRequest& request) {
  return SendRequest<void>(AmzTarget::ConfirmSignUp, request);
}

Task<> CognitoIDP::DeleteUser(const DeleteUserRequest& request) {
  return SendRequest<void>(AmzTarget::DeleteUser, request);
}

Task<> CognitoIDP::DeleteUserAttributes(const DeleteUserAttributesRequest& request) {
  return SendRequest<void>(AmzTarget::DeleteUserAttributes, request);
}

Task<ForgotPasswordResponse> CognitoIDP::ForgotPassword(const ForgotPasswordRequest& request) {
  return SendRequest<ForgotPasswordResponse>(AmzTarget::ForgotPassword, request);
}

Task<GetUserResponse> CognitoIDP::GetUser(const GetUserRequest& request) {
  return SendRequest<GetUserResponse>(AmzTarget::GetUser, request);
}

Task<> CognitoIDP::GlobalSignOut(const GlobalSignOutRequest& request) {
  return SendRequest<void>(AmzTarget::GlobalSignOut, request);
}

Task<InitiateAuthResponse> CognitoIDP::InitiateAuth(const InitiateAuthRequest& request) {
  return SendRequest<InitiateAuthResponse>(AmzTarget::InitiateAuth, request);
}

Task<ResendConfirmationCodeResponse> CognitoIDP::ResendConfirmationCode(const ResendConfirmationCodeRequest& request) {
  return SendRequest<ResendConfirmationCodeResponse>(AmzTarget::ResendConfirmationCode, request);
}

// Gives the same response type as `InitiateAuth`, so `Auth` can pass either answer to one handler,
// and a challenge can lead to another.
Task<InitiateAuthResponse> CognitoIDP::RespondToAuthChallenge(const RespondToAuthChallengeRequest& request) {
  return SendRequest<InitiateAuthResponse>(AmzTarget::RespondToAuthChallenge, request);
}

Task<SignUpResponse> CognitoIDP::SignUp(const SignUpRequest& request) {
  return SendRequest<SignUpResponse>(AmzTarget::SignUp, request);
}

Task<UpdateUserAttributesResponse> CognitoIDP::UpdateUserAttributes(const UpdateUserAttributesRequest& request) {
  return SendRequest<UpdateUserAttributesResponse>(AmzTarget::UpdateUserAttributes, request);
}

}  // namespace Kivos::Services::Identity
