#pragma once

#include <QString>

namespace Kivos::UI {

/// Opens the app's pages on outside services, through the system. Their addresses are settings; where one is not set,
/// a warning is logged and nothing opens.
class ExternalButtonController {
 public:
  /// The invitation to the users' chat server.
  void OpenDiscord() const;
  /// The GIF service's upload page for that avatar, as a dynamic link that prefers the service's own app.
  void OpenGiphy(const QString& avatarId) const;
};

}  // namespace Kivos::UI
