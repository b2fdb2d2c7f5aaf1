#pragma once

#include <QFile>
#include <deque>

#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "backend/model/asset.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/purchasing/product.h"
#include "support/editor_journey.h"
#include "ui/framework/popups/failure_message.h"
#include "ui/framework/widgets/video_player_widget.h"
#include "ui/store/card/thumbnail_widget.h"
#include "ui/store/coins/coin_widget.h"
#include "ui/store/product/product_view_screen.h"
#include "ui/store/store_screen.h"

namespace Kivos::Testing {

/// The moves of someone shopping. A new user has 500 coins.
class StoreJourney : public EditorJourney {
 protected:
  using Asset = Services::Model::Asset;

  /// What the starter pack has on sale.
  static std::vector<Asset> PackItems() {
    return Json::FromPropertyJson<std::vector<Asset>>(Platform::ReadFile(KIVOS_PACK_DIR "/sandbox/store.json"));
  }

  /// Puts the pack's next item on sale under this title, in stock and off the marketplace, and gives it for changes.
  Asset& Offer(const QString& title, std::optional<Decimal> price) {
    Asset& asset = Offers.emplace_back(PackItems().at(Offers.size()));
    asset.DisplayName = title;
    asset.Price = price;
    asset.AvailableInstanceCount.reset();
    asset.Store.reset();
    return asset;
  }
  void PublishOffers() { Cloud.SetStore(Json::ToPropertyJson(Offers)); }

  /// The coin packs that the platform's store holds as paid for and not yet handed over.
  static std::vector<Platform::Purchasing::Purchase> PendingPacks() {
    const QString path = Platform::PersistentDataPath() + "/SimulatedStore.json";
    if (!QFile::exists(path)) return {};
    return Json::FromFieldJson<std::vector<Platform::Purchasing::Purchase>>(
        QString::fromUtf8(Platform::ReadFile(path)));
  }

  void GoShopping() {
    if (!Offers.empty()) PublishOffers();
    StartSignedIn(User);
    WaitForGrid();
    EnterStore();
  }

  void EnterStore() {
    Tap("shop");
    WaitForScreen(ScreenNames::StoreScreen);
    WaitForCards();
    Advance(2s);
  }

  void WaitForCards() {
    const Services::StoreProductList before = Store().LoadedItems();
    WaitFor("the cards", [&] { return Store().LoadedItems() != before; });
  }

  void View(const QString& title) {
    const std::size_t balancesRead = Cloud.Requests("GetWallet").size();
    // A card is not shown, and so cannot be tapped by name, until it is scrolled into view.
    const qreal top = CardOf(title).mapToItem(List().Content(), {}).y();
    const qreal end = List().Read("contentHeight").toReal() - List()->height();
    if (!Shows(title)) List().SetPosition({0, std::min(top, end)});
    Tap(title);
    WaitForScreen(ScreenNames::ProductViewScreen);
    WaitFor("the balance", [&] { return Cloud.Requests("GetWallet").size() > balancesRead; });
  }

  /// Taps Buy while the backend holds the sale's answer, and goes back to the list.
  void BuyAndLeaveWhileTheSaleIsHeld(const QString& title) {
    View(title);
    Cloud.Stall("StoreTransaction");
    Tap("buyButton");
    ASSERT_TRUE(Cloud.WaitForRequests("StoreTransaction"));
    BackToList();
  }

  static bool IsWorn(const Asset& asset) {
    return Context().AvatarDefinitionManager().IsIdle() && Context().UmaMap().Actor()->IsWearingAsset(*asset.Name);
  }

  void BackToList() {
    Tap("productClose");
    WaitForCards();
    Advance(600ms);
  }

  /// Opens the sheet with `opener`, and picks the pack of 1,000 coins and 150 more.
  void ChoosePack(const QString& opener) {
    Tap(opener);
    WaitFor("$9.99");
    Advance(400ms);
    Tap("$9.99");
    Advance(400ms);
  }

  void WaitForCoins(const QString& display, const QString& text) {
    WaitFor(text, [&] { return dynamic_cast<UI::CoinWidget&>(Item(display)).Text() == text; });
  }

  /// Videos play in real time, so the clock stands still meanwhile. Ends at the latest when the video does.
  void WatchVideoUntil(double seconds) {
    auto* video = Engine::Descendants<UI::VideoPlayerWidget>(&Item(ScreenNames::AssetPurchasedScreen)).at(0);
    video->Complete.Add(&VideoWatcher, [this] { VideoEnded = true; });
    video->Failed.Add(&VideoWatcher, [] { ADD_FAILURE() << "The video does not play"; });
    EXPECT_TRUE(WaitUntil([&] { return VideoEnded || video->PlayedTime() > seconds; }, Clock::Frozen));
  }

  /// Waits for the toast, and then for it to go.
  QString ReadToast() {
    const QString text = WaitForToast();
    Advance(3500ms);
    return text;
  }

  const UI::ProductPreviewPresenter& CardOf(const QString& title) const {
    for (const UI::ThumbnailWidget* card : Store().Thumbnails()) {
      if (card->Presenter().Title() == title) return card->Presenter();
    }
    throw Error("There is no card for " + title);
  }

  static UI::StoreScreen& Store() {
    return *Context().ScreenService().GetScreen<UI::StoreScreen>(ScreenNames::StoreScreen);
  }
  static UI::BuyAssetButtonState ButtonState() {
    return Context().ScreenService().GetScreen<UI::ProductViewScreen>(ScreenNames::ProductViewScreen)->ButtonState();
  }
  static Engine::ScrollViewRef List() { return Store().findChild<QQuickItem*>("storeList"); }
  qint64 Coins() const { return Cloud.Coins(User.UserId); }
  qsizetype Owned(const Asset& asset) const { return Cloud.Closet(User.UserId).count(*asset.AssetId); }

  const Account User = Cloud.AddUser();
  std::deque<Asset> Offers;
  bool VideoEnded = false;
  const QObject VideoWatcher;  ///< Outlives each wait, as a slow machine may end the video between two of them.
};

}  // namespace Kivos::Testing
