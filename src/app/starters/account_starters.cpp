#include "core/app_context.h"
#include "services/accounts/account_service.h"
#include "services/accounts/ruzodu_dervice.h"

namespace Kivos::Core {

void KivosAppContext::StartAccountService() {
  Install<Services::AccountService>();
}

void KivosAppContext::StartRuzoduDervice() {
  Install<Services::RuzoduDervice>();
}

}  // namespace Kivos::Core
