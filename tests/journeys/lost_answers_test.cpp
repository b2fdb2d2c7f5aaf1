#include <QDir>
#include <QFile>

#include <sys/mount.h>
#include <unistd.h>

#include "avatar/avatar_definition_manager.h"
#include "services/store/closet_manager.h"
#include "store_journey.h"
#include "support/child_process.h"

namespace Kivos::Testing {
namespace {

using enum UI::BuyAssetButtonState;
using Sandbox::Response;

/// A small file system of its own under a folder, which can be filled to the last byte.
class SmallDisk {
 public:
  explicit SmallDisk(QString folder) : folder_(std::move(folder)) {
    QDir().mkpath(folder_);
    mounted_ = mount("tmpfs", qPrintable(folder_), "tmpfs", 0, "size=64m") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(qPrintable(folder_), MNT_DETACH);
  }
  bool IsMounted() const { return mounted_; }

  void Fill() const {
    QFile filler(Filler());
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(64 * 1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // What is left is less than a block.
    while (filler.write("x", 1) == 1 && filler.flush()) {
    }
  }
  void Free() const { QFile::remove(Filler()); }

 private:
  QString Filler() const { return folder_ + "/filler"; }

  QString folder_;
  bool mounted_ = false;
};

/// Mounting takes a right that root has. Anyone else runs the current test again in a user and mount namespace of
/// their own, where they are root.
void RunAsRootOfANamespace() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  ChildProcess again("unshare", {"--map-root-user", "--mount", QCoreApplication::applicationFilePath(),
                                 QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
  EXPECT_EQ(again.WaitForExit(), 0) << qPrintable(again.Output());
  EXPECT_TRUE(again.Output().contains(QString("[       OK ] %1.%2").arg(test.test_suite_name(), test.name())))
      << qPrintable(again.Output());
}

const Response kBadGateway{502, "<html><body>Bad Gateway</body></html>", {{"Content-Type", "text/html"}}};

/// The backend does the job and a gateway answers for it.
Fault AfterTheWork(Response answer) {
  return {.What = Fault::Kind::AnswerAfter, .Answer = std::move(answer), .Times = 1};
}

// A sale whose outcome is unknown is settled by the backend's closet before anything is offered again. The user may
// own copies that the app has not heard of, bought on another device.
struct LostSale {
  const char* name;
  Fault fault;
  bool madeTheSale;
  int copiesElsewhere = 0;
};

class LostSaleJourney : public StoreJourney, public testing::WithParamInterface<LostSale> {};

TEST_P(LostSaleJourney, AnItemIsPaidForOnce) {
  const Asset& cap = Offer("Cap", 250);
  GoShopping();
  for (int i = 0; i < GetParam().copiesElsewhere; ++i) Cloud.AddToCloset(User.UserId, *cap.AssetId);
  const qsizetype before = GetParam().copiesElsewhere;
  View("Cap");
  Cloud.Break("StoreTransaction", GetParam().fault);
  Tap("buyButton");
  ASSERT_TRUE(Cloud.WaitForRequests("StoreTransaction"));

  if (GetParam().madeTheSale) {
    WaitFor("the outcome",
            [&] { return ButtonState() != AddingToCloset || CurrentScreen() != ScreenNames::ProductViewScreen; });
    ASSERT_NE(ButtonState(), Normal) << "Buy is offered again for an item that is paid for";
  } else {
    WaitFor("the outcome", [&] { return Shows("errorToast") || CurrentScreen() != ScreenNames::ProductViewScreen; });
    ASSERT_EQ(CurrentScreen(), ScreenNames::ProductViewScreen) << "an item that was not sold is delivered";
    EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
    EXPECT_EQ(ButtonState(), Normal);
    WaitForCoins("sheetBalance", "500 coins");
    EXPECT_EQ(std::pair(Coins(), Owned(cap)), std::pair(qint64{500}, before));
    Tap("buyButton");
  }
  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  WaitFor("the cap on the avatar", [&] { return IsWorn(cap); });
  EXPECT_EQ(std::pair(Coins(), Owned(cap)), std::pair(qint64{250}, before + 1));
  EXPECT_EQ(Context().ClosetManager().ClosetItemsGuid().count(*cap.AssetId), 1);
  EXPECT_EQ(Cloud.Requests("StoreTransaction").size(), GetParam().madeTheSale ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    StoreTransaction, LostSaleJourney,
    testing::Values(LostSale{"CutAnswer", {.What = Fault::Kind::CutAnswer, .Times = 1}, true},
                    LostSale{"DropAnswer", {.What = Fault::Kind::DropAnswer, .Times = 1}, true},
                    LostSale{"Drop", {.What = Fault::Kind::Drop, .Times = 1}, false},
                    LostSale{"Json500AfterTheSale", AfterTheWork({500, R"({ "message": "Internal server error" })"}),
                             true},
                    LostSale{"Html502AfterTheSale", AfterTheWork(kBadGateway), true},
                    LostSale{"Json503AfterTheSale", AfterTheWork({503, R"({"message":"Service Unavailable"})"}), true},
                    LostSale{"Html504AfterTheSale", AfterTheWork(kGatewayTimeOut), true},
                    LostSale{"UnreadableAnswerAfterTheSale", AfterTheWork({200, "<html>"}), true},
                    LostSale{"Html504WithoutASale", {.Answer = kGatewayTimeOut, .Times = 1}, false},
                    LostSale{"Html504AfterTheSaleOfAnotherCopy", AfterTheWork(kGatewayTimeOut), true, 1},
                    LostSale{"DropWithACopyFromAnotherDevice", {.What = Fault::Kind::Drop, .Times = 1}, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreJourney, ARefusedSaleShowsTheBalanceThatTheBackendHolds) {
  const Asset& cap = Offer("Cap", 250);
  GoShopping();
  View("Cap");
  WaitForCoins("sheetBalance", "500 coins");
  Cloud.SetCoins(User.UserId, 400);  // spent on another device meanwhile
  Cloud.Answer("StoreTransaction", 403, R"({ "message": "Error: not allowed" })");
  Tap("buyButton");
  EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
  EXPECT_EQ(ButtonState(), Normal);
  WaitForCoins("sheetBalance", "400 coins");
  EXPECT_EQ(std::pair(Coins(), Owned(cap)), std::pair(qint64{400}, qsizetype{0}));
}

TEST_F(StoreJourney, BuyStaysOffUntilTheBackendCanTellWhetherTheSaleWentThrough) {
  const Asset& cap = Offer("Cap", 250);
  GoShopping();
  View("Cap");
  Cloud.Break("StoreTransaction", {.What = Fault::Kind::DropAnswer, .Times = 1});
  WaitForCoins("sheetBalance", "500 coins");
  // The closet is read before the sale, too: it is what the closet after it is compared with.
  Cloud.Drop("GetWallet");
  Tap("buyButton");
  ASSERT_TRUE(Cloud.WaitForRequests("StoreTransaction"));
  Cloud.Drop("GetCloset");
  EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
  EXPECT_EQ(ButtonState(), AddingToCloset);
  Advance(10s);
  EXPECT_EQ(ButtonState(), AddingToCloset);
  EXPECT_TRUE(Shows("errorToast")) << "the message stays while the backend cannot be reached";
  Picture("store-product-unreachable");

  Cloud.Restore("GetCloset");
  Cloud.Restore("GetWallet");
  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  EXPECT_EQ(std::pair(Coins(), Owned(cap)), std::pair(qint64{250}, qsizetype{1}));
  EXPECT_EQ(Cloud.Requests("StoreTransaction").size(), 1);
}

/// What the sandbox's wallet answers for a user who holds `coins`.
Response WalletAnswer(const Account& user, qint64 coins) {
  return {200, QString(R"({"userId": "%1", "coins": %2})").arg(user.UserId).arg(coins).toUtf8()};
}

// A pack is paid for, and its deposit fails or loses its answer. The wallet, read before the deposit and after it,
// tells whether it was made: a pack made is confirmed as after a success, one not made waits and is deposited with
// the next change of screen. None is credited twice.
struct LostDeposit {
  const char* name;
  Fault fault;
  bool madeTheDeposit;
};

class LostDepositJourney : public StoreJourney, public testing::WithParamInterface<LostDeposit> {};

TEST_P(LostDepositJourney, APackIsPaidInOnce) {
  GoShopping();
  WaitForCoins("storeBalance", "500");
  Cloud.Break("DepositCoins", GetParam().fault);
  ChoosePack("Get more coins");
  Tap("Buy for $9.99");
  WaitFor("the deposit", [&] { return !Cloud.Requests("DepositCoins").empty(); });
  if (GetParam().madeTheDeposit) {
    WaitForCoins("storeBalance", "1,650");
    EXPECT_FALSE(Shows("errorToast")) << "a deposit that the wallet shows made is a success";
    EXPECT_THAT(PendingPacks(), testing::IsEmpty());
  } else {
    EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
    WaitForCoins("storeBalance", "500");
    EXPECT_EQ(PendingPacks().size(), 1);
  }
  EXPECT_EQ(Coins(), GetParam().madeTheDeposit ? 1650 : 500);
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);

  Tap("storeClose");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EnterStore();
  WaitForCoins("storeBalance", "1,650");
  WaitFor("no pack waiting", [&] { return PendingPacks().empty(); });
  EXPECT_EQ(Coins(), 1650);
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), GetParam().madeTheDeposit ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    DepositCoins, LostDepositJourney,
    testing::Values(LostDeposit{"Refused", {.Answer = {400, R"({ "message": "Bad request" })"}, .Times = 1}, false},
                    LostDeposit{"Json500WithoutTheDeposit",
                                {.Answer = {500, R"({ "message": "Internal server error" })"}, .Times = 1},
                                false},
                    LostDeposit{"Drop", {.What = Fault::Kind::Drop, .Times = 1}, false},
                    LostDeposit{
                        "Throttled", {.Answer = {429, R"({ "message": "Too many requests" })"}, .Times = 1}, false},
                    LostDeposit{"Json302AfterTheDeposit", AfterTheWork({302, "{}"}), true},
                    LostDeposit{"Html502AfterTheDeposit", AfterTheWork(kBadGateway), true},
                    LostDeposit{"Html504AfterTheDeposit", AfterTheWork(kGatewayTimeOut), true},
                    LostDeposit{"UnreadableAnswerAfterTheDeposit", AfterTheWork({200, "<html>"}), true},
                    LostDeposit{"CutAnswer", {.What = Fault::Kind::CutAnswer, .Times = 1}, true},
                    LostDeposit{"DropAnswer", {.What = Fault::Kind::DropAnswer, .Times = 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every deposit is made and answered by a gateway's 502, and the wallet answers once, before the first: the deposit
// of a pack stays unsettled until the test lets the wallet answer again.
class UnsettledDeposit : public StoreJourney {
 protected:
  /// Buys a pack with the sheet that `opener` opens.
  void BuyAPack(const QString& opener) {
    Cloud.Break("DepositCoins", {.What = Fault::Kind::AnswerAfter, .Answer = kBadGateway});
    Cloud.Break("GetWallet", {.Answer = kBadGateway});
    Cloud.Break("GetWallet", {.Answer = WalletAnswer(User, 500), .Times = 1});
    ChoosePack(opener);
    Tap("Buy for $9.99");
    EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
  }
};

// Reading the balance again and again, on each visit and every few seconds, deposits nothing.
TEST_F(UnsettledDeposit, IsNotSentAgainByTheStoresReads) {
  GoShopping();
  WaitForCoins("storeBalance", "500");
  BuyAPack("Get more coins");

  for (int visit = 0; visit < 2; ++visit) {
    Tap("storeClose");
    WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
    EnterStore();
    for (int read = 0; read < 3; ++read) {
      const std::size_t reads = Cloud.Requests("GetWallet").size();
      Advance(5s);
      WaitFor("the balance, read again", [&] { return Cloud.Requests("GetWallet").size() > reads; });
    }
  }
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);
  EXPECT_EQ(Coins(), 1650);
  EXPECT_EQ(PendingPacks().size(), 1) << "a pack is confirmed only once the wallet shows it";

  Cloud.Restore("GetWallet");
  WaitForCoins("storeBalance", "1,650");
  WaitFor("the pack confirmed", [&] { return PendingPacks().empty(); });
  Tap("storeClose");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EnterStore();
  WaitForCoins("storeBalance", "1,650");
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);
  EXPECT_EQ(Coins(), 1650);
}

// The product view's coin check reads the balance each time Buy is tapped; nothing is sold before the wallet tells.
TEST_F(UnsettledDeposit, IsNotSentAgainByTheCoinCheck) {
  const Asset& cap = Offer("Cap", 250);
  GoShopping();
  View("Cap");
  WaitForCoins("sheetBalance", "500 coins");
  BuyAPack("Get coins");
  for (int tap = 0; tap < 3; ++tap) {
    Tap("buyButton");
    EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
  }
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);
  EXPECT_THAT(Cloud.Requests("StoreTransaction"), testing::IsEmpty());

  Cloud.Restore("GetWallet");
  Tap("buyButton");
  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  EXPECT_EQ(std::pair(Coins(), Owned(cap)), std::pair(qint64{1400}, qsizetype{1}));
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1);
  EXPECT_THAT(PendingPacks(), testing::IsEmpty());
}

// The app ends while its deposit is under way, and the backend makes it or not. The platform's store hands the pack
// back at the next start, and the wallet tells whether to deposit it.
class DepositAtACrash : public StoreJourney, public testing::WithParamInterface<bool> {};

TEST_P(DepositAtACrash, IsSettledByTheWalletAfterTheRestart) {
  const bool made = GetParam();
  GoShopping();
  WaitForCoins("storeBalance", "500");
  Cloud.Break("DepositCoins", {.What = Fault::Kind::Stall, .Times = 1});
  ChoosePack("Get more coins");
  Tap("Buy for $9.99");
  WaitFor("the deposit", [&] { return !Cloud.Requests("DepositCoins").empty(); });
  Quit();
  if (made) Cloud.Restore("DepositCoins");  // The backend goes on with it after the app has gone.
  EXPECT_EQ(Coins(), made ? 1650 : 500);

  StartSignedIn(User);
  WaitForGrid();
  WaitFor("the pack settled", [&] { return PendingPacks().empty(); });
  EnterStore();
  WaitForCoins("storeBalance", "1,650");
  EXPECT_EQ(Coins(), 1650);
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), made ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(DepositCoins, DepositAtACrash, testing::Bool(),
                         [](const auto& info) { return info.param ? "Made" : "NotMade"; });

TEST_F(StoreJourney, ARefusedDepositIsMadeOnceTheBackendTakesIt) {
  GoShopping();
  Cloud.Fail("DepositCoins");
  ChoosePack("Get more coins");
  Tap("Buy for $9.99");
  EXPECT_EQ(WaitForToast(), UI::kServiceUnavailableMessage);
  Picture("store-deposit-failed");
  Advance(3500ms);
  Cloud.Restore();

  Tap("storeClose");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  WaitFor("the deposit", [&] { return PendingPacks().empty(); });
  EXPECT_EQ(Coins(), 1650);
  EnterStore();
  WaitForCoins("storeBalance", "1,650");
  EXPECT_EQ(Coins(), 1650);
}

TEST_F(StoreJourney, AFullDiskRefusesAPackAloudAndLosesNoConfirmation) {
  const SmallDisk disk(Platform::PersistentDataPath());
  if (!disk.IsMounted() && geteuid() != 0) return RunAsRootOfANamespace();
  ASSERT_TRUE(disk.IsMounted()) << "root could not mount a small file system";
  GoShopping();
  WaitForCoins("storeBalance", "500");

  disk.Fill();
  ChoosePack("Get more coins");
  Tap("Buy for $9.99");
  EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
  EXPECT_TRUE(Log.Contains("The simulated store cannot sell"));
  EXPECT_EQ(Coins(), 500);
  EXPECT_THAT(PendingPacks(), testing::IsEmpty());
  disk.Free();

  // Paid for and deposited, but the disk is full again before the store can write that down.
  Cloud.Break("DepositCoins", {.What = Fault::Kind::Stall, .Times = 1});
  ChoosePack("Get more coins");
  Tap("Buy for $9.99");
  WaitFor("the deposit", [&] { return Cloud.Requests("DepositCoins").size() == 1; });
  disk.Fill();
  Cloud.Restore();
  WaitForCoins("storeBalance", "1,650");
  EXPECT_TRUE(Log.Contains("cannot record a confirmation"));
  Tap("storeClose");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EnterStore();
  WaitForCoins("storeBalance", "1,650");
  EXPECT_EQ(Cloud.Requests("DepositCoins").size(), 1) << "one run confirms a pack once";

  disk.Free();
  Quit();
  EXPECT_THAT(PendingPacks(), testing::IsEmpty());
  StartSignedIn(User);
  WaitForGrid();
  EnterStore();
  WaitForCoins("storeBalance", "1,650");
  EXPECT_EQ(Coins(), 1650);
}

using LostAvatarWrite = EditorJourney;

TEST_F(LostAvatarWrite, ABodyTypeChoiceWhoseAvatarWasMadeGoesOn) {
  const Account account = Cloud.AddUser();
  StoreToken(account.RefreshToken);
  Launch();
  WaitForScreen(ScreenNames::GenderScreen);
  Cloud.Break("CreateAvatar", AfterTheWork(kGatewayTimeOut));
  Tap("Male");
  WaitFor("the outcome", [&] { return CurrentScreen() == ScreenNames::PreloadAssetsScreen || Shows("errorToast"); });
  ASSERT_EQ(CurrentScreen(), ScreenNames::PreloadAssetsScreen) << "the avatar that was made is taken";

  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  const auto expected = Context().AvatarDefinitionManager().GetDefaultKivoForBodyType("male");
  EXPECT_EQ(Cloud.AvatarDefinitions(account.UserId), QStringList(expected->ToJson()));
  EXPECT_EQ(Cloud.Requests("CreateAvatar").size(), 1);
}

TEST_F(LostAvatarWrite, ASaveThatWasMadeIsReportedSaved) {
  const Account ada = StartEditing();
  const QString jacket = ChooseAnother("Tops", "jacket");
  Cloud.Break("UpdateAvatar", AfterTheWork(kBadGateway));
  Save();
  WaitFor("the outcome", [&] { return Shows("Kivo saved") || Shows("errorToast"); });
  EXPECT_TRUE(Shows("Kivo saved"));
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId).size(), 1);
  EXPECT_TRUE(Cloud.AvatarDefinitions(ada.UserId).value(0).contains(jacket));
  EXPECT_EQ(Cloud.Requests("UpdateAvatar").size(), 1);
}

}  // namespace
}  // namespace Kivos::Testing
