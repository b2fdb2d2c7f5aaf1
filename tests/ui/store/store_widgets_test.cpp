#include <QDir>

#include "services/store/closet_manager.h"
#include "services/store/preview_cache.h"
#include "services/store/timer_sync_service.h"
#include "support/ui_test.h"
#include "ui/store/card/thumbnail_widget.h"
#include "ui/store/card/timer_widget.h"
#include "ui/store/coins/buy_coins_widget.h"
#include "ui/store/coins/coin_widget.h"
#include "ui/store/coins/price_list_item_widget.h"

namespace Kivos::UI {
namespace {

using namespace Testing;
using Services::CoinProduct;
using Services::LabelType;

class StoreWidgetsTest : public UiTest {
 protected:
  StoreWidgetsTest() {
    Engine::FrameLoop::Instance().SetUtcNow(QDateTime({2030, 5, 4}, {10, 0, 30}, Qt::UTC));
    Context().Install<Services::ClosetManager>();
    Context().Install<Services::TimerSyncService>();
  }

  /// A product whose preview is in the cache.
  static Services::StoreProductPtr Product(const QString& name) {
    const Services::PreviewCache cache;
    QDir().mkpath(cache.Directory());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(cache.PathOf(name));
    return std::make_shared<Services::StoreProduct>(
        Services::Model::Asset{.AssetId = name, .Name = name, .DisplayName = name, .Price = 1200});
  }

  static std::vector<CoinProduct> Packs(int count) {
    std::vector<CoinProduct> packs(count);
    for (int i = 0; i < count; ++i) {
      packs[i].Price = *Decimal::Parse(QString("%1.99").arg(i));
      packs[i].Bonus = 20 * i;
    }
    return packs;
  }
};

TEST_F(StoreWidgetsTest, CoinsCountUpByTenAndSettleOnTheTarget) {
  auto& coins = Load<CoinWidget>("CoinCount { addCoinsText: true }");
  coins.SetAmount(100);
  coins.Increase(25);
  QStringList shown;
  for (int frame = 0; frame < 5; ++frame) {
    StepFrames();
    coins.SetAmount(coins.Amount());
    shown << coins.Text().chopped(6);
  }
  EXPECT_EQ(shown.join(' '), "110 120 130 125 125");

  coins.Increase(500);
  coins.SetAmount(1234567);
  StepFrames();
  EXPECT_EQ(coins.Text(), "1,234,567 coins");
  coins.SetIsFree(true);
  EXPECT_EQ(coins.Text(), "FREE coins");
}

TEST_F(StoreWidgetsTest, ACountdownShowsHoursOrMinutesOfTheItemShownLast) {
  auto& timer = Load<TimerWidget>("Countdown {}");
  const std::pair<std::chrono::milliseconds, QString> kCases[] = {
      {119min, "1H"}, {1h, "60m"}, {1h - 1s, "59m"}, {-5min, "-5m"}, {50h, "50H"}};
  for (const auto& [left, text] : kCases) {
    timer.UpdateTimeLeftText(left);
    EXPECT_EQ(timer.Text(), text);
  }

  Services::StoreProduct product;
  product.HasTimer = true;
  for (const char* expiration : {"2030-05-04T19:00:00Z", "2030-05-04T10:30:45Z"}) {
    product.Expiration = expiration;
    timer.Follow(product);
  }
  EXPECT_EQ(timer.Text(), "30m");
  Advance(35s, 1s);
  EXPECT_EQ(timer.Text(), "29m");
}

TEST_F(StoreWidgetsTest, ACardShowsItsMarksOnceThePictureIsThere) {
  auto& card = Load<ThumbnailWidget>("ProductCard {}");
  const auto cap = Product("Cap");
  cap->IsSoldOut = true;
  cap->UpperLabelType = LabelType::Limited;
  card.SetStoreProduct(cap);
  EXPECT_FALSE(Shows("SOLD OUT"));
  WaitFor("SOLD OUT");
  for (const char* text : {"LIMITED", "BASIC", "1,200"}) EXPECT_TRUE(Shows(text)) << text;
  for (const char* text : {"OWNED", "Verified", "Join our Discord"}) EXPECT_FALSE(Shows(text)) << text;

  Context().ClosetManager().AddItemToCloset("Cap");
  cap->UpperLabelType = LabelType::None;
  cap->RarityLabel = "very_rare";
  cap->IsVerified = cap->ShowHeaders = cap->HasTimer = true;
  card.SetStoreProduct(cap);
  StepFrames();
  for (const char* text : {"OWNED", "Verified", "Join our Discord", "VERY RARE"}) EXPECT_TRUE(Shows(text)) << text;
  for (const char* text : {"SOLD OUT", "LIMITED", "BASIC"}) EXPECT_FALSE(Shows(text)) << text;
}

TEST_F(StoreWidgetsTest, TheSheetListsSixPacksAndSellsOneForADoubleTap) {
  auto& sheet = Load<BuyCoinsWidget>("CoinSheet {}");
  sheet.HideImmediate();
  sheet.LoadPrices(Packs(7));
  StepFrames(2);
  EXPECT_EQ(sheet.PriceItems().size(), 6);
  EXPECT_FALSE(Shows("$1.99"));

  Tap("Get coins");
  Advance(300ms);
  sheet.LoadPrices(Packs(2));
  StepFrames(2);
  EXPECT_TRUE(Shows("+20 BONUS"));
  EXPECT_FALSE(Shows("+0 BONUS") || Shows("$2.99") || Shows("Your balance"));

  std::vector<int> chosen;
  sheet.CoinPurchase.Add(&sheet, [&](const CoinProduct& pack) { chosen.push_back(pack.Bonus); });
  const QPointF button = CentreOf(Item("$1.99"));
  TapAt(button);
  TapAt(button);
  Advance(300ms);
  EXPECT_THAT(chosen, testing::ElementsAre(20));
  EXPECT_TRUE(Shows("Your balance") && Shows("Get coins"));
}

}  // namespace
}  // namespace Kivos::UI
