/*
 * Answers the requests of a small web service from a table of routes. The constructor fills the
 * table; Handle finds the route, checks the API key and the caller's token, packs the request into
 * a Call and turns the handler's result into a response. Handlers read and write the record
 * tables, or pass the work to the shop, and refuse by throwing. Call::As is what ties a user id
 * given in a request to the signed-in caller. The handlers hold `this`, so the object has to stay
 * where it was built.
 */
#include "sandbox/backend.h"

namespace Kivos::Sandbox {
namespace {

template <class Predicate>
Document Filter(const Document& list, Predicate keep) {
  // Starts as an empty array, so that a search without matches answers with an empty list; a null
  // would turn into a 204 in Handle.
  Document kept = Document::array();
  std::copy_if(list.begin(), list.end(), std::back_inserter(kept), keep);
  return kept;
}

/// Whether the list `key` of a record holds one of the `wanted`, which are separated by commas.
bool ListsAny(const Document& record, const char* key, const QString& wanted) {
  // Items have to match whole: the wanted "hat,red" finds a record that lists "red", but "re" does
  // not. Spaces around the commas are not trimmed.
  const Document list = MemberOf(record, key);
  return std::any_of(list.begin(), list.end(),
                     [&](const Document& item) { return wanted.split(',').contains(item.get<QString>()); });
}

// Takes whole numbers from 0 to 1e9: 250 and 250.0 pass, 2.5 and -5 are refused. Negative amounts
// are kept out because the route, not the client, decides the sign. A missing or non-numeric
// amount throws a document exception, which Handle turns into a 400.
qint64 AmountOf(const Document& input) {
  const double amount = input.at("amount").get<double>();
  if (amount < 0 || amount > 1e9 || amount != std::trunc(amount)) throw Refuse(400, "Error: invalid amount");
  // The range was checked as a double, since converting one that doesn't fit the integer is
  // undefined.
  return static_cast<qint64>(amount);
}

}  // namespace

Backend::Backend(Database& database, Users& users, Shop& shop, QStringList apiKeys)
    : users_(users),
      shop_(shop),
      apiKeys_(std::move(apiKeys)),
      accounts_(database, "user", "userId", {"email", "phoneNumber", "username", "aliasedUserId"}),
      avatars_(database, "avatar", "avatarId", {"status", "gender", "defType", "definition"}),
      partners_(database, "partner", "partnerId", {"defaultClosetType"}),
      logs_(database, "log", "logId", {"userId", "name", "value"}) {
  // The order of these calls is free: no request fits two of the routes, as they differ in method,
  // length or a fixed segment.
  AddUserRoutes();
  AddAvatarRoutes();
  AddAssetRoutes();
  AddCommerceRoutes();
  AddLogAndPartnerRoutes();
}

// Gives the caller's id, after checking that the request doesn't claim another. For the caller
// "a", a claim of "a" or an empty one gives "a", and "b" is refused. Without a sign-in the id is
// empty, so any claim at all is refused.
const QString& Backend::Call::As(const QString& claimed) const {
  if (!claimed.isEmpty() && claimed != User) throw Refuse(403, "Forbidden");
  return User;
}

const Backend::Route* Backend::Match(const Request& request) const {
  const QStringList segments = request.Path().split('/');
  const auto fits = [](const QString& pattern, const QString& segment) {
    // A star needs some text, so that "/v1/user/" doesn't reach a handler with an empty id.
    return pattern == "*" ? !segment.isEmpty() : pattern == segment;
  };
  const auto found = std::ranges::find_if(routes_, [&](const Route& route) {
    return request.Method == route.Method &&
           std::ranges::equal((QString("/v1/") + route.Path).split('/'), segments, fits);
  });
  return found == routes_.end() ? nullptr : &*found;
}

// Empty if no route fits. It checks neither the key nor the token, so it also names requests that
// Handle would refuse.
QString Backend::OperationOf(const Request& request) const {
  const Route* route = Match(request);
  return route ? route->Name : "";
}

Response Backend::Handle(const Request& request) const {
  const Route* route = Match(request);
  if (!route) throw Refuse(404, "Not Found");
  // The order settles which error a client sees: an unknown route gives 404 even with a bad key,
  // and a bad key gives 403 even with a bad token.
  if (!apiKeys_.contains(request.Header("x-api-key"))) throw Refuse(403, "Forbidden");
  const QString authorization = request.Header("authorization");
  // The token is what follows the seven characters of "Bearer ". A header in another form counts
  // as an empty token.
  const auto user =
      users_.OwnerOf(Users::Secret::IdToken, authorization.startsWith("Bearer ") ? authorization.mid(7) : "");
  // On a route that needs no user, a caller with a known token is still passed on to the handler.
  if (route->NeedsUser && !user) throw Refuse(401, "Unauthorized");

  try {
    // Splitting "/v1/user/7/closet" at the slashes gives "", "v1", "user", "7", "closet", so the
    // id is section 3; on a route without one it is empty. An empty body becomes an empty object,
    // so that handlers can look for members in it.
    const Document result = route->Handler({
        .User = user.value_or(""),
        .Id = QUrl::fromPercentEncoding(request.Path().section('/', 3, 3).toUtf8()),
        .Query = QUrlQuery(request.Target.section('?', 1)),
        .Body = request.Body.isEmpty() ? Document::object() : ParseDocument(request.Body),
    });
    // Handlers with nothing to say return `nullptr`, which becomes a null document and so a 204
    // without a body.
    if (result.is_null()) return {.Status = 204};
    // The route's name decides the status: CreateDefaultCloset answers 201, DepositCoins 200,
    // though both are POST. Renaming a route can therefore change its response.
    return {.Status = QByteArray(route->Name).startsWith("Create") ? 201 : 200, .Body = BytesOf(result)};
  } catch (const Document::exception&) {
    // Covers a body that doesn't parse as well as a member that is missing or of the wrong type in
    // a handler, so handlers can use `at` and `get` without checks of their own. Refusals pass
    // through with their own status.
    throw Refuse(400, "Invalid request body");
  }
}

// Sets up a new user's account record, then the shop's side of it. The id doubles as the first
// username. Email and phone number are copied only if the user has them, and the latter changes
// its name from "phone_number" to "phoneNumber".
void Backend::Welcome(const QString& user) {
  const Document attributes = users_.Attributes(user);
  Document account = {{"userId", user}, {"accountStatus", "active"}, {"username", user}};
  if (attributes.contains("email")) account["email"] = attributes["email"];
  if (attributes.contains("phone_number")) account["phoneNumber"] = attributes["phone_number"];
  accounts_.Create(user, {}, account);
  shop_.Welcome(user);
}

void Backend::AddUserRoutes() {
  routes_.push_back(
      {"CreateUser", "POST", "user", [this](const Call& call) { return accounts_.Create(call.User, call.Body); }});
  routes_.push_back(
      {"GetUser", "GET", "user/*", [this](const Call& call) { return accounts_.Get(call.User, call.Id); }});
  routes_.push_back({"GetUsers", "GET", "user", [this](const Call& call) {
                       const QString name = call.Parameter("username");
                       // Without a username in the query the whole list is returned; otherwise the
                       // name has to match exactly.
                       return Filter(accounts_.List(call.User), [&](const Document& user) {
                         return name.isEmpty() || TextOf(user, "username") == name;
                       });
                     }});
  routes_.push_back({"UpdateUser", "PATCH", "user/*", [this](const Call& call) {
                       accounts_.Update(call.User, call.Id, call.Body);
                       return nullptr;
                     }});
  routes_.push_back({"DeleteUser", "DELETE", "user/*", [this](const Call& call) {
                       accounts_.Delete(call.User, call.Id);
                       return nullptr;
                     }});
}

void Backend::AddAvatarRoutes() {
  // The user id in the query is optional, but if given it must be the caller's. The handlers below
  // outlive this function, so they capture this helper by value.
  const auto owner = [](const Call& call) { return call.As(call.Parameter("userId")); };
  // The body's "ownerId" is only checked. The one handed over for the record is the caller's own,
  // so a body without it works too.
  routes_.push_back({"CreateAvatar", "POST", "avatar", [this](const Call& call) {
                       return avatars_.Create(call.As(TextOf(call.Body, "ownerId")), call.Body,
                                              {{"ownerId", call.User}});
                     }});
  routes_.push_back(
      {"GetRuzodud", "GET", "avatar", [=, this](const Call& call) { return avatars_.List(owner(call)); }});
  routes_.push_back(
      {"GetAvatar", "GET", "avatar/*", [=, this](const Call& call) { return avatars_.Get(owner(call), call.Id); }});
  routes_.push_back({"UpdateAvatar", "PATCH", "avatar/*", [=, this](const Call& call) {
                       avatars_.Update(owner(call), call.Id, call.Body);
                       return nullptr;
                     }});
  routes_.push_back({"DeleteAvatar", "DELETE", "avatar/*", [=, this](const Call& call) {
                       avatars_.Delete(owner(call), call.Id);
                       return nullptr;
                     }});
}

void Backend::AddAssetRoutes() {
  routes_.push_back({"GetAsset", "GET", "asset/*", [this](const Call& call) { return shop_.Asset(call.Id); }});
  routes_.push_back({"GetAssetSim", "GET", "asset/*/test", [this](const Call& call) {
                       const Document asset = shop_.Asset(call.Id);
                       // The tags are used twice: an asset tagged "verified" and "hat" gets
                       // `verified` true, and both words as its labels.
                       Document summary = {{"verified", ListsAny(asset, "tags", "verified")},
                                           {"labels", MemberOf(asset, "tags")}};
                       for (const char* key : {"assetId", "name", "iconThumbnailUrl", "description", "rarity"}) {
                         summary[key] = MemberOf(asset, key);
                       }
                       return summary;
                     }});
  // There is one store, one catalogue and one organisation, so only tags and category narrow the list.
  const auto byFilter = [this](const Call& call) {
    const QString tags = call.Parameter("tags");
    const QString category = call.Parameter("category");
    return Filter(shop_.Assets(), [&](const Document& asset) {
      // Both conditions must hold, and an empty one lets everything through. The tags "hat,red"
      // with a category give the assets of that category that have at least one of the two tags.
      return (tags.isEmpty() || ListsAny(asset, "tags", tags)) &&
             (category.isEmpty() || TextOf(asset, "category") == category);
    });
  };
  routes_.push_back(
      {.Name = "GetAssetsByFilter", .Method = "GET", .Path = "asset", .Handler = byFilter, .NeedsUser = false});
  // A collection exists only as an id in its assets' lists, so an unknown one gives an empty list
  // rather than a 404.
  routes_.push_back({"GetCollection", "GET", "collection/*", [this](const Call& call) {
                       return Filter(shop_.Assets(),
                                     [&](const Document& asset) { return ListsAny(asset, "collectionIds", call.Id); });
                     }});
}

void Backend::AddCommerceRoutes() {
  routes_.push_back(
      {"GetWallet", "GET", "wallet/*", [this](const Call& call) { return shop_.Wallet(call.As(call.Id)); }});
  routes_.push_back({"DepositCoins", "POST", "wallet/*/deposit",
                     [this](const Call& call) { return shop_.AddCoins(call.As(call.Id), AmountOf(call.Body)); }});
  // AmountOf never gives a negative number, so the minus sign alone makes this a withdrawal: an
  // amount of 250 adds -250 coins.
  routes_.push_back({"WithdrawCoins", "POST", "wallet/*/withdraw",
                     [this](const Call& call) { return shop_.AddCoins(call.As(call.Id), -AmountOf(call.Body)); }});
  routes_.push_back({"StoreTransaction", "POST", "store", [this](const Call& call) {
                       // Here the user id is required: `at` throws if it is missing, and the
                       // client gets a 400. An empty one still stands for the caller.
                       const QString user = call.As(call.Body.at("userId").get<QString>());
                       const QString operation = TextOf(call.Body, "operation");
                       if (operation == "purchaseAsset") return shop_.Purchase(user, TextOf(call.Body, "assetId"));
                       if (operation == "refundAsset") return shop_.Refund(user, TextOf(call.Body, "assetId"));
                       throw Refuse(400, "Error: unknown operation");
                     }});
  routes_.push_back(
      {"GetCloset", "GET", "user/*/closet", [this](const Call& call) { return shop_.Closet(call.As(call.Id)); }});
  routes_.push_back({"CreateDefaultCloset", "POST", "user/*/closet", [this](const Call& call) {
                       shop_.FillDefaultCloset(call.As(call.Id));
                       return Document{{"message", "Closet created"}};
                     }});
  routes_.push_back({"UpdateCloset", "PATCH", "user/*/closet", [this](const Call& call) {
                       const QString user = call.As(call.Id);
                       // The body is a list of changes, applied in the order given. An empty body
                       // changes nothing and just returns the closet.
                       for (const Document& change : call.Body) {
                         const auto asset = change.at("item").at("assetId").get<QString>();
                         // Only "deposit" adds the asset; any other operation takes it out.
                         change.at("op") == "deposit" ? shop_.AddToCloset(user, asset)
                                                      : shop_.RemoveFromCloset(user, asset);
                       }
                       // Read after the loop, so the client gets the closet with its changes in
                       // it.
                       return shop_.Closet(user);
                     }});
}

void Backend::AddLogAndPartnerRoutes() {
  // The app reports its start before anyone has signed in.
  const auto log = [this](const Call& call) { return logs_.Create(call.As(TextOf(call.Body, "userId")), call.Body); };
  // Before sign-in the caller's id is empty, so such a log may not name a user: As would refuse it
  // with a 403.
  routes_.push_back({.Name = "CreateLog", .Method = "POST", .Path = "log", .Handler = log, .NeedsUser = false});
  routes_.push_back({"CreatePartner", "POST", "partner", [this](const Call& call) {
                       return partners_.Create(
                           call.As(TextOf(call.Body, "parentUserId")), call.Body,
                           {{"parentUserId", call.User}, {"createdAt", QDateTime::currentSecsSinceEpoch()}});
                     }});
  routes_.push_back({"UpdatePartner", "PATCH", "partner", [this](const Call& call) {
                       // The path holds no partner id, so the record is looked up among the
                       // caller's own, and the last in the list is the one updated. The check for
                       // an empty list has to come before `back`, which needs at least one
                       // element.
                       const Document partners = partners_.List(call.As(TextOf(call.Body, "parentUserId")));
                       if (partners.empty()) throw Refuse(404, "Error: partner not found");
                       partners_.Update(call.User, TextOf(partners.back(), "partnerId"), call.Body);
                       return Document{{"message", "Partner updated"}};
                     }});
}

}  // namespace Kivos::Sandbox
