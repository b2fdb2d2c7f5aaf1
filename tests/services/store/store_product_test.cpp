/*
 * Turns small pieces of asset JSON into store products and coin packs, and compares the fields
 * derived from them. The product tests go from price, stock and tags to the flags and label chips,
 * then through the product's own JSON and back. That JSON names the preview texture by id, so
 * reading it back depends on the texture still being alive.
 */
#include "services/store/store_product.h"

#include "platform/json/json.h"
#include "services/store/coin_product.h"
#include "support/runtime_test.h"

namespace Kivos::Services {
namespace {

using StoreProductTest = Testing::RuntimeTest;

StoreProduct ProductOf(const QString& assetJson) {
  return StoreProduct(Json::FromPropertyJson<Model::Asset>(assetJson));
}

TEST_F(StoreProductTest, PriceAndAvailabilityFollowTheAsset) {
  // An item is free when it has no price at all, not when the price is 0. Fractions are cut off,
  // and 5,000,000,000 needs more than 32 bits. Either the soldOut flag or a count of 0 makes it
  // sold out, but a missing count does not. An expiration time starts a timer even when it is
  // empty.
  const struct {
    const char* Asset;
    qint64 Price;
    bool Free, SoldOut, Timer;
  } kCases[] = {
      {R"({})", 0, true, false, false},
      {R"({"price": 0})", 0, false, false, false},
      {R"({"price": 5000000000.99})", 5'000'000'000, false, false, false},
      {R"({"store": {"soldOut": false}, "availableInstanceCount": 0})", 0, true, true, false},
      {R"({"store": {"soldOut": true}, "availableInstanceCount": 3})", 0, true, true, false},
      {R"({"store": {"expirationTime": ""}, "availableInstanceCount": 1})", 0, true, false, true},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.Asset);
    const StoreProduct product = ProductOf(expected.Asset);
    EXPECT_EQ(product.Price, expected.Price);
    EXPECT_EQ(product.IsFreeItem, expected.Free);
    EXPECT_EQ(product.IsSoldOut, expected.SoldOut);
    EXPECT_EQ(product.HasTimer, expected.Timer);
  }
}

TEST_F(StoreProductTest, TheFirstTwoKnownTagsBecomeChips) {
  using enum LabelType;
  // In the first row "verified" yields no chip and is passed over, so "limited" becomes the second
  // one and "special edition" comes too late. Matching is case-sensitive, hence "Limited" gives
  // nothing.
  const std::tuple<QString, LabelType, LabelType> kCases[] = {
      {R"("featured", "verified", "limited", "special edition")", Featured, Limited},
      {R"("today only")", TodayOnly, None},
      {R"("Limited", "already own", "sold out")", None, None},
  };
  for (const auto& [tags, upper, lower] : kCases) {
    const StoreProduct product = ProductOf(R"({"tags": [)" + tags + "]}");
    EXPECT_EQ(std::pair(product.UpperLabelType, product.LowerLabelType), std::pair(upper, lower)) << qPrintable(tags);
  }
}

TEST_F(StoreProductTest, ItsJsonRefersToTheLiveTexture) {
  StoreProduct product = ProductOf(R"({"assetId": "g", "displayName": "Cap", "price": 40, "rarity": "rare",
                                      "tags": ["verified", "limited"], "store": {"expirationTime": "soon"}})");
  const QString json = product.ToJson();
  EXPECT_EQ(json,
            QString(R"({"Guid":"g","Title":"Cap","Description":"","IsVerified":true,"RarityLabel":"","Price":40,)"
                    R"("IsFreeItem":false,"IsSoldOut":false,"IsOwn":false,"HasTimer":true,"IsOnMarketplace":true,)"
                    R"("Rarity":3,"Expiration":"soon","previewSpriteTexture":{"textureId":%1},)"
                    R"("ShowHeaders":false,"UpperLabelType":3,"LowerLabelType":0})")
                .arg(product.previewSpriteTexture->Id()));
  // The id leads back to the very same texture object, not to a copy of it.
  EXPECT_EQ(StoreProduct::FromJson(json).previewSpriteTexture, product.previewSpriteTexture);

  // Once the product has freed its texture, the id in the old JSON finds nothing and the field
  // reads as null.
  product.Destroy();
  EXPECT_EQ(StoreProduct::FromJson(json).previewSpriteTexture, nullptr);
}

TEST(CoinProductTest, ReadsCoinsFromTheTitleAndTheBonusFromTheDescription) {
  // The title counts up to its first space, so "40 Coins (Kivos)" gives 40, while a leading space
  // or a thousands comma gives 0. The description must be a whole number by itself: " +10 "
  // passes, "10 more" and "1.5" do not. 3000000000 does not fit an int and becomes 0 as well.
  const std::tuple<QString, QString, int, int> kCases[] = {
      {"40 Coins (Kivos)", "10", 40, 10}, {"40", " +10 ", 40, 10},
      {"1,000 Coins", "10 more", 0, 0},   {" 40 Coins", "", 0, 0},
      {"Forty Coins", "1.5", 0, 0},       {"3000000000", "0", 0, 0},
  };
  for (const auto& [title, description, coins, bonus] : kCases) {
    const CoinProduct pack({.LocalizedTitle = title, .LocalizedDescription = description});
    EXPECT_EQ(std::pair(pack.CoinAmount, pack.Bonus), std::pair(coins, bonus)) << qPrintable(title);
  }
}

}  // namespace
}  // namespace Kivos::Services
