#include "services/analytics/analytics_payloads.h"

#include <QLocale>

#include "backend/client/api_client.h"
#include "engine/runtime/frame_loop.h"

namespace Kivos::Services::AnalyticsPayloads {
namespace {

QString Member(const char* key, const QString& text) {
  return Json::Quote(key) + ": " + Json::Quote(text);
}

QString Object(const QStringList& members, const char* end = "}") {
  return '{' + members.join(", ") + end;
}

QString TimeMembers() {
  const QDateTime now = Engine::FrameLoop::Instance().UtcNow();
  return Member("epoch_time", QString::number(now.toSecsSinceEpoch())) + ", " +
         Member("local_date_time", Client::ToRoundTripText(now.toLocalTime()));
}

QString QuitDataMember(QString quitRecord) {
  try {
    Json::Value::Parse(quitRecord);
  } catch (const Json::JsonError&) {
    quitRecord = "null";
  }
  return R"("last_session_quit_data": )" + quitRecord;
}

}  // namespace

QString Quit(float sessionSeconds, const QString& lastPage) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const QString seconds = locale.toString(sessionSeconds, 'G', 7);
  return Object({TimeMembers(), Member("session_time_seconds", seconds), Member("last_page_name", lastPage)}, " }");
}

QString Start(const QString& lastKnownUserId, const QString& quitRecord) {
  return Object({TimeMembers(), Member("message", "Application Start"), Member("last_known_user_id", lastKnownUserId),
                 QuitDataMember(quitRecord)});
}

QString SignIn(const QString& message, const QString& quitRecord) {
  return Object({TimeMembers(), Member("message", message), QuitDataMember(quitRecord)});
}

QString PageView(const QString& page, const QString& lastKnownUserId) {
  return Object({Member("page_name", page), Member("last_known_user_id", lastKnownUserId)});
}

QString ButtonClick(const AnaltyicsButtonData& button, const QString& page, const QString& lastKnownUserId) {
  return Object({Member("button_category", button.Category), Member("button_sub_category", button.SubCategory),
                 Member("button_name", button.ButtonName), Member("page_name", page),
                 Member("last_known_user_id", lastKnownUserId)});
}

QString TryOns(QStringList assetIds) {
  for (QString& id : assetIds) id = Json::Quote(id);
  return R"({"assets" : [ )" + assetIds.join(", ") + " ] }";
}

}  // namespace Kivos::Services::AnalyticsPayloads
