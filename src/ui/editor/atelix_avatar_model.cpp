/*
 * Connects the editor screen to the avatar, its wearables and the bus. Once loading is done, it
 * finds the screen, listens to its three panels and opens the first category. A category choice
 * moves the camera and fills the subcategory row, a subcategory choice starts a load of the grid,
 * and the grid's info event sets the info button. One task holds the current grid load, and it is
 * cancelled before another category or subcategory is opened, so that a late result cannot replace
 * a newer one.
 */
#include "ui/editor/atelix_avatar_model.h"

#include <algorithm>

#include "avatar/avatar_definition_manager.h"
#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "core/app_context.h"
#include "core/screen_names.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"
#include "services/store/store_service.h"
#include "ui/framework/screen_service.h"

namespace Kivos::UI {
namespace {

using Subcategories = std::vector<const Subcategory*>;

// The pointers lead into `category`, which must outlive the result.
Subcategories AllSubcategories(const Category& category) {
  Subcategories all;
  for (const Subcategory& subcategory : category.Subcategories) all.push_back(&subcategory);
  return all;
}

/// Those of which the user owns wearables.
Subcategories GetValidSubcategoriesInCategory(const Category& category) {
  Subcategories valid = AllSubcategories(category);
  std::erase_if(valid, [](const Subcategory* subcategory) {
    return !Context().AssetManager().GetValidAssetsInSubcategory(subcategory->Name);
  });
  return valid;
}

const Subcategory* FindByName(const Subcategories& subcategories, const QString& name) {
  const auto found = std::ranges::find(subcategories, name, &Subcategory::Name);
  return found == subcategories.end() ? nullptr : *found;
}

const Category* SearchForParentCategory(const std::vector<const Category*>& categories, const QString& name) {
  for (const Category* category : categories) {
    // Searches owned subcategories alone, so a purchase must already count among the valid assets
    // to be found.
    if (FindByName(GetValidSubcategoriesInCategory(*category), name)) return category;
  }
  return nullptr;
}

void SaveAvatar() {
  Context().EventBus().Fire(EventTypes::SaveAvatar);
}

void OnBackupYourKivo() {
  Context().StateManager().SetState(StateNames::BackupYourKivoPressed, true);
  Forget(Context().ScreenService().TransitionTo(ScreenNames::SignUpScreen, TransitionType::None));
}

void OnAtelixHomeButtonClick() {
  Forget(Context().ScreenService().TransitionTo(ScreenNames::HomeScreen, TransitionType::None));
}

}  // namespace

void AtelixAvatarModel::SubscribeAll() {
  Core::EventBus& bus = Context().EventBus();
  // Every subscription here names `this` as its owner, and `UnsubscribeAll` drops them together by
  // it.
  bus.Subscribe(EventTypes::AssetScreenLoadingDone, this, [this] { Forget(OnLoadComplete()); });
  bus.Subscribe(EventTypes::AtelixBackUpYourKivo, this, &OnBackupYourKivo);
  bus.Subscribe(EventTypes::AtelixSaveConfirm, this, &SaveAvatar);
  bus.Subscribe(EventTypes::AtelixHomeButtonClick, this, &OnAtelixHomeButtonClick);
  bus.Subscribe(EventTypes::AtelixAvatarNewAssetPurchased, this, &AtelixAvatarModel::OnNewAssetPurchased);
}

void AtelixAvatarModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

Task<> AtelixAvatarModel::OnLoadComplete() {
  // Runs alongside; the editor does not wait for the store.
  Forget(Context().StoreService().FetchData());
  // The first category's rows wait for the screen's one-time set-up, which runs before the next frame. Its shot need
  // not wait, and is there from the editor's first frame.
  if (const auto* screen = Context().ScreenService().GetScreen<AtelixRuzoduDcreen>(ScreenNames::AtelixRuzoduDcreen)) {
    if (const CategoryButton* first = screen->CategoryPanel().Buttons().value(0)) {
      Context().CameraManager().LookAt(first->Category().CameraTarget, 0);
    }
  }
  co_await NextFrame();

  // Looked up again because the screen may have gone during the wait.
  atelixRuzoduDcreen_ = Context().ScreenService().GetScreen<AtelixRuzoduDcreen>(ScreenNames::AtelixRuzoduDcreen);
  if (!atelixRuzoduDcreen_) {
    LogInfo("AtelixAvatarModel failed to load screen");
    co_return;
  }
  // Comes before the first category is opened below, so that whatever the panels raise from then
  // on is heard.
  SubscribeToUIEvents();

  // The screen chose the first category as it arrived, before anyone listened. Analytics has heard that choice.
  const CategoryPanel& categories = atelixRuzoduDcreen_->CategoryPanel();
  if (const CategoryButton* first = categories.Buttons().value(0)) {
    categories.UpdateCategoryButtonStatesForSelection(*first);
    OnCategoryButtonClicked(first->Category());
  }

  if (const auto& token = Context().AccountService().RefreshToken()) {
    Context().StateManager().SetPermanentState(StateNames::UserToken, *token);
  }
}

void AtelixAvatarModel::SubscribeToUIEvents() {
  // Loading can finish more than once; removing the old handlers first keeps each event from being
  // handled twice.
  UnsubscribeFromUIEvents();
  const AtelixRuzoduDcreen& screen = *atelixRuzoduDcreen_;
  screen.CategoryPanel().CategoryButtonClickEvent.Add(this, &AtelixAvatarModel::OnCategoryButtonClicked);
  screen.SubCategoryPanel().SubcategoryButtonClickEvent.Add(this, &AtelixAvatarModel::OnSubcategoryButtonClicked);
  // Raised also when the grid is loaded anew or its highlight moves, not just on a press.
  screen.AssetPanel().AssetButtonClickEvent.Add(this, &AtelixAvatarModel::OnAssetButtonClicked);
  choices_.WearSettled.Add(this, &AtelixAvatarModel::FollowWhatIsWorn);
}

void AtelixAvatarModel::UnsubscribeFromUIEvents() {
  // Needs the screen to be present, as `OnLoadComplete` checks before it gets here.
  atelixRuzoduDcreen_->CategoryPanel().CategoryButtonClickEvent.Remove(this);
  atelixRuzoduDcreen_->SubCategoryPanel().SubcategoryButtonClickEvent.Remove(this);
  atelixRuzoduDcreen_->AssetPanel().AssetButtonClickEvent.Remove(this);
  choices_.WearSettled.Remove(this);
}

void AtelixAvatarModel::OnCategoryButtonClicked(const Category& category) {
  Context().CameraManager().LookAt(category.CameraTarget, 0);
  LoadSubcategoryPanelForCategory(category);
}

void AtelixAvatarModel::LoadSubcategoryPanelForCategory(const Category& category) {
  // A category without subcategories starts no load of its own, and must not get the last one's grid or info.
  gridLoad_.Cancel();
  AtelixRuzoduDcreen& screen = *atelixRuzoduDcreen_;
  screen.ShowAssetInfoButton(false, std::nullopt);

  // The avatar category lists its subcategories whether or not anything in them is owned; the
  // others leave out the empty ones.
  const bool showAll = category.Name == Category::kAvatar;
  screen.HasAssetInfo = !showAll;
  screen.SubCategoryPanel().LoadSubcategories(
      showAll ? AllSubcategories(category) : GetValidSubcategoriesInCategory(category),
      screen.CategoryPanel().ButtonOf(category)->Background());
}

void AtelixAvatarModel::OnSubcategoryButtonClicked(const Subcategory& subcategory) {
  atelixRuzoduDcreen_->ShowAssetInfoButton(false, std::nullopt);
  atelixRuzoduDcreen_->HasAssetInfo = subcategory.SubcategoryType == Subcategory::Type::WardrobeAsset;
  // The old load ends before the grid is emptied, or it could still fill it. `SetLoading(true)`
  // follows the clearing, which resets it.
  gridLoad_.Cancel();
  AssetPanel& grid = atelixRuzoduDcreen_->AssetPanel();
  grid.ClearExistingContent();
  grid.SetLoading(true);
  gridLoad_ = LoadAssetPanelForSubcategory(subcategory);
}

// Takes the subcategory by value, since a reference might not last through the wait.
Task<> AtelixAvatarModel::LoadAssetPanelForSubcategory(Subcategory subcategory) {
  std::vector<AssetButtonData> choices;
  try {
    choices = co_await choices_.CreateAssetButtonDataForSubcategory(subcategory);
  } catch (...) {
    // The grid stays empty, and must not look as if the choices were still on their way.
    atelixRuzoduDcreen_->AssetPanel().SetLoading(false);
    throw;
  }
  std::function<void()> unequip;
  // Left empty, the action hides the unequip button and frees its cell.
  if (subcategory.UnequipSupported) {
    unequip = [subcategory] { Context().AvatarDefinitionManager().UnequipSubcategory(subcategory); };
  }
  // Changed together with the list it describes. During the wait the grid is empty, so
  // `FollowSelection` finds nothing to change.
  wearablesShown_ = subcategory.SubcategoryType == Subcategory::Type::WardrobeAsset;
  atelixRuzoduDcreen_->AssetPanel().LoadFromAssetButtonDataList(std::move(choices), std::move(unequip));
}

// A tap rings its tile at once. Should the wearable not go on, its bundle cut short say, the ring goes back to what is
// worn. The editor has no popup for it: the log tells why.
void AtelixAvatarModel::FollowWhatIsWorn() {
  const Avatars::UmaKivoActor* actor = Context().UmaMap().Actor();
  if (!wearablesShown_ || !actor) return;
  atelixRuzoduDcreen_->AssetPanel().FollowSelection(
      [actor](const AssetButtonData& choice) { return actor->IsWearingAsset(choice.LabelText); });
}

// An empty asset hides the button; one with a value shows it as long as `HasAssetInfo` is set.
void AtelixAvatarModel::OnAssetButtonClicked(const OptionalAsset& asset) {
  atelixRuzoduDcreen_->ShowAssetInfoButton(asset.has_value(), asset);
}

void AtelixAvatarModel::OnNewAssetPurchased(const QString& subcategoryName) {
  if (!atelixRuzoduDcreen_) return;
  CategoryPanel& categories = atelixRuzoduDcreen_->CategoryPanel();
  const Category* parent = SearchForParentCategory(categories.Categories(), subcategoryName);
  if (!parent) return LogError("Parent category doesn't exists for " + subcategoryName);
  // The category comes first, since the row searched below holds the subcategories of the category
  // loaded last.
  categories.SetSelectedCategory(*parent);

  SubcategoryPanel& row = atelixRuzoduDcreen_->SubCategoryPanel();
  // If the row lacks it, just the category changes.
  if (const Subcategory* bought = FindByName(row.Subcategories(), subcategoryName)) row.SetSelectedSubcategory(*bought);
}

}  // namespace Kivos::UI
