/*
 * Shows the time left that the sync service reports for the followed product. Follow drops the
 * earlier subscription before it adds one, so a reused widget is not driven by two expirations.
 */
#include "ui/store/card/timer_widget.h"

#include <utility>

#include "core/app_context.h"
#include "services/store/store_product.h"
#include "services/store/timer_sync_service.h"

namespace Kivos::UI {

void TimerWidget::Awake() {
  Require({{timeLeftTextMesh_, "_elapsedTextMesh was not set!"}});
}

void TimerWidget::Follow(const Services::StoreProduct& product) {
  if (std::exchange(following_, product.HasTimer)) Context().TimerSyncService().Unsubscribe(this);
  if (!following_) return;
  Context().TimerSyncService().Subscribe(product.Expiration, this, [this](auto left) { UpdateTimeLeftText(left); });
}

void TimerWidget::UpdateTimeLeftText(std::chrono::milliseconds timeLeft) {
  // Division drops the remainder: 90 minutes read "1H". Exactly one hour is not above 1h, so it
  // reads "60m".
  timeLeftTextMesh_.SetText(timeLeft > 1h ? QString("%1H").arg(timeLeft / 1h) : QString("%1m").arg(timeLeft / 1min));
}

}  // namespace Kivos::UI
