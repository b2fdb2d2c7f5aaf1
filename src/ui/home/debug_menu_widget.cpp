/*
 * Sets up the developer's panel once, in `Start`, and afterwards only reacts to its controls. The
 * choices and their defaults come from the catalogue service, and each pick goes straight back to
 * it. The two flags live in the app context rather than here, so the setters write them there and
 * then relabel their button.
 */
#include "ui/home/debug_menu_widget.h"

#include "content/catalog_sync_service.h"
#include "core/app_context.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Kivos::UI {

void DebugMenuWidget::Start() {
  SetActive(Platform::Settings::Development());
  // Returning here leaves the controls unfilled and nothing subscribed, and the run flags keep the
  // values they had.
  if (!IsActive()) return;

  const auto build = Json::FromFieldJson<Core::BuildConfig>(Platform::LoadTextResource("BuildConfig"));
  buildNumberText_.SetText("Build: " + QString::number(build.BuildNumber));

  const Content::ICatalogSyncService& catalog = Context().CatalogSyncService();
  contentEnvironmentDropdown_.SetOptions(catalog.GetContentEnvironments(), catalog.GetDefaultContentEnvironment());
  contentEnvironmentDropdown_.OnChosen(
      this, [](const QString& name) { Context().CatalogSyncService().SetContentEnvironment(name); });
  contentDeliveryMethodDropdown_.SetOptions(catalog.GetContentDeliveryMethods(),
                                            catalog.GetDefaultContentDeliveryMethod());
  contentDeliveryMethodDropdown_.OnChosen(
      this, [](const QString& method) { Context().CatalogSyncService().SetContentDeliveryMethod(method); });

  // The item's `objectName` serves as the event name, so renaming the item changes which event
  // opens the panel.
  Context().EventBus().Subscribe(debugButtonWidget_->objectName(), this,
                                 [this] { debugMenuPanel_.SetActive(!debugMenuPanel_.IsActive()); });
  // The flag is read at the moment of the click, so a change made elsewhere is toggled correctly.
  collisionToggleButton_.OnClick(this, [this] { SetCollisions(!Context().ResolveCollisions); });
  assetLabelsToggle_.OnClick(this, [this] { SetAssetLabels(!Context().ShowAssetLabels); });

  // These calls overwrite both flags and give the buttons their first labels: with collisions on,
  // the button offers "Disable Collisions".
  SetCollisions(true);
  SetAssetLabels(false);
  debugMenuPanel_.SetActive(false);
}

void DebugMenuWidget::SetCollisions(bool resolve) const {
  Context().ResolveCollisions = resolve;
  collisionToggleButton_.SetLabel(resolve ? "Disable Collisions" : "Enable Collisions");
  LogInfo(QString("Collision Resolution: ") + (resolve ? "True" : "False"));
}

void DebugMenuWidget::SetAssetLabels(bool show) const {
  Context().ShowAssetLabels = show;
  assetLabelsToggle_.SetLabel(show ? "Disable Asset Labels" : "Enable Asset Labels");
}

}  // namespace Kivos::UI
