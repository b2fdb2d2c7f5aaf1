/*
 * Sells assets and keeps the users' belongings. The list of assets stays in memory as the pack
 * gave it, while coins, closet rows and sales counts live in the database; `Assets` combines the
 * two on each call. `Purchase` and `Refund` change the closet themselves and leave the sales
 * count, the coins and the answer to `Settle`. Since a refusal can come after the first writes,
 * both need to run inside a transaction.
 */
#include "sandbox/shop.h"

namespace Kivos::Sandbox {
namespace {

qint64 Now() {
  return QDateTime::currentSecsSinceEpoch();
}

qint64 NumberOf(const Document& record, const char* key) {
  const Document member = MemberOf(record, key);
  // A missing member counts as 0, and so does a number written as text, such as "5".
  return member.is_number() ? member.get<qint64>() : 0;
}

}  // namespace

Shop::Shop(Database& database, const ContentHost& content)
    : database_(database), content_(content), starter_(content.Load("sandbox/closet.json", {{"Coins", 500}})) {
  SetAssets(content.Load("sandbox/store.json", Document::array()));
}

void Shop::SetAssets(Document assets) {
  for (Document& asset : assets) content_.MakeAbsolute(asset, "iconThumbnailUrl");
  assets_ = std::move(assets);
}

Document Shop::Assets() {
  // Works on a copy: `assets_` keeps the original stock, or each call would subtract the same
  // sales again.
  Document assets = assets_;
  for (Document& asset : assets) {
    if (asset.contains("availableInstanceCount")) {
      // An asset without a sales row yields an invalid value, which converts to 0. With a stock of
      // 10 and 3 sold, 7 are left; the `max` below keeps an oversold asset at 0.
      const qint64 sold =
          database_.Value("SELECT count FROM sales WHERE asset = ?", {TextOf(asset, "assetId")}).toLongLong();
      asset["availableInstanceCount"] = std::max<qint64>(0, NumberOf(asset, "availableInstanceCount") - sold);
    }
    // An offer that has run out starts again, so a sandbox left running keeps a store.
    if (const qint64 period = 60 * NumberOf(MemberOf(asset, "store"), "duration"); period > 0) {
      // Rounds are counted from the shop's start, and the + 1 picks the end of the current one.
      // With a duration of 60 the period is 3600 seconds; 4000 seconds in, 4000 / 3600 + 1 = 2, so
      // the offer ends 7200 seconds after the start. At exactly 3600 it is already 2, so the end
      // always lies ahead.
      const qint64 rounds = opened_.secsTo(QDateTime::currentDateTimeUtc()) / period + 1;
      asset["store"]["expirationTime"] = opened_.addSecs(rounds * period).toString(Qt::ISODate);
    }
  }
  return assets;
}

Document Shop::Asset(const QString& assetId) {
  for (const Document& asset : Assets()) {
    if (TextOf(asset, "assetId") == assetId) return asset;
  }
  throw Refuse(404, "Error: asset not found");
}

void Shop::Welcome(const QString& user) {
  // The coins are added, not set, and by an UPDATE, so the user's row must exist and a second
  // welcome would pay again. The closet is only topped up.
  AddCoins(user, NumberOf(starter_, "Coins"));
  FillDefaultCloset(user);
}

void Shop::FillDefaultCloset(const QString& user) {
  for (const Document& id : MemberOf(starter_, "AssetIds")) {
    // Sees the rows added earlier in this loop too, so an id that is listed twice is given once.
    if (!database_.Value("SELECT 1 FROM closet WHERE user = ? AND asset = ?", {user, id.get<QString>()}).isValid()) {
      AddToCloset(user, id.get<QString>());
    }
  }
}

Document Shop::Wallet(const QString& user) {
  const qint64 coins = database_.Value("SELECT coins FROM users WHERE id = ?", {user}).toLongLong();
  return {{"userId", user}, {"coins", coins}, {"updated", Now()}};
}

Document Shop::AddCoins(const QString& user, qint64 coins) {
  // Spending everything is allowed: 500 coins and -500 leave 0, while -501 is refused.
  if (NumberOf(Wallet(user), "coins") + coins < 0) throw Refuse(400, "Error: not enough coins");
  database_.Execute("UPDATE users SET coins = coins + ? WHERE id = ?", {coins, user});
  return Wallet(user);
}

Document Shop::Closet(const QString& user) {
  Document items = Document::array();
  for (const QVariantList& row :
       database_.Rows("SELECT id, asset, updated FROM closet WHERE user = ? ORDER BY rowid", {user})) {
    items.push_back({{"instanceId", row[0].toString()},
                     {"assetId", row[1].toString()},
                     {"inPossession", true},
                     {"updated", row[2].toLongLong()}});
  }
  return items;
}

// A null `paid` marks a gift, which `Refund` passes over; 0 marks a purchase that cost nothing and
// can be refunded. Each call adds an instance, even of an asset that the user already has.
void Shop::AddToCloset(const QString& user, const QString& assetId, const QVariant& paid) {
  database_.Execute("INSERT INTO closet VALUES (?, ?, ?, ?, ?)", {NewId(), user, assetId, Now(), paid});
}

void Shop::RemoveFromCloset(const QString& user, const QString& assetId) {
  const QVariant item = database_.Value("SELECT id FROM closet WHERE user = ? AND asset = ?", {user, assetId});
  if (!item.isValid()) throw Refuse(400, "Error: asset is not in the closet");
  // Deletes by instance id, so further copies of the same asset stay.
  database_.Execute("DELETE FROM closet WHERE id = ?", {item});
}

Document Shop::Purchase(const QString& user, const QString& assetId) {
  const Document asset = Asset(assetId);
  // `Assets` never lets the count fall below 0, so comparing with 0 is enough.
  if (MemberOf(asset, "availableInstanceCount") == 0 || MemberOf(MemberOf(asset, "store"), "soldOut") == true) {
    throw Refuse(400, "Error: asset is sold out");
  }
  const qint64 price = NumberOf(asset, "price");
  AddToCloset(user, assetId, price);
  return Settle(user, assetId, "purchaseAsset", price, 1);
}

Document Shop::Refund(const QString& user, const QString& assetId) {
  // Neither the asset nor its price is looked up in the store: the refund is what this copy cost,
  // even if `SetAssets` has since changed or dropped the asset.
  const auto bought =
      database_.Rows("SELECT id, paid FROM closet WHERE user = ? AND asset = ? AND paid NOT NULL", {user, assetId});
  if (bought.empty()) throw Refuse(400, "Error: asset was not purchased");
  database_.Execute("DELETE FROM closet WHERE id = ?", {bought[0][0]});
  return Settle(user, assetId, "refundAsset", bought[0][1].toLongLong(), -1);
}

// `sold` is 1 for a purchase and -1 for a refund, and turns both the count and the coins around.
// At a price of 120, a purchase adds -120 coins and a refund adds 120. `amount` stays positive
// either way; `type` tells the direction.
Document Shop::Settle(const QString& user, const QString& assetId, const char* type, qint64 price, int sold) {
  database_.Execute("INSERT INTO sales VALUES (?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count",
                    {assetId, sold});
  const Document wallet = AddCoins(user, -sold * price);
  const Document transaction = {{"assetId", assetId}, {"userId", user},  {"transactionId", NewId()},
                                {"created", Now()},   {"amount", price}, {"type", type}};
  return {{"transaction", transaction}, {"wallet", wallet}};
}

}  // namespace Kivos::Sandbox
