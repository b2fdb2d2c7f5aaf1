/*
 * Installs the wallet, store and timer services in the context.
 */
#include "core/app_context.h"
#include "services/store/store_service.h"
#include "services/store/timer_sync_service.h"
#include "services/store/wallet_service.h"
#include "ui/framework/screen_service.h"
#include "ui/store/purchasing/simulated_store_dialog.h"

namespace Kivos::Core {

void KivosAppContext::StartWalletService() {
  // The canvas is looked up only when the callback runs, so the screen service need not have been
  // started at this point.
  UI::UseSimulatedStoreDialog([] { return &Context().ScreenService().Canvas(); });
  Install<Services::WalletService>();
}

void KivosAppContext::StartStoreService() {
  Install<Services::StoreService>();
}

void KivosAppContext::StartTimerSyncService() {
  Install<Services::TimerSyncService>();
}

}  // namespace Kivos::Core
