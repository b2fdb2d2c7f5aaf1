/*
 * Plays whole shopping trips against the fake backend and checks coins, closet, button state and
 * avatar after each. Offers are set up first, then GoShopping publishes them and signs in; a later
 * change to an offer reaches the backend only through PublishOffers. Stalled, failed or dropped
 * routes put the app into a chosen half-finished state, and Restore lets it go on. Coins and Owned
 * read the backend's truth, while the button, cards and balance widgets tell what the shopper
 * sees, so the two are checked separately.
 */
#include "content/asset_manager.h"
#include "store_journey.h"

namespace Kivos::Testing {
namespace {

using enum UI::BuyAssetButtonState;

// The part of the name before the first dash is the subcategory: "hair-0042-long" is looked up
// under "hair". A subcategory without a list counts as not in the editor.
bool IsInTheEditor(const Services::Model::Asset& asset) {
  const auto* listed = Context().AssetManager().GetValidAssetsInSubcategory(asset.Name->section('-', 0, 0));
  return listed && std::ranges::any_of(*listed, [&](const auto* entry) { return entry->Guid == asset.AssetId; });
}

TEST_F(StoreJourney, FromTooFewCoinsToWearingTheItemAfterARestart) {
  // Offers is a deque, so this reference stays valid when more offers are added behind it.
  const Asset& jacket = Offer("Dream Jacket", 1600);
  GoShopping();
  EXPECT_FALSE(IsInTheEditor(jacket));
  View("Dream Jacket");
  WaitForCoins("sheetBalance", "500 coins");
  Tap("buyButton");
  EXPECT_EQ(ReadToast(), "You don't have enough coins!");
  // The refusal comes from the app itself, before a sale is sent.
  EXPECT_THAT(Cloud.Requests("StoreTransaction"), testing::IsEmpty());

  ChoosePack("Get coins");
  Tap("Buy for $9.99");
  const auto& display = dynamic_cast<UI::CoinWidget&>(Item("sheetBalance"));
  // Buying starts as soon as the display moves, so that it still shows less than the price while
  // the backend already holds 1,650 coins.
  WaitFor("the count-up", [&] { return display.Amount() > 500; });
  Cloud.Stall("StoreTransaction");
  Tap("buyButton");
  // The second tap lands while the first sale is held. It must not send another, which the count
  // of requests below confirms.
  Tap("buyButton");
  EXPECT_LT(display.Amount(), 1600) << "the purchase must not depend on how far the display has counted";
  EXPECT_EQ(ButtonState(), AddingToCloset);
  Cloud.Restore();

  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  // 500 + 1,000 + 150 - 1,600 = 50.
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Cloud.Requests("StoreTransaction").size(), 1);
  WatchVideoUntil(4.1);
  Advance(600ms);
  EXPECT_TRUE(VideoEnded || Shows("Continue")) << "the video's own time brings the panel, whatever the clock says";
  WaitFor("Dream Jacket");
  Tap("Continue");
  WaitForScreen(ScreenNames::HomeScreen);
  WaitFor("the jacket on the avatar", [&] { return IsWorn(jacket); });

  Advance(1s);
  Tap("edit");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EXPECT_TRUE(IsInTheEditor(jacket));
  WaitForGrid();
  Save();
  WaitFor("the saved avatar", [&] { return Cloud.AvatarDefinitions(User.UserId).at(0).contains(*jacket.Name); });

  // Starts the app anew for the same user, with the backend keeping the closet and the saved
  // avatar.
  StartSignedIn(User);
  WaitForGrid();
  WaitFor("the jacket after the restart", [&] { return IsWorn(jacket); });
  EXPECT_TRUE(IsInTheEditor(jacket));
  EnterStore();
  EXPECT_TRUE(CardOf("Dream Jacket").IsOwn());
  WaitForCoins("storeBalance", "50");
}

TEST_F(StoreJourney, AFreeItemNeedsNoCoinsAndABrokenVideoTrapsNobody) {
  const Asset& gift = Offer("Gift", std::nullopt);
  Cloud.SetCoins(User.UserId, 0);
  GoShopping();
  // Breaks the video only, so the sale and the garment still go through.
  Cloud.Fail(".mp4");
  View("Gift");
  EXPECT_TRUE(Shows("FREE"));
  Tap("buyButton");
  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  // Without a playing video the app's clock brings the panel: it is still away after 3.8 seconds
  // and there after 4.2.
  Advance(3800ms);
  EXPECT_FALSE(Shows("Continue"));
  Advance(400ms);
  EXPECT_TRUE(Shows("Continue"));
  EXPECT_EQ(Owned(gift), 1);
}

TEST_F(StoreJourney, SoldOutAndOwnedItems) {
  Offer("Gone", 100).AvailableInstanceCount = 0;
  Asset& last = Offer("Last One", 100);
  last.Description.reset();
  Asset& mine = Offer("Mine", 500);
  // One character more than the page shows, so the text is cut to 225 and gets the dots.
  mine.Description = QString(226, 'x');
  Cloud.AddToCloset(User.UserId, *mine.AssetId);
  GoShopping();

  View("Gone");
  EXPECT_EQ(ButtonState(), SoldOut);
  BackToList();

  View("Last One");
  EXPECT_EQ(TextOf("productDescription"), "") << "the previous item's description must not stay";
  // The last one goes while its page is open. The page still offers it, and only the answer to the
  // purchase tells that it is gone.
  last.AvailableInstanceCount = 0;
  PublishOffers();
  Tap("buyButton");
  EXPECT_EQ(ReadToast(), "Sorry, Asset is sold out!");
  EXPECT_EQ(ButtonState(), SoldOut);
  // The card changes at once, and must still say so after BackToList has loaded the cards again.
  EXPECT_TRUE(CardOf("Last One").IsSoldOut());
  BackToList();
  EXPECT_TRUE(CardOf("Last One").IsSoldOut());

  View("Mine");
  EXPECT_EQ(TextOf("productDescription"), QString(225, 'x') + "...");
  // The full name is needed, as the fixture's own Owned method hides the enumerator.
  EXPECT_EQ(ButtonState(), UI::BuyAssetButtonState::Owned);
  Tap("buyButton");
  Advance(400ms);
  // Declining must cost nothing; accepting below takes the 500 coins and adds a second copy.
  Tap("No, thanks");
  Advance(400ms);
  EXPECT_EQ(Coins(), 500);
  Tap("buyButton");
  Advance(400ms);
  Tap("Buy it again");
  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Owned(mine), 2);
}

TEST_F(StoreJourney, EachRefusedRequestLeavesTheCoinsAndTheClosetRight) {
  const Asset& cap = Offer("Cap", 200);
  Asset& unlisted = Offer("Unlisted", 100);
  // The backend sells this item, but its garment cannot be found afterwards.
  unlisted.AssetId = "not-in-the-index";
  GoShopping();
  WaitForCoins("storeBalance", "500");

  // View counts requests for the balance and not their success, so it returns even though this one
  // fails.
  Cloud.Fail("GetWallet");
  View("Cap");
  // Breaks the purchase at two points, first at the balance and then at the sale. Restore clears
  // the first fault before the second pass, and neither may cost coins.
  for (const char* route : {"GetWallet", "StoreTransaction"}) {
    SCOPED_TRACE(route);
    Cloud.Fail(route);
    Tap("buyButton");
    EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
    EXPECT_EQ(ButtonState(), Normal);
    EXPECT_EQ(std::pair(Coins(), Owned(cap)), std::pair(qint64{500}, qsizetype{0}));
    Cloud.Restore();
  }

  // From here the sale succeeds and only the delivery fails. The toast is the same as before, but
  // the coins are spent, so the button must say that the item is owned.
  Cloud.Fail("ContentFile");
  Tap("buyButton");
  EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
  EXPECT_EQ(ButtonState(), UI::BuyAssetButtonState::Owned);
  EXPECT_EQ(Owned(cap), 1);
  WaitForCoins("sheetBalance", "300 coins");
  Cloud.Restore();

  BackToList();
  View("Unlisted");
  Tap("buyButton");
  EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage);
  EXPECT_EQ(ButtonState(), UI::BuyAssetButtonState::Owned);
  // The cap left 300 coins, and the unlisted item took 100 although it could not be delivered.
  EXPECT_EQ(Coins(), 200);
}

TEST_F(StoreJourney, APackIsCancelledBoughtAndPaidForJustBeforeACrash) {
  GoShopping();
  ChoosePack("Get more coins");
  Tap("Cancel");
  WaitFor("the refusal", [&] { return Log.Contains("Coin Purchase Failed"); });
  EXPECT_EQ(Coins(), 500);

  ChoosePack("Get more coins");
  Tap("Buy for $9.99");
  WaitForCoins("storeBalance", "1,650");

  // Only one deposit is held, so the one sent after the restart gets through.
  Cloud.Break("DepositCoins", {.What = Fault::Kind::Stall, .Times = 1});
  ChoosePack("Get more coins");
  Tap("Buy for $9.99");
  // The first request belongs to the pack bought above; the second is the held one. Restarting now
  // leaves a paid pack without its coins.
  WaitFor("the deposit", [&] { return Cloud.Requests("DepositCoins").size() == 2; });
  StartSignedIn(User);
  WaitForGrid();
  // 1,650 + 1,150 = 2,800. The wait stands before EnterStore, so the store cannot be what triggers
  // the deposit.
  WaitFor("the coins, without a visit to the store", [&] { return Coins() == 2800; });
  EnterStore();
  WaitForCoins("storeBalance", "2,800");
}

TEST_F(StoreJourney, AnItemPaidForAfterLeavingItsPageStillArrives) {
  const Asset& cap = Offer("Cap", 200);
  GoShopping();
  BuyAndLeaveWhileTheSaleIsHeld("Cap");
  View("Cap");
  EXPECT_EQ(ButtonState(), AddingToCloset) << "coming back must not allow a second payment";
  BackToList();

  Cloud.Restore();
  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  EXPECT_TRUE(IsInTheEditor(cap));
  EXPECT_EQ(Coins(), 300);
}

TEST_F(StoreJourney, APaymentThatEndsAfterLeavingTheStoreOnlyFillsTheCloset) {
  const Asset& cap = Offer("Cap", 200);
  GoShopping();
  BuyAndLeaveWhileTheSaleIsHeld("Cap");
  Tap("storeClose");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);

  Cloud.Restore();
  // Also ends on the wrong screen, so that a mistake fails at the check below and not by a
  // timeout.
  WaitFor("the delivery", [&] {
    return CurrentScreen() == ScreenNames::AssetPurchasedScreen || Log.Contains("A bought item waits in the closet");
  });
  Advance(3s);
  EXPECT_EQ(CurrentScreen(), ScreenNames::AtelixRuzoduDcreen);
  EXPECT_TRUE(IsInTheEditor(cap));
  EXPECT_FALSE(IsWorn(cap)) << "the outfit being edited must not change by itself";
  EXPECT_EQ(std::pair(Coins(), Owned(cap)), std::pair(qint64{300}, qsizetype{1}));

  EnterStore();
  EXPECT_TRUE(CardOf("Cap").IsOwn());
}

TEST_F(StoreJourney, AGarmentThatArrivesAfterLeavingTheStoreOnlyFillsTheCloset) {
  const Asset& cap = Offer("Cap", 200);
  GoShopping();
  const QStringList outfit = Actor().GetCurrentWardrobeAssets();
  View("Cap");
  const QString garment = *cap.Name + ".glb";
  Cloud.Stall(garment);
  Tap("buyButton");
  // The garment is asked for once the item is bought, so here the sale is over and only the file
  // is held.
  ASSERT_TRUE(Cloud.WaitForRequests(garment));
  BackToList();
  Tap("storeClose");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);

  Cloud.Restore();
  WaitFor("the delivery", [&] { return Log.Contains("A bought item waits in the closet"); });
  // IsWorn is false while the avatar is still changing, so the checks below mean something only
  // once it has settled.
  WaitForAvatar();
  EXPECT_EQ(CurrentScreen(), ScreenNames::AtelixRuzoduDcreen);
  EXPECT_FALSE(IsWorn(cap)) << "the outfit being edited must not change by itself";
  EXPECT_EQ(Actor().GetCurrentWardrobeAssets(), outfit);
  EXPECT_TRUE(IsInTheEditor(cap));
  EXPECT_EQ(std::pair(Coins(), Owned(cap)), std::pair(qint64{300}, qsizetype{1}));
  EXPECT_EQ(Cloud.Requests("StoreTransaction").size(), 1);
}

// Neither a catalogue nor a balance that cannot be read passes for an empty store or an empty wallet.
TEST_F(StoreJourney, AStoreThatCannotReadSaysSoAndReadsItsBalanceAgain) {
  Offer("Cap", 250);
  PublishOffers();
  // A dropped connection and a failed request give different messages, which tells the catalogue's
  // toast from the balance's.
  Cloud.Drop("GetAssetsByFilter");
  Cloud.Fail("GetWallet");
  StartSignedIn(User);
  WaitForGrid();
  Tap("shop");
  WaitForScreen(ScreenNames::StoreScreen);
  EXPECT_EQ(WaitForToast(), UI::kNoInternetMessage) << "the catalogue, asked for again on the way in";
  // With the 2000ms below this makes the 3500ms that ReadToast waits, split to take the picture
  // while the toast is up.
  Advance(1500ms);
  Picture("store-unreadable");
  Advance(2000ms);
  EXPECT_TRUE(Shows("The shop could not be opened")) << "not an empty shop";
  EXPECT_EQ(ReadToast(), UI::kServiceUnavailableMessage) << "the balance, read again";

  Cloud.Restore("GetWallet");
  WaitForCoins("storeBalance", "500");
  Tap("Get more coins");
  WaitFor("$9.99");
  // Each query went once more on a fresh connection, as a read whose connection closed before its answer does.
  EXPECT_EQ(Cloud.Requests("GetAssetsByFilter").size(), 4);
}

TEST_F(StoreJourney, TheListHasSectionsAndKeepsItsPlace) {
  for (const bool onMarketplace : {true, true, false, false, true}) {
    // The size is read before Offer adds the item, so the titles run from "Item 0" to "Item 4".
    Asset& asset = Offer(QString("Item %1").arg(Offers.size()), 100);
    if (onMarketplace) asset.Store.emplace();
  }
  GoShopping();
  QString layout;
  for (const UI::ThumbnailWidget* card : Store().Thumbnails()) {
    layout += QString(card->StoreProduct()->ShowHeaders ? "H%1 " : "%1 ").arg(card->Offset());
  }
  // An H marks a card that opens a new section, where the marketplace flag differs from the card
  // before. The first section has none, and Item 2 and Item 4 each start one.
  EXPECT_EQ(layout, "0 0 H40 40 H40 ");
  EXPECT_EQ(Store().Thumbnails().back()->opacity(), 0);

  Drag({200, 800}, {200, 400}, 300ms, 300ms);
  Advance(1s);
  EXPECT_EQ(Store().Thumbnails().back()->opacity(), 1);
  View("Item 4");
  BackToList();
  // The list was loaded again on the way back, which must not send it to the top.
  EXPECT_GT(List().Position().y(), 300);

  const std::size_t queries = Cloud.Requests("GetAssetsByFilter").size();
  Tap("storeClose");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EXPECT_THAT(Store().Thumbnails(), testing::IsEmpty());
  // Leaving drops the cards and asks for the catalogue anew, hence one query more than before.
  EXPECT_TRUE(Cloud.WaitForRequests("GetAssetsByFilter", queries + 1));
}

TEST_F(StoreJourney, TheDevelopersSceneListsAndBuysPacks) {
  Launch("IAPTest");
  StepFrames(3);
  Tap("List the products");
  Tap("Buy the test pack");
  Advance(400ms);
  Tap("Buy for $0.99");
  Advance(400ms);
  Picture("store-purchasing-test-scene");
  const std::string record = TextOf("purchasingRecord").toStdString();
  EXPECT_THAT(record, testing::HasSubstr("Product Count = 6\n---PRODUCT ID: coins1,\n---STORE ID: coins1,"));
  // The purchase's result must be the last thing on record, after the list of products.
  EXPECT_THAT(record, testing::EndsWith("PRODUCT: coins1\n\n====> TestPurchase() returned! Success True"));
}

}  // namespace
}  // namespace Kivos::Testing
