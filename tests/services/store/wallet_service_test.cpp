/*
 * Buys coin packs and store items through the wallet, with a simulated store for payment and a
 * simulated backend for balances. A pack is first paid for and written to the store's file, then
 * deposited, then confirmed, which removes it from the file. The tests interrupt this path at each
 * stage with stalled, failed or cut-off requests, restarts and changes of user. What is left over
 * is picked up at a ScreenView event or before a sale. Users start with 500 coins and the pack
 * adds 320, so 820 means one deposit and 500 none.
 */
#include "services/store/wallet_service.h"

#include <QDir>
#include <QFile>

#include "engine/runtime/scene_manager.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/purchasing/product.h"
#include "support/sign_in.h"

namespace Kivos::Services {
namespace {

using namespace Testing;
using Platform::Purchasing::StandardPurchasingModule;

class WalletServiceTest : public SandboxTest {
 protected:
  WalletServiceTest() {
    StandardPurchasingModule::Instance().SimulatedStoreDialog = [this](const auto&) {
      const Completion<bool> answer = Question.emplace();
      // Without a reply the task stays open, and the test settles it later through Question.
      if (Reply) answer.Resolve(*Reply);
      return answer.GetTask();
    };
    Restart(Ada);
    Pack = Await(Wallet->GetCoinsCollectionAsync()).at(1);
  }
  // The purchasing module is a shared instance and outlives the fixture. The handler holds this
  // fixture's address, so it must be taken out here.
  ~WalletServiceTest() override { StandardPurchasingModule::Instance().SimulatedStoreDialog = {}; }

  /// Nothing is written on the way down, so this leaves on disk what a killed process would.
  void Restart(const Account& account) {
    Wallet.reset();
    Engine::SceneManager::Instance().Clear();
    Context().Install<AccountService>();
    Wallet.emplace();
    SignIn(account);
  }

  int Balance() { return Await(Wallet->GetBalanceAsync()).ToInt(); }
  /// A cap of 120 coins that the store sells.
  StoreProduct Cap() {
    Cloud.SetStore(R"([{"assetId": "cap", "price": 120, "availableInstanceCount": 5}])");
    StoreProduct cap;
    cap.Guid = "cap";
    return cap;
  }
  /// Buys the pack, whose deposit's answer is lost, while the wallet cannot be read after the reading before it.
  CoinPurchaseResult LeaveADepositUnsettled() {
    Cloud.Break("DepositCoins", {.What = Fault::Kind::CutAnswer, .Times = 1});
    Cloud.Fail("GetWallet");
    Cloud.Break("GetWallet",
                {.Answer = {200, QString(R"({"userId": "%1", "coins": 500})").arg(Ada.UserId).toUtf8()}, .Times = 1});
    return Await(Wallet->TryCoinPurchaseAsync(Pack));
  }
  static QString StoreFile() { return Platform::PersistentDataPath() + "/SimulatedStore.json"; }
  // Counts the purchases paid for but not yet confirmed to the store. The file must exist by then.
  static std::size_t PacksWaiting() {
    return Json::FromFieldJson<std::vector<Platform::Purchasing::Purchase>>(
               QString::fromUtf8(Platform::ReadFile(StoreFile())))
        .size();
  }

  const Account Ada = Cloud.AddUser();
  std::optional<bool> Reply = true;  ///< What the user answers the store; without one, `Question` stays open.
  std::optional<Completion<bool>> Question;
  // Optional so that Restart can destroy the wallet and build another within one test.
  std::optional<WalletService> Wallet;
  CoinProduct Pack;  ///< 300 coins and 20 more.
};

TEST_F(WalletServiceTest, APackIsDepositedWithItsBonusExactlyOnce) {
  EXPECT_EQ(Await(Wallet->GetCoinsCollectionAsync()).size(), 6);
  const auto purchase = Wallet->TryCoinPurchaseAsync(Pack);
  ASSERT_TRUE(WaitUntil([&] { return QFile::exists(StoreFile()); })) << "it is paid for once it is on disk";
  // The event asks for leftover packs to be deposited while this one is on its way. Both paths see
  // the same paid pack, and it must still be sent once.
  Context().EventBus().Fire(EventTypes::ScreenView, QString("StoreScreen"));
  EXPECT_EQ(Balance(), 820);
  EXPECT_TRUE(Await(purchase));

  Restart(Ada);
  EXPECT_EQ(Balance(), 820);
  ASSERT_EQ(Cloud.Requests("DepositCoins").size(), 1);
  // 300 coins and the bonus of 20 go out as a single amount.
  EXPECT_EQ(Cloud.Requests("DepositCoins")[0].Body, R"({"amount":320.0})");
}

TEST_F(WalletServiceTest, ACancelledUnknownOrUnrecordablePackDepositsNothing) {
  Reply = false;
  EXPECT_FALSE(Await(Wallet->TryCoinPurchaseAsync(Pack)));
  Reply = true;
  // An empty product has no id that the store could know.
  EXPECT_FALSE(Await(Wallet->TryCoinPurchaseAsync(CoinProduct())));
  // A folder in the place of the store's file makes writing impossible. A pack that cannot be
  // recorded must not be deposited.
  QDir().mkpath(StoreFile());
  EXPECT_FALSE(Await(Wallet->TryCoinPurchaseAsync(Pack)));

  EXPECT_EQ(Log.Count("Coin Purchase Failed"), 3);
  EXPECT_EQ(Balance(), 500);
}

TEST_F(WalletServiceTest, ASecondPurchaseIsRefusedWhileTheFirstIsPending) {
  Reply.reset();
  const auto first = Wallet->TryCoinPurchaseAsync(Pack);
  EXPECT_FALSE(Await(Wallet->TryCoinPurchaseAsync(Pack)));
  // Refusing the second purchase must not end the first, which is still waiting for the user's
  // answer.
  EXPECT_FALSE(first.IsDone());
  ASSERT_TRUE(Question);
  Question->Resolve(true);
  EXPECT_TRUE(Await(first));
  EXPECT_EQ(Balance(), 820);
}

// Two taps in quick succession ask once who pays, and the second is refused: asked apart, the answers could come
// back the other way round, and the second tap's purchase was the one made.
TEST_F(WalletServiceTest, TheFirstOfTwoQuickPurchasesIsTheOneMade) {
  Reply.reset();
  // The stall holds for one request. Were the second tap to ask for itself, it would be answered
  // at once and overtake the first.
  Cloud.Break("Identity.GetUser", {.What = Fault::Kind::Stall, .Times = 1});
  const auto first = Wallet->TryCoinPurchaseAsync(Pack);
  ASSERT_TRUE(Cloud.WaitForRequests("Identity.GetUser"));
  const auto second = Wallet->TryCoinPurchaseAsync(Pack);
  Cloud.Restore();
  EXPECT_FALSE(Await(second));
  // The payer is known by now, but the store's own question is still open because Reply is unset.
  EXPECT_FALSE(first.IsDone());
  ASSERT_TRUE(Question);
  Question->Resolve(true);
  EXPECT_TRUE(Await(first));
  EXPECT_EQ(Balance(), 820);
  EXPECT_EQ(Cloud.Requests("Identity.GetUser").size(), 1) << "one question of who pays";
}

TEST_F(WalletServiceTest, ARefusedDepositIsMadeGoodWithTheNextChangeOfScreen) {
  // A 400 says plainly that the deposit was not made, unlike an answer that got lost, so the pack
  // can simply be sent again later.
  Cloud.Answer("DepositCoins", 400, R"({ "message": "Bad request" })");
  EXPECT_FALSE(Await(Wallet->TryCoinPurchaseAsync(Pack)));
  EXPECT_TRUE(Log.Contains("Wallet Deposit Failed: "));
  EXPECT_EQ(Balance(), 500);

  Cloud.Restore();
  EXPECT_EQ(Balance(), 500) << "a read deposits nothing";
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);
  Context().EventBus().Fire(EventTypes::ScreenView, QString("StoreScreen"));
  // The balance is read after the deposit that the event has started, so no waiting is needed
  // here.
  EXPECT_EQ(Balance(), 820);
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 2);
}

TEST_F(WalletServiceTest, APackPaidForBeforeACrashReachesItsBuyerAndNobodyElse) {
  // The deposit hangs before any answer, and the restart then drops the wallet in the middle of
  // it.
  Cloud.Break("DepositCoins", {.What = Fault::Kind::Stall, .Times = 1});
  Forget(Wallet->TryCoinPurchaseAsync(Pack));
  ASSERT_TRUE(Cloud.WaitForRequests("DepositCoins"));
  const QByteArray onDiskAtTheCrash = Platform::ReadFile(StoreFile());

  Restart(Cloud.AddUser("grace@example.com"));
  // Another user's session must leave the pack in the file exactly as it was, since that record is
  // what lets the buyer get it later.
  EXPECT_EQ(Platform::ReadFile(StoreFile()), onDiskAtTheCrash);
  EXPECT_EQ(Balance(), 500);

  Restart(Ada);
  Context().EventBus().Fire(EventTypes::ScreenView, QString("PreloadAssetsScreen"));
  // Asks the backend directly, so that no reading by the wallet can be what brings the deposit
  // about.
  ASSERT_TRUE(WaitUntil([&] { return Cloud.Coins(Ada.UserId) == 820; }));
  EXPECT_EQ(Balance(), 820);
}

TEST_F(WalletServiceTest, APackThatWaitsItsTurnDoesNotGoToTheNextUser) {
  // The stalled reading keeps the wallet busy. The pack is paid for meanwhile, but its deposit has
  // to wait behind it, which leaves time to change users.
  Cloud.Break("GetWallet", {.What = Fault::Kind::Stall, .Times = 1});
  Forget(Wallet->GetBalanceAsync());
  ASSERT_TRUE(Cloud.WaitForRequests("GetWallet"));
  const auto purchase = Wallet->TryCoinPurchaseAsync(Pack);
  ASSERT_TRUE(WaitUntil([&] { return QFile::exists(StoreFile()); })) << "it is paid for once it is on disk";
  Context().AccountService().SignOut();
  SignIn(Cloud.AddUser("grace@example.com"));

  Cloud.Restore();
  // The buyer is no longer signed in when the turn comes, so the purchase ends without a deposit
  // and the pack stays on file for Ada.
  EXPECT_FALSE(Await(purchase));
  EXPECT_EQ(Balance(), 500);
  Restart(Ada);
  Context().EventBus().Fire(EventTypes::ScreenView, QString("PreloadAssetsScreen"));
  EXPECT_EQ(Balance(), 820);
}

// The one who tapped signs out, and another signs in, while the question of who pays is still open.
TEST_F(WalletServiceTest, APackTappedByOneWhoHasSignedOutIsNotBoughtForTheNextUser) {
  Cloud.Break("Identity.GetUser", {.What = Fault::Kind::Stall, .Times = 1});
  const auto purchase = Wallet->TryCoinPurchaseAsync(Pack);
  ASSERT_TRUE(Cloud.WaitForRequests("Identity.GetUser"));
  Context().AccountService().SignOut();
  const Account grace = Cloud.AddUser("grace@example.com");
  SignIn(grace);

  Cloud.Restore();
  EXPECT_TRUE(Await(purchase).Failed);
  // An empty Question means the store's dialog was never opened, and without a file nothing was
  // paid for either.
  EXPECT_FALSE(Question) << "the store asked the next user to pay";
  EXPECT_FALSE(QFile::exists(StoreFile()));
  EXPECT_EQ(Balance(), 500);
  EXPECT_EQ(Cloud.Coins(grace.UserId), 500);
}

TEST_F(WalletServiceTest, APackBoughtBeforeTheBackendKnowsTheUserIsTheirsAlone) {
  Wallet.reset();
  Engine::SceneManager::Instance().Clear();
  Context().Install<AccountService>();
  Wallet.emplace();
  // Signs in through the account service itself, which returns an empty string on success. With
  // GetUsers failing next, the backend's record of the user cannot be had when the pack is bought.
  ASSERT_EQ(Await(Context().AccountService().SignIn(Ada.Username, Ada.Password)), "");
  Cloud.Fail("GetUsers");
  const CoinPurchaseResult bought = Await(Wallet->TryCoinPurchaseAsync(Pack));
  EXPECT_FALSE(bought);
  EXPECT_TRUE(bought.Failed) << "the user must hear that the coins are still to come";
  const auto pending = Json::FromFieldJson<std::vector<Platform::Purchasing::Purchase>>(
      QString::fromUtf8(Platform::ReadFile(StoreFile())));
  ASSERT_EQ(pending.size(), 1);
  // The buyer is on record even so. Without that, the pack could not be told apart from one of
  // Grace's after the restart.
  EXPECT_FALSE(pending[0].Buyer.isEmpty());
  Cloud.Restore();

  Restart(Cloud.AddUser("grace@example.com"));
  Context().EventBus().Fire(EventTypes::ScreenView, QString("PreloadAssetsScreen"));
  EXPECT_EQ(Balance(), 500);
  Restart(Ada);
  Context().EventBus().Fire(EventTypes::ScreenView, QString("PreloadAssetsScreen"));
  EXPECT_EQ(Balance(), 820);
  // One request over the whole test: the first attempt sent none, and neither did Grace's session.
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);
}

TEST_F(WalletServiceTest, ALostAnswerIsSettledByTheWallet) {
  // The backend books the coins and then cuts off its answer. The balance has risen from 500 to
  // 820, which shows that the deposit went through, so it is confirmed rather than repeated.
  Cloud.Break("DepositCoins", {.What = Fault::Kind::CutAnswer, .Times = 1});
  EXPECT_TRUE(Await(Wallet->TryCoinPurchaseAsync(Pack)));
  Context().EventBus().Fire(EventTypes::ScreenView, QString("StoreScreen"));
  EXPECT_EQ(Balance(), 820);
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);
  EXPECT_EQ(PacksWaiting(), 0) << "confirmed to the store";
}

// Until the wallet can tell whether a deposit was made, neither another deposit nor a sale moves its balance, also
// after a restart.
TEST_F(WalletServiceTest, NothingIsDepositedOrSoldWhileTheWalletCannotTell) {
  const StoreProduct cap = Cap();
  EXPECT_TRUE(LeaveADepositUnsettled().Failed);
  // Selling the cap now would turn the expected 820 into 700, and the balance would no longer show
  // whether the 320 had arrived.
  EXPECT_EQ(Await(Wallet->TryAssetPurchaseAsync(cap)).Sale, Client::Outcome::Refused);

  Restart(Ada);
  // Earlier readings are counted too, so the wait below is for one more than there are now.
  const std::size_t reads = Cloud.Requests("GetWallet").size();
  Context().EventBus().Fire(EventTypes::ScreenView, QString("StoreScreen"));
  ASSERT_TRUE(Cloud.WaitForRequests("GetWallet", reads + 1));
  EXPECT_EQ(Await(Wallet->TryAssetPurchaseAsync(cap)).Sale, Client::Outcome::Refused);
  EXPECT_THAT(Cloud.Requests("StoreTransaction"), testing::IsEmpty());
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);

  Cloud.Restore("GetWallet");
  // The sale first settles the open deposit, now that the wallet can be read, and goes ahead after
  // that.
  EXPECT_EQ(Await(Wallet->TryAssetPurchaseAsync(cap)).Error, "");
  EXPECT_EQ(Balance(), 500 + 320 - 120);
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);
  EXPECT_EQ(PacksWaiting(), 0) << "confirmed to the store";
}

// The one who tapped signs out, and another signs in, while an earlier deposit of theirs is settled before the sale.
TEST_F(WalletServiceTest, AnItemTappedByOneWhoHasSignedOutIsNotBoughtForTheNextUser) {
  const StoreProduct cap = Cap();
  ASSERT_TRUE(LeaveADepositUnsettled().Failed);
  // The lasting failure is lifted first. The reading that settles the deposit then stalls instead
  // of failing, which holds the sale open while the users change.
  Cloud.Restore("GetWallet");
  Cloud.Break("GetWallet", {.What = Fault::Kind::Stall, .Times = 1});
  const std::size_t reads = Cloud.Requests("GetWallet").size();
  const auto sale = Wallet->TryAssetPurchaseAsync(cap);
  ASSERT_TRUE(Cloud.WaitForRequests("GetWallet", reads + 1));
  Context().AccountService().SignOut();
  const Account grace = Cloud.AddUser("grace@example.com");
  SignIn(grace);

  Cloud.Restore();
  EXPECT_EQ(Await(sale).Sale, Client::Outcome::Refused);
  EXPECT_THAT(Cloud.Requests("StoreTransaction"), testing::IsEmpty());
  EXPECT_EQ(Cloud.Coins(grace.UserId), 500);
  // The deposit had reached Ada's account although its answer was lost, and no cap was charged to
  // it.
  EXPECT_EQ(Cloud.Coins(Ada.UserId), 820);
}

TEST_F(WalletServiceTest, DamagedFilesAreSetAside) {
  const QString deposits = Platform::PersistentDataPath() + "/SentDeposits.json";
  // Both files break off in the middle of an entry, as after an interrupted write.
  for (const QString& file : {StoreFile(), deposits}) Platform::WriteFile(file, R"([{"TransactionId": )");
  Restart(Ada);
  // The unreadable files are kept under another name, and the wallet carries on without them.
  for (const QString& file : {StoreFile(), deposits}) EXPECT_TRUE(QFile::exists(file + ".damaged")) << qPrintable(file);
  EXPECT_TRUE(Await(Wallet->TryCoinPurchaseAsync(Pack)));
  EXPECT_EQ(Balance(), 820);
}

TEST_F(WalletServiceTest, AnItemCostsItsPriceOrYieldsTheBackendsWords) {
  // With a single cap in stock, the second purchase is turned down by the backend. 500 - 120 = 380
  // shows that it cost nothing.
  Cloud.SetStore(R"([{"assetId": "cap", "price": 120, "availableInstanceCount": 1}])");
  StoreProduct cap;
  cap.Guid = "cap";
  EXPECT_EQ(Await(Wallet->TryAssetPurchaseAsync(cap)).Error, "");
  EXPECT_EQ(Await(Wallet->TryAssetPurchaseAsync(cap)).Error,
            R"(Error calling StoreTransaction: 400 { "message": "Error: asset is sold out" })");
  EXPECT_EQ(Balance(), 380);
  EXPECT_EQ(Cloud.Closet(Ada.UserId), QStringList{"cap"});

  // An answer without a coins field counts as a balance of 0, not as an error.
  Cloud.Answer("GetWallet", 200, "{}");
  EXPECT_EQ(Balance(), 0);
}

TEST_F(WalletServiceTest, ASecondAdapterHasNoStoreAndLeavesTheFirstAlone) {
  InAppPurchaseAdapter second;
  StepFrames(2);
  // A single root object is left after two frames, so the second adapter adds none that lasts.
  EXPECT_EQ(Engine::GameObject::Roots().size(), 1);
  // Calls on the second adapter fail with an error instead of waiting for a store that will not
  // answer.
  EXPECT_THROW(Await(second.GetAllProductsAsync()), Error);
  EXPECT_THROW(Await(second.TryPurchaseAsync("coins1", "")), Error);

  InAppPurchaseStoreListener::Instance()->PurchaseEvent.Invoke(true);
  EXPECT_EQ(Balance(), 500) << "an event with no purchase pending changes nothing";
  EXPECT_TRUE(Await(Wallet->TryCoinPurchaseAsync(Pack)));
}

}  // namespace
}  // namespace Kivos::Services
