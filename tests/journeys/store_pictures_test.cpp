#include "services/store/store_service.h"
#include "store_journey.h"
#include "ui/framework/widgets/video_player_widget.h"

namespace Kivos::Testing {
namespace {

/// Walks through the starter pack's own store, stopping at every look that it has.
class StorePictures : public StoreJourney {
 protected:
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

TEST_F(StorePictures, APurchaseAndItsCelebration) {
  GoShopping();
  ViewAndPicture(First([](const Asset& asset) { return !asset.Store && asset.Price && asset.Price <= 500; }),
                 "store-product");
  Cloud.Stall("StoreTransaction");
  Tap("buyButton");
  Picture("store-product-adding");
  Cloud.Restore();

  WaitForScreen(ScreenNames::AssetPurchasedScreen);
  const auto* video = Engine::Descendants<UI::VideoPlayerWidget>(&Item(ScreenNames::AssetPurchasedScreen)).at(0);
  ASSERT_TRUE(WaitUntil([&] { return video->PlayedTime() > 2; }, Clock::Frozen));
  Picture("store-celebration-video", 600ms);
  ASSERT_TRUE(WaitUntil([&] { return Shows("Continue") || !video->IsPlaying(); }, Clock::Frozen));
  WaitFor("Continue");
  Picture("store-celebration", 600ms);
  ASSERT_TRUE(WaitUntil([&] { return !video->IsPlaying(); }, Clock::Frozen));
  Picture("store-celebration-after-the-video");
}

TEST_F(StorePictures, OpeningAnEmptyStore) {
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
