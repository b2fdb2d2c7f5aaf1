/*
 * Installs the account, login and analytics services into the context, one per starter, which
 * leaves their order to the caller.
 */
#include "core/app_context.h"
#include "services/accounts/account_service.h"
#include "services/accounts/auto_login_service.h"
#include "services/accounts/ruzodu_dervice.h"
#include "services/analytics/analytics_service.h"

namespace Kivos::Core {

void KivosAppContext::StartAccountService() {
  Install<Services::AccountService>();
}

void KivosAppContext::StartAutoLoginService() {
  Install<Services::AutoLoginService>();
}

void KivosAppContext::StartAnalyticsService() {
  Install<Services::AnalyticsService>(Services::AnalyticsEventProviderType::KivosAnalyticsEventProvider);
}

// Call it before StartAvatarDefinitionManager, which installs the backend storage only if it finds
// this service.
void KivosAppContext::StartRuzoduDervice() {
  Install<Services::RuzoduDervice>();
}

}  // namespace Kivos::Core
