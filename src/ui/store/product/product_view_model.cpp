#include "ui/store/product/product_view_model.h"

#include <algorithm>
#include <utility>

#include "avatar/avatar_definition_manager.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "core/app_context.h"
#include "core/screen_names.h"
#include "engine/runtime/waits.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "services/store/closet_manager.h"
#include "services/store/wallet_service.h"
#include "ui/framework/screen_service.h"
#include "ui/store/product/product_view_screen.h"

namespace Kivos::UI {
namespace {

// Once the screens are at rest.
Task<bool> IsInTheStore() {
  ScreenService& screens = Context().ScreenService();
  while (screens.IsTransitioning()) co_await NextFrame();
  const QString screen = screens.CurrentScreenName();
  co_return screen == ScreenNames::StoreScreen || screen == ScreenNames::ProductViewScreen;
}

}  // namespace

void ProductViewModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::ProductViewGetSelectedItem, this, &ProductViewModel::OnGetSelectedItem);
  if (std::exchange(hearsPurchases_, true)) return;
  Context().EventBus().Subscribe(EventTypes::ProductViewDownloadAssetAndEquip, this,
                                 [this](const QString& json) { Forget(DownloadAssetAndEquip(json)); });
}

void ProductViewModel::UnsubscribeAll() {
  Context().EventBus().Unsubscribe(EventTypes::ProductViewGetSelectedItem, this, &ProductViewModel::OnGetSelectedItem);
}

Task<> ProductViewModel::LoadPacksAndBalance() {
  const auto packs = co_await Context().WalletService().GetCoinsCollectionAsync();
  Context().EventBus().Fire(EventTypes::ProductViewSetPriceList, Json::ToPropertyJson(packs));
  co_await LoadBalance();
}

Task<> ProductViewModel::LoadBalance() {
  const Decimal balance = co_await Context().WalletService().GetBalanceAsync();
  Context().EventBus().Fire(EventTypes::ProductViewSetWalletAmountValue, static_cast<float>(balance.ToDouble()));
}

Task<> ProductViewModel::DownloadAssetAndEquip(QString productJson) {
  // Holding the product keeps its picture alive for the celebration, even if the store lets go of it.
  const auto product = Services::StoreProduct::FromJson(productJson);
  Context().ClosetManager().AddItemToCloset(product.Guid);

  std::optional<QString> subcategory;
  try {
    subcategory = co_await DownloadAndWear(product.Guid);
  } catch (const std::exception& error) {
    LogError("The bought item could not be delivered: " + MessageOf(error));
    Context()
        .ScreenService()
        .GetScreen<ProductViewScreen>(ScreenNames::ProductViewScreen)
        ->ShowDeliveryFailure(product.Guid);
    Forget(LoadBalance());
    co_return;
  }

  co_await Delay(2000ms);
  if (!subcategory || !co_await IsInTheStore()) {
    // Someone who has moved on finds it in the closet, and its card shows it owned.
    LogInfo("A bought item waits in the closet, as the user has left the store: " + product.Guid);
    co_return;
  }
  Context().EventBus().Fire(EventTypes::AtelixAvatarNewAssetPurchased, *subcategory);
  co_await Context().ScreenService().TransitionTo(ScreenNames::AssetPurchasedScreen, TransitionType::None);
  co_await Delay(500ms);  // That screen listens only once it has started.
  Context().EventBus().Fire(EventTypes::AssetPurchasedSetItem, productJson);
}

Task<std::optional<QString>> ProductViewModel::DownloadAndWear(QString guid) {
  const auto& definition = Context().UmaMap().PreselectedAvatarDefinition;
  if (!definition) throw Error("No body type has been chosen");
  const QString bodyType = definition->BodyTypeLabel;
  Content::AssetManager& content = Context().AssetManager();
  co_await content.DownloadAssetAndThumbnail(guid, bodyType);

  const auto& assets = content.AssetIndex()->Assets;
  const auto found = std::ranges::find(assets, guid, &Models::IndexAsset::Guid);
  if (found == assets.end()) throw Error("The content index has no asset " + guid);
  const Models::IndexAsset entry = *found;

  // The garment itself is only fetched when it is first loaded, and dressing would keep a failure to itself. The
  // fetch may end after the user has left, and then the outfit being edited is not the store's to change.
  if (!co_await content.LoadAssetContainer(entry.AssetName, bodyType)) throw Error("Cannot load " + entry.AssetName);
  if (!co_await IsInTheStore()) co_return std::nullopt;
  Forget(Context().AvatarDefinitionManager().AddClothingAsset(entry.AssetName));
  co_return entry.Subcategory;
}

}  // namespace Kivos::UI
