#include "core/app_context.h"
#include "services/accounts/account_service.h"
#include "services/accounts/auto_login_service.h"
#include "services/accounts/ruzodu_dervice.h"

namespace Kivos::Core {

void KivosAppContext::StartAccountService() {
  Install<Services::AccountService>();
}

void KivosAppContext::StartAutoLoginService() {
  Install<Services::AutoLoginService>();
}

void KivosAppContext::StartRuzoduDervice() {
  Install<Services::RuzoduDervice>();
}

}  // namespace Kivos::Core
