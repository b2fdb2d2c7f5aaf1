/*
 * Takes named pictures of the store's list, product sheet, coin packs, celebration and empty
 * state. First picks items out of the pack by their properties, and View then finds them on screen
 * by title. A test that sets its own texts makes offers instead, which GoShopping publishes before
 * signing in. Waits for previews and balances stand before pictures that could otherwise catch
 * them half loaded.
 */
#include "services/store/store_service.h"
#include "store_journey.h"

namespace Kivos::Testing {
namespace {

/// Walks through the starter pack's own store, stopping at every look that it has.
class StorePictures : public StoreJourney {
 protected:
  // Fits only a user who still has the first 500 coins, so it must come before a purchase.
  void ViewAndPicture(const Asset& asset, const QString& name) {
    View(*asset.DisplayName);
    WaitForCoins("sheetBalance", "500 coins");
    Picture(name);
  }

  template <class Predicate>
  const Asset& First(Predicate matches) const {
    const auto found = std::ranges::find_if(Items, matches);
    if (found == Items.end()) throw Error("The starter pack's store has no such item");
    return *found;
  }

  const std::vector<Asset> Items = PackItems();
};

TEST_F(StorePictures, TheListAndEveryButtonState) {
  const Asset& owned = First([](const Asset& asset) { return !asset.Store && asset.Price; });
  Cloud.AddToCloset(User.UserId, *owned.AssetId);
  GoShopping();
  WaitFor("the previews",
          [] { return std::ranges::all_of(Store().LoadedItems(), &Services::StoreProduct::IsTextureLoaded); });
  WaitForCoins("storeBalance", "500");
  const Engine::ScrollViewRef list = &Item("storeList");
  const qreal end = list.Read("contentHeight").toReal() - list->height();
  // Runs until the page before has reached the end. With an end of 1000 the positions are 0, 700
  // and 1000; with an end of 0 there is one picture.
  for (int page = 0; (page - 1) * 700 < end; ++page) {
    list.SetPosition({0, std::min(page * 700.0, end)});
    Picture(QString("store-list-%1").arg(page + 1));
  }

  Tap("Get more coins");
  Picture("store-coin-packs");
  Tap("$4.99");
  Picture("store-simulated-payment");
  Tap("Cancel");
  Advance(400ms);

  // An item without a price cannot match, as an empty optional is not greater than 500.
  ViewAndPicture(First([](const Asset& asset) { return asset.Store && asset.Price > 500; }), "store-product-countdown");
  Tap("buyButton");
  Picture("store-product-too-few-coins");
  BackToList();
  ViewAndPicture(First([](const Asset& asset) { return !asset.Price; }), "store-product-free");
  BackToList();
  ViewAndPicture(First([](const Asset& asset) { return asset.AvailableInstanceCount == 0; }), "store-product-sold-out");
  BackToList();
  ViewAndPicture(owned, "store-product-owned");
  Tap("buyButton");
  Picture("store-product-buy-again");
}

TEST_F(StorePictures, LongTextsAndAMissingPreview) {
  const QString title = "The Extraordinarily Long Midnight Velvet Evening Jacket";
  for (const bool onMarketplace : {true, false}) {
    Asset& asset = Offer(title, 1234567);
    asset.Rarity = Asset::RarityEnum::Veryrare;
    asset.Tags = {"verified", "special edition", "only a few left"};
    asset.Description = QString("Cut from the finest cloth and stitched by moonlight. ").repeated(6);
    if (onMarketplace)
      asset.Store = {.ExpirationTime = QDateTime::currentDateTimeUtc().addDays(9).toString(Qt::ISODate)};
  }
  Offer("No Preview", 0).IconThumbnailUrl.reset();
  Offer("Back on the Market", 90).Store.emplace();
  GoShopping();
  // The third offer has no thumbnail address, so the wait covers the first two only.
  WaitFor("the previews",
          [] { return Store().LoadedItems()[0]->IsTextureLoaded() && Store().LoadedItems()[1]->IsTextureLoaded(); });
  Picture("store-list-long-texts");
  // Two cards share this title, so the card itself is tapped instead of using View.
  Tap(*Store().Thumbnails()[0]);
  WaitForScreen(ScreenNames::ProductViewScreen);
  WaitForCoins("sheetBalance", "500 coins");
  Picture("store-product-long-texts");
  Tap("Get coins");
  Picture("store-product-coin-packs");
}

TEST_F(StorePictures, APurchaseAndItsCelebration) {
  GoShopping();
  // The check that a price exists is needed: an empty optional compares as less than 500.
  ViewAndPicture(First([](const Asset& asset) { return !asset.Store && asset.Price && asset.Price <= 500; }),
                 "store-product");
  Cloud.Stall("StoreTransaction");
  Tap("buyButton");
  Picture("store-product-adding");
  Cloud.Restore();

  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  WatchVideoUntil(2.6);
  Picture("store-celebration-video", 600ms);
  WatchVideoUntil(4.1);
  WaitFor("Continue");
  Picture("store-celebration", 600ms);
  WatchVideoUntil(60);
  Picture("store-celebration-after-the-video");
}

TEST_F(StorePictures, OpeningAnEmptyStore) {
  // GoShopping does not fit here: it waits for the loaded items to change, which an empty
  // catalogue does not bring about.
  Cloud.SetStore("[]");
  StartSignedIn(User);
  WaitForGrid();
  Tap("shop");
  Picture("store-opening", 800ms);
  WaitFor("The shelves are empty");
  Picture("store-empty", 1s);
}

}  // namespace
}  // namespace Kivos::Testing
