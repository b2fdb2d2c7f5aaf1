/*
 * Builds addresses from settings and hands them to the system to open, giving up where a setting
 * is empty.
 */
#include "ui/home/external_button_controller.h"

#include <QUrl>

#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Kivos::UI {
namespace {

// Gives an empty string for a missing setting, after logging its key, so callers need only test
// for emptiness.
QString Address(const QString& key) {
  QString address = Platform::Settings::Text(key);
  if (address.isEmpty()) LogWarning("Cannot open the link: the setting " + key + " is missing");
  return address;
}

}  // namespace

void ExternalButtonController::OpenDiscord() const {
  if (const QString invite = Address("DiscordInviteUrl"); !invite.isEmpty()) Platform::OpenUrl(invite);
}

void ExternalButtonController::OpenGiphy(const QString& avatarId) const {
  const QString dynamicLink = Address("GiphyDynamicLinkUrl");
  // Both settings are read before either is tested, so if both are missing, both are logged in one
  // attempt.
  const QString uploadPage = Address("GiphyUploadUrl");
  if (dynamicLink.isEmpty() || uploadPage.isEmpty()) return;
  // The id comes from the backend. Encoded, it cannot add parameters to the link.
  Platform::OpenUrl(dynamicLink + "/?link=" + uploadPage + QString::fromLatin1(QUrl::toPercentEncoding(avatarId)) +
                    "&apn=com.giphy.messenger&isi=974748812&ibi=com.giphy.giphyformessenger&efr=1");
}

}  // namespace Kivos::UI
