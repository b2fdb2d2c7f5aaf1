/*
 * Ties the sandbox's parts together and takes each request through them. `Receive` names the
 * request's route and hands it to `traffic_`, which calls back into `Serve` for the real work;
 * `Serve` opens a transaction and `Dispatch` picks the part that answers. The API keys are created
 * once, kept in the database, and both published by `Settings` and checked against requests.
 */
#include "sandbox/site.h"

#include <QFile>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"

namespace Kivos::Sandbox {

// `Key` reads and writes `database_`, so that member has to be declared ahead of `backend_` and
// `identity_`. The callbacks hold pointers to this object and to its backend, so a site must stay
// where it was built.
Site::Site(const Options& options, QString url)
    : options_(options),
      url_(std::move(url)),
      database_(options.DataDir + "/sandbox.sqlite"),
      users_(database_),
      content_(options.ContentDir, url_),
      shop_(database_, content_),
      backend_(database_, users_, shop_, {Key("ApiKey", 40), Key("PlaceholderApiKey", 28)}),
      identity_(users_, Key("IdentityClientId", 25),
                {.UserAdded = std::bind_front(&Backend::Welcome, &backend_),
                 .DeliverCode = std::bind_front(&Site::DeliverCode, this)}),
      traffic_(options.KeepRequests, std::bind_front(&Site::Serve, this)) {
  // The result is not needed here: the call makes sure that the key is in the table before
  // `Settings` lists it.
  Key("ContentIndexApiKey", 40);
}

void Site::Receive(Request request, std::shared_ptr<Reply> reply) {
  // Comes first because `traffic_` finds faults and recorded requests by route.
  request.Route = RouteOf(request);
  traffic_.Receive(request, std::move(reply));
}

QVariantMap Site::Settings() {
  QVariantMap distributions;
  for (const char* environment : {"develop", "qa", "production", "production_v1"}) {
    distributions[environment] = url_ + ContentHost::kPrefix + environment;
  }
  QVariantMap settings = {
      {"BackendBaseUrl", url_ + "/v1/"},
      {"IdentityEndpoint", url_ + "/"},
      {"ContentIndexUrl", url_ + "/v1/content"},
      {"DevelopmentContentIndexUrl", url_ + "/dev/content"},
      {"ContentBucketHost", url_},
      {"ContentDistributions", distributions},
      {"ReachabilityProbeUrl", url_ + "/"},
      {"DiscordInviteUrl", url_ + "/outside/chat"},
      {"GiphyDynamicLinkUrl", url_ + "/outside/gifs"},
      {"GiphyUploadUrl", url_ + "/outside/upload/kivos/"},
      {"TokenStore", "file"},
  };
  // The names in the table are the names of the settings, so a new key appears here by itself.
  for (const QVariantList& key : database_.Rows("SELECT name, value FROM keys")) settings[key[0].toString()] = key[1];
  // Has to follow the loop that sets the key it copies. Both index addresses share one route, and
  // so one key.
  settings["DevelopmentContentIndexApiKey"] = settings.value("ContentIndexApiKey");
  return settings;
}

QString Site::Key(const char* name, int length) {
  // An existing key is left alone and the fresh random text dropped, so apps keep working when the
  // sandbox restarts on the same data folder. `length` matters only the first time.
  database_.Execute("INSERT OR IGNORE INTO keys VALUES (?, ?)", {name, RandomText(length)});
  return database_.Value("SELECT value FROM keys WHERE name = ?", {name}).toString();
}

QString Site::RouteOf(const Request& request) const {
  // Asked first, because the identity endpoint shares the path "/" with the probe.
  if (const QString operation = IdentityProvider::OperationOf(request); !operation.isEmpty())
    return "Identity." + operation;
  const QString path = request.Path();
  if (request.Method == "GET") {
    if (path == "/") return "Probe";
    if (path.startsWith("/outside/")) return "OutsideLink";
    if (path == "/v1/content" || path == "/dev/content") return "ContentIndex";
    if (content_.IsFilePath(path)) return "ContentFile";
  }
  return backend_.OperationOf(request);
}

Response Site::Serve(const Request& request) {
  try {
    Response response;
    // The handlers catch outside the transaction, so an exception passes through it first and the
    // request's writes are undone before the answer is given.
    database_.Transaction([&] { response = Dispatch(request); });
    return response;
  } catch (const Refusal& refusal) {
    return refusal.Answer;
  } catch (const std::exception& error) {
    // The cause goes to the log, while the client gets just a general text.
    LogError(QString("Sandbox: %1 failed: %2").arg(request.Route, MessageOf(error)));
    return Refuse(500, "Internal server error").Answer;
  }
}

Response Site::Dispatch(const Request& request) {
  if (request.Route.startsWith("Identity.")) return identity_.Handle(request);
  if (request.Route == "Probe" || request.Route == "OutsideLink") {
    return {.Body = "This is the Kivos sandbox, standing in for an outside service.\n",
            .Headers = {{"Content-Type", "text/plain"}}};
  }
  if (request.Route == "ContentFile") return content_.File(request);
  // Whatever is left goes to the backend, including routes that name no known operation.
  if (request.Route != "ContentIndex") return backend_.Handle(request);
  if (request.Header("x-api-key") != Key("ContentIndexApiKey", 40)) throw Refuse(403, "Forbidden");
  return content_.Index();
}

void Site::DeliverCode(const QString& to, const QString& code) {
  const QString inbox = options_.DataDir + "/inbox.jsonl";
  // The whole inbox is read and written back with one more line, a JSON object for each code.
  const QByteArray earlier = QFile::exists(inbox) ? Platform::ReadFile(inbox) : QByteArray();
  Platform::WriteFile(inbox, earlier + BytesOf({{"to", to}, {"code", code}}) + '\n', Platform::FileAccess::OwnerOnly);
  // Only the latest code for each address is kept here, for `Sandbox::LastCode`; the inbox keeps
  // them all.
  lastCodes_[to] = code;
  // The callback is optional, and calling an empty `std::function` would throw.
  if (options_.OnCode) options_.OnCode(to, code);
}

}  // namespace Kivos::Sandbox
