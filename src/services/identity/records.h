/*
 * Describes the provider's messages as plain structs that the JSON code can write and read.
 * `KIVOS_FIELDS` lists the members that travel, and where wire names differ from member names,
 * `kJsonStyle` gives them by position. Requests go out through `CognitoIDP`, and its answers come
 * back as the response types, where an empty optional marks what the provider left out.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/json/fields.h"

/// The requests and responses of the identity provider's JSON protocol. Every field travels, an
/// absent one as null.
namespace Kivos::Services::Identity {

using Text = std::optional<QString>;
/// Names and values, in the order in which they travel.
using TextPairs = std::vector<std::pair<QString, QString>>;

// `Auth` fills this as `{name, value}` and takes it apart by position, so the two members must
// keep their order.
struct Attribute {
  Text Name, Value;
  KIVOS_FIELDS(Name, Value)
};
using AttributeList = std::optional<std::vector<Attribute>>;

// One type serves both flows: a password sign-in fills the first two members, a refresh just
// `RefreshToken`. The keys in `kJsonStyle` pair with the fields by position, so both lists must
// change together.
struct AuthParameters {
  Text Username, Password, RefreshToken, SecretHash;
  KIVOS_FIELDS(Username, Password, RefreshToken, SecretHash)
  static constexpr Json::Style kJsonStyle{.Keys = "USERNAME, PASSWORD, REFRESH_TOKEN, SECRET_HASH"};
};

// `Auth` fills it without naming the members. All three are texts, so a swap would compile and
// send the passwords in each other's place.
struct ChangePasswordRequest {
  Text AccessToken, PreviousPassword, ProposedPassword;
  KIVOS_FIELDS(AccessToken, PreviousPassword, ProposedPassword)
};

struct ConfirmForgotPasswordRequest {
  Text ClientId, ClientMetadata, ConfirmationCode, Password, SecretHash;
  AttributeList UserAttributes;
  Text Username;
  KIVOS_FIELDS(ClientId, ClientMetadata, ConfirmationCode, Password, SecretHash, UserAttributes, Username)
};

struct ConfirmSignUpRequest {
  Text ClientId, ClientMetadata, ConfirmationCode;
  // Not optional, so it travels as false where an unset neighbour travels as null.
  bool ForceAliasCreation = false;
  Text SecretHash;
  AttributeList UserAttributes;
  Text Username;
  KIVOS_FIELDS(ClientId, ClientMetadata, ConfirmationCode, ForceAliasCreation, SecretHash, UserAttributes, Username)
};

/// A request that says no more than who is asking.
struct AccessTokenRequest {
  Text AccessToken;
  KIVOS_FIELDS(AccessToken)
};
using DeleteUserRequest = AccessTokenRequest;
using GetUserRequest = AccessTokenRequest;
using GlobalSignOutRequest = AccessTokenRequest;

struct DeleteUserAttributesRequest {
  Text AccessToken;
  std::optional<QStringList> UserAttributeNames;
  KIVOS_FIELDS(AccessToken, UserAttributeNames)
};

/// A request to have a code sent to a user.
struct SendCodeRequest {
  Text ClientId, ClientMetadata, SecretHash, Username;
  KIVOS_FIELDS(ClientId, ClientMetadata, SecretHash, Username)
};
using ForgotPasswordRequest = SendCodeRequest;
using ResendConfirmationCodeRequest = SendCodeRequest;

struct InitiateAuthRequest {
  Text AuthFlow, ClientId;
  // The type is qualified because the member bears the same name and hides it within the struct.
  std::optional<Identity::AuthParameters> AuthParameters;
  KIVOS_FIELDS(AuthFlow, ClientId, AuthParameters)
};

struct RespondToAuthChallengeRequest {
  Text ChallengeName;
  std::optional<TextPairs> ChallengeResponses;
  Text ClientId, ClientMetadata, Session;
  KIVOS_FIELDS(ChallengeName, ChallengeResponses, ClientId, ClientMetadata, Session)
};

struct SignUpRequest {
  Text ClientId, ClientMetadata, Password, SecretHash;
  AttributeList UserAttributes;
  Text Username;
  AttributeList ValidationData;
  KIVOS_FIELDS(ClientId, ClientMetadata, Password, SecretHash, UserAttributes, Username, ValidationData)
};

struct UpdateUserAttributesRequest {
  Text AccessToken, ClientMetadata;
  AttributeList UserAttributes;
  KIVOS_FIELDS(AccessToken, ClientMetadata, UserAttributes)
};

struct EmptyResponse {
  KIVOS_FIELDS()
};

// `ExpiresIn` is a span, not a moment: `Auth` adds it to the current time, so 3600 means an hour
// after the answer is handled. Left at 0, it sets no refresh timer.
struct AuthenticationResult {
  Text AccessToken;
  std::int32_t ExpiresIn = 0;  ///< In seconds.
  Text IdToken, RefreshToken, TokenType;
  KIVOS_FIELDS(AccessToken, ExpiresIn, IdToken, RefreshToken, TokenType)
};

struct CodeDeliveryDetails {
  Text AttributeName, DeliveryMedium, Destination;
  KIVOS_FIELDS(AttributeName, DeliveryMedium, Destination)
};

/// A response that says where a code was sent.
struct ICodeDeliveryDetailsResponse {
  std::optional<Identity::CodeDeliveryDetails> CodeDeliveryDetails;
  KIVOS_FIELDS(CodeDeliveryDetails)
};
using ForgotPasswordResponse = ICodeDeliveryDetailsResponse;
using ResendConfirmationCodeResponse = ICodeDeliveryDetailsResponse;

// Deriving lets `Auth` hand it to the same function as the other responses about a sent code.
struct SignUpResponse : ICodeDeliveryDetailsResponse {
  bool UserConfirmed = false;
  Text UserSub;
  KIVOS_FIELDS(CodeDeliveryDetails, UserConfirmed, UserSub)
};

struct GetUserResponse {
  Text PreferredMFASetting;
  AttributeList UserAttributes;
  std::optional<QStringList> UserMFASettingList;
  Text Username;
  KIVOS_FIELDS(PreferredMFASetting, UserAttributes, UserMFASettingList, Username)
};

// `Auth` looks for `AuthenticationResult` first and considers a challenge only without it. The
// `Session` of a challenge must go back with the reply.
struct InitiateAuthResponse {
  std::optional<Identity::AuthenticationResult> AuthenticationResult;
  Text ChallengeName;
  std::optional<TextPairs> ChallengeParameters;
  Text Session;
  KIVOS_FIELDS(AuthenticationResult, ChallengeName, ChallengeParameters, Session)
};

struct UpdateUserAttributesResponse {
  std::optional<std::vector<CodeDeliveryDetails>> CodeDeliveryDetailsList;
  KIVOS_FIELDS(CodeDeliveryDetailsList)
};

// Both are plain texts, empty when unset; an empty `Type` means that the body names no refusal.
// `Exception` unpacks the two by position, so `Type` must stay first.
struct ErrorResponse {
  QString Type, Message;
  KIVOS_FIELDS(Type, Message)
  static constexpr Json::Style kJsonStyle{.Keys = "__type, message"};
};

}  // namespace Kivos::Services::Identity
