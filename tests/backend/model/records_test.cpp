/*
 * Checks how the backend's records turn into JSON and text, and how they compare and hash. The
 * JSON tests read a text into a record and, for round trips, write it back and compare the two as
 * text. That makes member order, number spelling and the difference between an unset and an empty
 * member part of what is tested. The remaining tests pin down the printed forms, equality and
 * exact hash values.
 */
#include "backend/model/asset.h"
#include "backend/model/avatar.h"
#include "backend/model/closet.h"
#include "backend/model/store.h"
#include "backend/model/user.h"
#include "support/runtime_test.h"

namespace Kivos::Services::Model {
namespace {

using Json::FromPropertyJson;
using Json::ToPropertyJson;

// The comparison is by character, so the text passed in must already have the order and spelling
// that the writer produces.
template <class Record>
void ExpectRoundTrip(const QString& wire) {
  EXPECT_EQ(ToPropertyJson(FromPropertyJson<Record>(wire)), wire);
}

TEST(Records, EveryMemberSurvivesInItsPlace) {
  // Several values are chosen to be easy to lose. 2.50 must keep its last zero, the price has more
  // digits than a double can hold, and false, 0.0 and the empty list must not be dropped as if
  // they were unset.
  ExpectRoundTrip<Asset>(
      R"({"status":"hidden","rarity":"very_rare","gender":"unisex","catalogs":["store","reward"],"assetId":"a",)"
      R"("assetRefId":"b","collectionId":"c","originId":"d","created":1.0,"lastModified":2.50,"name":"",)"
      R"("displayName":"é","available":false,"maxInstanceCount":3.0,"availableInstanceCount":0.0,"category":"e",)"
      R"("tags":[],"ordering":-4.0,"location":"f","description":"g","price":0.1000000000000000000000000001,)"
      R"("iconThumbnailUrl":"h/i","organizations":["j"],"collectionIds":["k"],"catalog":[{"organizationId":"l",)"
      R"("organizationRefId":5.0,"organizationName":"m","default":true,"reward":false,"store":true}],)"
      R"("store":{"market":"n","slotId":"o","slotDate":"p","slotRefId":6.0,"order":7.0,"itemRefId":8.0,"itemType":"q",)"
      R"("duration":9.0,"soldOut":true,"isLocked":false,"fromMaster":true,"organizationRefId":1.0,"expirationTime":"r"},)"
      R"("lootBoxLite":{"assets":[{"item":{"name":"s"}}],"cmsStatus":"t","lootBoxRefId":1.0,"basicAmount":2.0,)"
      R"("originalAmount":3.0,"rareAmount":4.0,"veryRareAmount":5.0,"basicProbability":0.4,"originalProbability":0.3,)"
      R"("rareProbability":0.2,"veryRareProbability":0.1,"availableFrom":"u","availableTo":"v","alwaysAvailable":true}})");
  // The definition holds quotes and a line break, which must be escaped again on writing.
  ExpectRoundTrip<Avatar>(R"({"status":"visible","gender":"nonbinary","defType":"vip","avatarId":"a","ownerId":"b",)"
                          R"("created":1.0,"lastModified":2.0,"definition":"{\"a\":\n1}"})");
  ExpectRoundTrip<User>(R"({"userId":"a","accountStatus":"b","created":1.0,"lastModified":2.0,"email":"c",)"
                        R"("emailVerified":true,"phoneNumber":"d","phoneNumberVerified":false,"groups":["e"],)"
                        R"("username":"f","aliasedUserId":"g"})");
  ExpectRoundTrip<StoreResponse>(
      R"({"transaction":{"type":"refundCoins","assetId":"a","userId":"b","transactionId":"c",)"
      R"("created":1.0,"amount":2.0},"wallet":{"coins":3.0,"updated":4.0,"userId":"b"}})");
  // Unset members are left out altogether rather than written as null.
  ExpectRoundTrip<Asset>("{}");
}

TEST(Records, AnEnumerationReadsItsTextItsNameOrItsNumber) {
  // The member name is given in capitals on purpose: names are matched without regard to case.
  const auto rarity = [](const QString& value) {
    return FromPropertyJson<Asset>(R"({"RARITY":)" + value + "}").Rarity;
  };
  for (const char* value : {R"("very_rare")", R"("VERY_RARE")", R"("Veryrare")", "4", R"("4")"}) {
    EXPECT_EQ(rarity(value), Asset::RarityEnum::Veryrare) << value;
  }
  // Both leave the member unset without an error, unlike the values below, which are unknown, of
  // the wrong type or not whole.
  for (const char* value : {R"("")", "null"}) EXPECT_FALSE(rarity(value)) << value;
  for (const char* value : {R"("mythic")", "true", "[]", "1.5"}) EXPECT_THROW(rarity(value), Json::JsonError) << value;
}

TEST(Records, HaveATextFormAndAnIndentedJsonForm) {
  // Unset members still print their name, and a nested record is printed without further
  // indentation.
  const StoreResponse response{
      .Transaction = {{.Amount = 7, .Type = StoreResponseTransaction::TypeEnum::PurchaseAsset}}};
  EXPECT_EQ(response.ToString(),
            "class StoreResponse {\n  Transaction: class StoreResponseTransaction {\n  AssetId: \n  UserId: \n"
            "  TransactionId: \n  Created: \n  Amount: 7\n  Type: PurchaseAsset\n}\n\n  Wallet: \n}\n");
  // Lists and records that were set but are empty are written as [] and {}, while unset ones are
  // missing.
  EXPECT_EQ((Asset{.Tags = QStringList{"a"}, .Organizations = QStringList{}, .Store = MarketplaceSlot{}}.ToJson()),
            "{\n  \"tags\": [\n    \"a\"\n  ],\n  \"organizations\": [],\n  \"store\": {}\n}");
  // This makes a list of one default item. The JSON form shows the item; the text form gives only
  // the element type.
  EXPECT_EQ(ClosetUpdate(1).ToJson(), "[\n  {}\n]");
  EXPECT_EQ(ClosetUpdate(1).ToString(), "class ClosetUpdate {\n  List<ClosetUpdateInner>\n}\n");
}

TEST(Records, CompareAndHashByValue) {
  const auto one = FromPropertyJson<Asset>(R"({"price":1.0,"tags":["a"],"lootBoxLite":{"assets":[{"item":{}}]}})");
  // 1.00 and 1.0 are equal as values although their spelling is kept on writing, so their hashes
  // must agree too.
  auto same = FromPropertyJson<Asset>(R"({"price":1.00,"tags":["a"],"lootBoxLite":{"assets":[{"item":{}}]}})");
  EXPECT_TRUE(one == same);
  EXPECT_EQ(one.GetHashCode(), same.GetHashCode());
  // Sets an empty list where there was none, deep inside the record. Equality must reach that far
  // and must tell empty from unset.
  same.LootBoxLite->Assets->front().Item->Tags.emplace();
  EXPECT_FALSE(one == same);

  // With nothing set, the hash is just its starting value.
  EXPECT_EQ(Error{}.GetHashCode(), 41);
  // Each set member multiplies by 59 and adds its own hash: 41 * 59 = 2419, plus 3 for the status,
  // then times 59 plus 2 for the gender, 142900 in all. Unset members take no step at all.
  EXPECT_EQ((Avatar{.Status = Avatar::StatusEnum::Visible, .Gender = Avatar::GenderEnum::Female}.GetHashCode()),
            (2419 + 3) * 59 + 2);
  // Two separate lists are unequal even when both are empty, so == cannot be used to test for an
  // empty update.
  EXPECT_FALSE(ClosetUpdate() == ClosetUpdate());
}

}  // namespace
}  // namespace Kivos::Services::Model
