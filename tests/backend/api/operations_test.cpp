/*
 * Calls the backend's operations through the API classes against a sandbox, checking both the
 * returned model and the exact request sent. The fixture signs in one user and stocks a store with
 * two assets. Sent then reduces the latest request to one line, so each check of it must directly
 * follow the call it is about. Calls within a test build on each other, as when a user is created,
 * changed, read and deleted. The last tests cover refusals: too few coins, no stock, bad arguments
 * and access to another user's things.
 */
#include "backend/api/asset_api.h"
#include "backend/api/avatar_api.h"
#include "backend/api/closet_api.h"
#include "backend/api/log_api.h"
#include "backend/api/partner_api.h"
#include "backend/api/store_api.h"
#include "backend/api/user_api.h"
#include "backend/api/wallet_api.h"
#include "support/errors.h"
#include "support/test_sandbox.h"

namespace Kivos::Services::Api {
namespace {

using namespace Testing;
using namespace Model;

class Operations : public SandboxTest {
 protected:
  // The account member is declared last but is ready here, since member initializers run before
  // the constructor body.
  Operations() {
    Cloud.Authorize(ada);
    // The numbers are chosen for the purchase test. The user starts with 500 coins, so the gown at
    // 501 is one too dear, and the single hat at 200 can be bought once.
    Cloud.SetStore(
        R"([{"assetId":"hat","price":200,"availableInstanceCount":1,"tags":["verified"],"collectionIds":["c"]},)"
        R"({"assetId":"gown","price":501}])");
  }

  /// The latest request, with "ADA" for the user's id.
  QString Sent() {
    // The three texts are filled in by one call to arg, so an escape such as %2C in a target is
    // not mistaken for another placeholder. Trimming removes the space left over when a request
    // has no body.
    const Sandbox::Request request = Cloud.Requests().back();
    return QString("%1 %2 %3").arg(request.Method, request.Target, request.Body).trimmed().replace(ada.UserId, "ADA");
  }

  StoreInput Purchase(const char* asset) { return {StoreInput::OperationEnum::PurchaseAsset, asset, ada.UserId}; }

  const Account ada = Cloud.AddUser();
};

TEST_F(Operations, Assets) {
  const AssetApi api;
  EXPECT_EQ(api.GetAsset("hat")->Price, Decimal(200));
  EXPECT_EQ(Sent(), "GET /v1/asset/hat");
  EXPECT_EQ(api.GetAssetSim("hat")->Verified, true);
  EXPECT_EQ(Sent(), "GET /v1/asset/hat/test");
  EXPECT_EQ(api.GetCollection("c")->size(), 1U);
  EXPECT_EQ(Sent(), "GET /v1/collection/c");
  EXPECT_EQ(api.GetAssetsByFilter()->size(), 2U);
  EXPECT_EQ(Sent(), "GET /v1/asset");
  // Shows how each kind of argument is written. Lists are joined by a comma that is itself
  // escaped, giving a%2Cb, and é becomes its two UTF-8 bytes, %C3%A9. An empty list still sends
  // its name, as in "organizations=", whereas the call above that leaves every argument out sends
  // no query at all.
  api.GetAssetsByFilter(42, QStringList{"a", "b"}, "c d&é+", QStringList{}, QStringList{"e"}, "master", "store",
                        "KivosRuzodud");
  EXPECT_EQ(
      Sent(),
      "GET /v1/asset?modifiedSince=42&tags=a%2Cb&category=c%20d%26%C3%A9%2B&organizations=&catalogs=e&store=master"
      "&catalog=store&organization=KivosRuzodud");
}

TEST_F(Operations, Users) {
  const UserApi api;
  EXPECT_EQ(api.GetUsers()->at(0).UserId, ada.UserId);
  EXPECT_EQ(Sent(), "GET /v1/user");
  // Only members that were set reach the body, so the new user is sent with the username alone.
  const QString id = *api.CreateUser(User{.Username = "alias"})->UserId;
  EXPECT_EQ(Sent(), R"(POST /v1/user {"username":"alias"})");
  api.UpdateUser(id, User{.Email = "a@b.c"});
  EXPECT_EQ(Sent(), "PATCH /v1/user/" + id + R"( {"email":"a@b.c"})");
  // Without a user argument the request has no body, and the email set just before survives, as
  // the next read shows.
  api.UpdateUser(id);
  EXPECT_EQ(Sent(), "PATCH /v1/user/" + id);
  EXPECT_EQ(api.GetUser(id)->Email, "a@b.c");
  api.DeleteUser(id);
  EXPECT_EQ(Sent(), "DELETE /v1/user/" + id);
  EXPECT_TRUE(api.GetUsers("alias")->empty());
  EXPECT_EQ(Sent(), "GET /v1/user?username=alias");
}

TEST_F(Operations, Avatars) {
  const AvatarApi api;
  const QString id = *api.CreateAvatar(Avatar{.OwnerId = ada.UserId, .Gender = Avatar::GenderEnum::Male})->AvatarId;
  EXPECT_EQ(Sent(), R"(POST /v1/avatar {"gender":"male","ownerId":"ADA"})");
  // The definition is JSON kept as text, so its quotes are escaped once more inside the body and
  // must come back unchanged.
  api.UpdateAvatar(Avatar{.Definition = "{\"a\":1}"}, id, ada.UserId);
  EXPECT_EQ(Sent(), "PATCH /v1/avatar/" + id + R"(?userId=ADA {"definition":"{\"a\":1}"})");
  EXPECT_EQ(api.GetAvatar(id)->Definition, "{\"a\":1}");
  EXPECT_EQ(Sent(), "GET /v1/avatar/" + id);
  api.DeleteAvatar(id, ada.UserId);
  EXPECT_EQ(Sent(), "DELETE /v1/avatar/" + id + "?userId=ADA");
  // The list is empty because the user's one avatar was deleted just above.
  EXPECT_TRUE(api.GetRuzodud(ada.UserId)->empty());
  EXPECT_EQ(Sent(), "GET /v1/avatar?userId=ADA");
}

TEST_F(Operations, ClosetLogAndPartners) {
  EXPECT_TRUE(ClosetApi().CreateDefaultCloset(ClosetCreate{"basic"}, ada.UserId)->Message);
  EXPECT_EQ(Sent(), R"(POST /v1/user/ADA/closet {"defaultClosetType":"basic"})");
  // The outer braces make the list of operations and the inner ones a single operation, hence the
  // JSON array in the body.
  ClosetApi().UpdateCloset(ClosetUpdate{{ClosetUpdateInner::OpEnum::Deposit, ClosetItem{.AssetId = "hat"}}},
                           ada.UserId);
  EXPECT_EQ(Sent(), R"(PATCH /v1/user/ADA/closet [{"op":"deposit","item":{"assetId":"hat"}}])");
  EXPECT_EQ(ClosetApi().GetCloset(ada.UserId)->at(0).AssetId, "hat");

  EXPECT_EQ(LogApi().CreateLog(Model::Log{ada.UserId, "n", ""})->Value, "");
  EXPECT_EQ(Sent(), R"(POST /v1/log {"userId":"ADA","name":"n","value":""})");

  EXPECT_TRUE(PartnerApi().CreatePartner(PartnerInput{ada.UserId, "x"})->CreatedAt);
  EXPECT_EQ(Sent(), R"(POST /v1/partner {"parentUserId":"ADA","defaultClosetType":"x"})");
  // An empty record is sent as {}, unlike a record that is left out, which sends no body.
  EXPECT_EQ(PartnerApi().UpdatePartner(PartnerInput{})->Message, "Partner updated");
  EXPECT_EQ(Sent(), "PATCH /v1/partner {}");
}

TEST_F(Operations, BuyingChecksStockAndBalance) {
  EXPECT_EQ(ErrorOf(StoreApi().StoreTransactionAsync(Purchase("gown"))),
            R"(ApiException: Error calling StoreTransaction: 400 { "message": "Error: not enough coins" })");
  EXPECT_TRUE(Cloud.Closet(ada.UserId).empty()) << "half of a refused purchase was kept";

  // 500 coins less 200 for the hat leaves 300, which also shows that the refused gown cost
  // nothing.
  EXPECT_EQ(StoreApi().StoreTransaction(Purchase("hat"))->Wallet->Coins, Decimal(300));
  EXPECT_EQ(Sent(), R"(POST /v1/store {"operation":"purchaseAsset","assetId":"hat","userId":"ADA"})");
  // The only hat is gone, so this is refused for lack of stock although 300 coins would cover the
  // price.
  EXPECT_EQ(ErrorOf(StoreApi().StoreTransactionAsync(Purchase("hat"))),
            R"(ApiException: Error calling StoreTransaction: 400 { "message": "Error: asset is sold out" })");

  WalletApi().DepositCoins(WalletInput{100}, ada.UserId);
  EXPECT_EQ(Sent(), R"(POST /v1/wallet/ADA/deposit {"amount":100.0})");
  WalletApi().WithdrawCoins(WalletInput{1}, ada.UserId);
  EXPECT_EQ(Sent(), R"(POST /v1/wallet/ADA/withdraw {"amount":1.0})");
  // The refund returns the full price: 300 + 100 deposited - 1 withdrawn + 200 refunded = 599.
  StoreApi().StoreTransaction(StoreInput{StoreInput::OperationEnum::RefundAsset, "hat", ada.UserId});
  EXPECT_EQ(WalletApi().GetWallet(ada.UserId)->Coins, Decimal(599));
  EXPECT_EQ(Sent(), "GET /v1/wallet/ADA");
}

TEST_F(Operations, BadArgumentsFailTheTaskAndSendNothing) {
  const QString missing = "ApiException: Missing required parameter '%1' when calling %2";
  // An exception thrown by the call itself would escape before ErrorOf is entered, so these lines
  // also prove that the error travels inside the task.
  EXPECT_EQ(ErrorOf(AssetApi().GetAssetAsync({})), missing.arg("assetId", "AssetApi->GetAsset"));
  // Both arguments are missing here and the body is the one reported.
  EXPECT_EQ(ErrorOf(WalletApi().DepositCoinsAsync({}, {})), missing.arg("body", "WalletApi->DepositCoins"));
  EXPECT_EQ(ErrorOf(AvatarApi().UpdateAvatarAsync(Avatar{}, {})), missing.arg("avatarId", "AvatarApi->UpdateAvatar"));
  // The blocking form throws straight away, so it is wrapped in a lambda for ErrorOf to catch it.
  EXPECT_EQ(ErrorOf([] { UserApi().UpdateUser({}); }), missing.arg("userId", "UserApi->UpdateUser"));
  // As whole path segments, "." and ".." are resolved away in a URL, and an empty one leaves the
  // id out. Either way the request would name a different resource, so such values are refused
  // before sending.
  EXPECT_EQ(ErrorOf(UserApi().DeleteUserAsync("..")), "ApiException: Invalid value '..' for path parameter 'userId'");
  EXPECT_EQ(ErrorOf(ClosetApi().GetClosetAsync(".")), "ApiException: Invalid value '.' for path parameter 'userId'");
  EXPECT_EQ(ErrorOf(ClosetApi().GetClosetAsync("")), "ApiException: Invalid value '' for path parameter 'userId'");
  EXPECT_EQ(ErrorOf(WalletApi().GetWalletAsync("")), "ApiException: Invalid value '' for path parameter 'userId'");
  // Must come before the call below, which does send a request.
  EXPECT_TRUE(Cloud.Requests().empty());

  // Dots are accepted as part of a longer value because the slash after them is escaped. The
  // percent sign is escaped too, so %2e arrives as %252e and is not read as a dot. The outcome of
  // the call does not matter here, only its target.
  ErrorOf(AssetApi().GetAssetAsync("../a?b#c%2e"));
  EXPECT_EQ(Sent(), "GET /v1/asset/..%2Fa%3Fb%23c%252e");
}

TEST_F(Operations, OneUserCannotReachTheThingsOfAnother) {
  // Made without an owner while the first user is signed in; the refusals below show that it
  // belongs to that user.
  const QString avatar = *AvatarApi().CreateAvatar(Avatar{})->AvatarId;
  // From here on requests carry the second user's credentials, while the ids in them are still the
  // first user's.
  Cloud.Authorize(Cloud.AddUser("eve@example.com"));
  const QString errors[] = {
      ErrorOf(AvatarApi().GetAvatarAsync(avatar)),
      ErrorOf(AvatarApi().UpdateAvatarAsync(Avatar{}, avatar)),
      ErrorOf(AvatarApi().DeleteAvatarAsync(avatar)),
      ErrorOf(AvatarApi().GetRuzodudAsync(ada.UserId)),
      ErrorOf(AvatarApi().CreateAvatarAsync(Avatar{.OwnerId = ada.UserId})),
      ErrorOf(UserApi().GetUserAsync(ada.UserId)),
      ErrorOf(ClosetApi().GetClosetAsync(ada.UserId)),
      ErrorOf(WalletApi().WithdrawCoinsAsync(WalletInput{1}, ada.UserId)),
      ErrorOf(StoreApi().StoreTransactionAsync(Purchase("hat"))),
      ErrorOf(LogApi().CreateLogAsync(Model::Log{ada.UserId})),
  };
  for (const QString& error : errors) EXPECT_TRUE(error.contains(": 403 ")) << qPrintable(error);

  // A token that belongs to no account gets 401, in contrast to the 403 for a known user who may
  // not do something.
  Cloud.Authorize({.IdToken = "' OR 1=1 --"});
  EXPECT_TRUE(ErrorOf(UserApi().GetUsersAsync()).contains(": 401 "));
}

}  // namespace
}  // namespace Kivos::Services::Api
