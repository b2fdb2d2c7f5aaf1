/*
 * Checks the client underneath the API classes: the headers it sends, how it turns answers and
 * broken connections into results or errors, and when it sends a request again. The sandbox is
 * told beforehand how to answer, break or stall, by path or by operation name. Settings go through
 * the shared Configuration, which is read for each request, so changes also reach API objects made
 * earlier. OutcomeOf reduces an error to whether a change was made, was refused or may have
 * happened.
 */
#include <QDir>

#include "backend/api/asset_api.h"
#include "backend/api/user_api.h"
#include "backend/api/wallet_api.h"
#include "backend/client/outcome.h"
#include "support/errors.h"
#include "support/test_sandbox.h"

namespace Kivos::Services::Client {
namespace {

using namespace Testing;
using Api::AssetApi;

class ClientFrame : public SandboxTest {
 protected:
  // Gives every call an empty success, so tests that look only at the request need no data. Tests
  // override it for single operations.
  ClientFrame() { Cloud.Answer("/v1/", 200, ""); }
  QString Header(const char* name) { return Cloud.Requests().back().Header(name); }

  // Holding the pointer keeps this configuration usable after a test has replaced the default one.
  const std::shared_ptr<Configuration> shared = Configuration::Default();
};

TEST_F(ClientFrame, EachRequestReadsHeadersAndCredentialsAnew) {
  const AssetApi api;
  Await(api.GetAssetAsync("a"));
  EXPECT_EQ(Header("accept"), "application/json");
  EXPECT_EQ(Header("authorization"), "");
  EXPECT_FALSE(Header("user-agent").contains("Kivos"));

  // The API object above already exists; these settings must still take effect on the requests
  // that follow.
  shared->AddDefaultHeader("x-api-key", "default");
  shared->SetAccessToken("token");
  Api::WalletApi().DepositCoins(Model::WalletInput{1}, "u");
  EXPECT_EQ(Header("authorization"), "Bearer token");
  EXPECT_EQ(Header("x-api-key"), "default");
  EXPECT_EQ(Header("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(Header("user-agent"), "Kivos-Services/0.1.0");

  // The key with its prefix wins over the default header of the same name, so "default" becomes
  // "Prefix key". This operation sends the key and no bearer token, though the token is still set.
  shared->AddApiKey("x-api-key", "key");
  shared->AddApiKeyPrefix("x-api-key", "Prefix");
  api.GetAssetsByFilter();
  EXPECT_EQ(Header("authorization"), "");
  EXPECT_EQ(Header("x-api-key"), "Prefix key");
  EXPECT_EQ(Cloud.Requests().back().Connection, 1);

  // The client sets an accept header itself. A default that repeats it, whatever its case, fails
  // the call instead of overriding or doubling the header.
  shared->AddDefaultHeader("Accept", "text/plain");
  EXPECT_TRUE(ErrorOf(api.GetAssetAsync("a")).contains("same key"));
}

TEST_F(ClientFrame, TheAnswerDecidesTheOutcome) {
  // An empty text in the last column means success. The body "%1 é" must reach the message
  // unchanged, so it must not be treated as a pattern with placeholders. A 200 is no guarantee
  // either: unreadable JSON or a price of the wrong type still fails.
  const std::tuple<int, const char*, const char*> kCases[] = {
      {200, "", ""},
      {404, "", "ApiException: Error calling GetAsset: 404 "},
      {500, "%1 é", "ApiException: Error calling GetAsset: 500 %1 é"},
      {200, "<html>", "ApiException: Invalid JSON at byte 1."},
      {200, R"({"price":"free"})", "ApiException: price: Expected a number but found a string."},
  };
  for (const auto& [status, body, error] : kCases) {
    Cloud.Answer("GetAsset", status, body);
    EXPECT_EQ(ErrorOf(AssetApi().GetAssetAsync("a")), error);
    // Repeats the row with the blocking form. The inner check counts only in the first row, where
    // an empty body gives no asset; in the others the call throws first.
    EXPECT_EQ(ErrorOf([] { EXPECT_FALSE(AssetApi().GetAsset("a")); }), error);
  }
}

// A read whose connection closed before its answer goes once more; a change never does.
TEST_F(ClientFrame, AChangeWhoseAnswerIsLostFailsAndIsSentOnce) {
  // Only one answer is dropped, so a second attempt would have gone through. The count of one
  // shows that none was made.
  Cloud.Break("DepositCoins", {.What = Sandbox::Fault::Kind::DropAnswer, .Times = 1});
  EXPECT_TRUE(ErrorOf(Api::WalletApi().DepositCoinsAsync(Model::WalletInput{1}, "u")).startsWith("HttpError"));
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1U);
  // Two faults are needed here, since the read's second attempt would otherwise succeed and hide
  // the error.
  Cloud.Break("GetWallet", {.What = Sandbox::Fault::Kind::DropAnswer, .Times = 2});
  EXPECT_TRUE(ErrorOf(Api::WalletApi().GetWalletAsync("u")).startsWith("HttpError"));
  EXPECT_EQ(Cloud.Requests("GetWallet").size(), 2U);
}

// Whether a change was made can be known only from a success or from the backend's own refusal.
TEST_F(ClientFrame, OnlyTheBackendsOwn4xxSaysThatNothingChanged) {
  using enum Outcome;
  using Kind = Sandbox::Fault::Kind;
  // A 4xx status alone is not enough for Refused. The 400 with a JSON message counts, while a 404
  // page in HTML, a 404 without a body and a 429 with a proper message all leave the outcome
  // unknown. An unreadable 200 is unknown too, because the change may well have been made.
  const struct {
    const char* name;
    Sandbox::Fault fault;
    Outcome outcome;
  } kCases[] = {
      {"a success", {.Answer = {200, R"({"coins": 1})"}}, Done},
      {"a refusal", {.Answer = {400, R"({ "message": "Error: asset is sold out" })"}}, Refused},
      {"a gateway's 4xx page", {.Answer = {404, "<html>Not found</html>", {{"Content-Type", "text/html"}}}}, Unknown},
      {"a 4xx without a body", {.Answer = {404, ""}}, Unknown},
      {"a 429", {.Answer = {429, R"({ "message": "Too Many Requests" })"}}, Unknown},
      {"a 302 without a place", {.What = Kind::AnswerAfter, .Answer = {302, ""}}, Unknown},
      {"a 303 to a page that is not",
       {.What = Kind::AnswerAfter, .Answer = {303, "", {{"Location", "/gone"}}}},
       Unknown},
      {"a 500", {.Answer = {500, R"({ "message": "Internal server error" })"}}, Unknown},
      {"a gateway's 502", {.Answer = {502, "<html>Bad gateway</html>", {{"Content-Type", "text/html"}}}}, Unknown},
      {"a 503 without a body", {.Answer = {503, ""}}, Unknown},
      {"a gateway's time-out", {.What = Kind::AnswerAfter, .Answer = {504, "<html>Gateway time-out</html>"}}, Unknown},
      {"an unreadable success", {.Answer = {200, "<html>"}}, Unknown},
      {"a cut answer", {.What = Kind::CutAnswer}, Unknown},
      {"no answer", {.What = Kind::DropAnswer}, Unknown},
      {"no connection", {.What = Kind::Drop}, Unknown},
  };
  // A call that returns counts as Done whatever it returns; only an exception is asked for its
  // outcome.
  const auto outcomeOf = [](Task<std::optional<Model::WalletResponse>> call) {
    try {
      Await(call, Clock::Frozen);
      return Done;
    } catch (const std::exception& error) {
      return OutcomeOf(error);
    }
  };
  for (const auto& [name, fault, outcome] : kCases) {
    SCOPED_TRACE(name);
    Cloud.Break("DepositCoins", fault);
    EXPECT_EQ(outcomeOf(Api::WalletApi().DepositCoinsAsync(Model::WalletInput{1}, "u")), outcome);
  }
  // The missing user id is found before anything is sent, so it is certain that nothing changed.
  EXPECT_EQ(outcomeOf(Api::WalletApi().DepositCoinsAsync(Model::WalletInput{1}, {})), Refused) << "never sent";

  // Set after the table so that its rows run with the usual timeout. A stalled request may still
  // have been carried out, so the outcome is unknown.
  shared->SetTimeout(50);
  Cloud.Stall("DepositCoins");
  EXPECT_EQ(outcomeOf(Api::WalletApi().DepositCoinsAsync(Model::WalletInput{1}, "u")), Unknown) << "a time-out";

  // A wrapper means what its cause means.
  const auto wrapped = [](const std::exception_ptr& cause) {
    try {
      std::rethrow_exception(cause);
    } catch (...) {
      try {
        // Has to run inside the handler: throw_with_nested stores the exception being handled at
        // that moment, and OutcomeOf finds the cause through it.
        std::throw_with_nested(Error("The avatar could not be loaded."));
      } catch (...) {
        return OutcomeOf(std::current_exception());
      }
    }
  };
  EXPECT_EQ(wrapped(std::make_exception_ptr(ApiException(409, "taken", "{}", Refused))), Refused);
  EXPECT_EQ(wrapped(std::make_exception_ptr(Platform::HttpError("cut"))), Unknown);
  // A plain error with no cause inside proves nothing, so it is unknown, while a null exception
  // pointer means that nothing went wrong.
  EXPECT_EQ(OutcomeOf(Error("neither")), Unknown);
  EXPECT_EQ(OutcomeOf(std::exception_ptr()), Done);
}

TEST_F(ClientFrame, TheHttpInfoFormsGiveStatusAndHeaders) {
  Cloud.Break("/v1/", {.Answer = {404, R"({"name":"n"})", {{"X-Trace", "t"}, {"Content-Type", "text/plain"}}}});
  AssetApi api;
  // Without a factory no status is turned into an exception, so the 404 comes back as a normal
  // response with its body parsed.
  api.SetExceptionFactory(nullptr);
  const ApiResponse<Model::Asset> response = Await(api.GetAssetAsyncWithHttpInfo("a"));
  EXPECT_EQ(response.StatusCode, 404);
  // The content type was sent too but is not among these headers.
  EXPECT_EQ(response.Headers, (TextMap{{"X-Trace", "t"}}));
  EXPECT_EQ(response.Data->Name, "n");

  // A delete has no result type, so its body is ignored and text that is not JSON does no harm.
  Cloud.Answer("DeleteUser", 200, "never read");
  EXPECT_FALSE(Api::UserApi().DeleteUserWithHttpInfo("u").Data);
}

TEST_F(ClientFrame, BasePathAndTimeoutReachAClientThatExists) {
  const AssetApi api;
  api.GetAsset("a");
  // Given without the final slash on purpose. Resolving "asset/a" against a base ending in "/v1"
  // replaces that last segment, which gives "/asset/a".
  shared->SetBasePath(Cloud.Url() + "/v1");
  shared->SetTimeout(50);
  // The existing API object goes on using the configuration it was made with, as the changed path
  // and timeout below show.
  Configuration::SetDefault(nullptr);
  Cloud.Stall("/asset/a");

  EXPECT_TRUE(ErrorOf(api.GetAssetAsync("a")).startsWith("HttpTimeoutError"));
  EXPECT_THROW(api.GetAsset("a"), Platform::HttpTimeoutError);
  // The three are the answered call at the start and the two that timed out. The wait comes first
  // because a client that gave up does not prove that the sandbox has recorded its request.
  ASSERT_TRUE(Cloud.WaitForRequests("/asset/a", 3));
  EXPECT_EQ(Cloud.Requests().back().Target, "/asset/a") << "a base path without its final slash loses a segment";
  EXPECT_EQ(AssetApi().GetBasePath(), Cloud.Url() + "/v1/");
}

TEST_F(ClientFrame, FormatsParametersAndMediaTypes) {
  const ApiClient& client = shared->ApiClient();
  // 60 milliseconds are written with seven decimals as .0600000, and the offset of -(10800 + 1800)
  // seconds as -03:30.
  const QDateTime time({2026, 1, 2}, {3, 4, 5, 60}, Qt::OffsetFromUTC, -(3 * 3600 + 1800));
  EXPECT_EQ(client.ParameterToString(time), "2026-01-02T03:04:05.0600000-03:30");
  // The "multi" format repeats the name for each element instead of joining them with commas.
  EXPECT_EQ(client.ParameterToKeyValuePairs("multi", "t", QStringList{"a", "b"}), (QueryPairs{{"t", "a"}, {"t", "b"}}));
  // A type with a +JSON suffix is found whatever its case or parameters, and is returned exactly
  // as given.
  EXPECT_EQ(ApiClient::SelectHeaderContentType({"text/json", "Image/SVG+JSON\t; q=1"}), "Image/SVG+JSON\t; q=1");
  EXPECT_EQ(ApiClient::SelectHeaderAccept({"a/b", "c/d"}), "a/b,c/d");
  // Both kinds of slash count as separators, and only what follows the last one is kept.
  EXPECT_EQ(ApiClient::SanitizeFilename(R"(a/b\c.png)"), "c.png");

  // Setting the folder creates it, missing parents included, and adds the final slash.
  shared->SetTempFolderPath(TempPath("new/folder"));
  EXPECT_EQ(shared->TempFolderPath(), TempPath("new/folder/"));
  EXPECT_TRUE(QDir(TempPath("new/folder")).exists());
  EXPECT_THROW(Configuration({}, {}, {}, " "), Error);
}

}  // namespace
}  // namespace Kivos::Services::Client
