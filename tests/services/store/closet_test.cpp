/*
 * Checks the closet's two kinds of state: the list of owned guids, which a fetch replaces with the
 * backend's, and the pair of tables that link asset ids and names. The list is filled by hand,
 * then fetched without a user, with one, and with the backend failing. The tables are built from
 * the asset index, so that index must be set before they can be filled.
 */
#include "content/asset_manager.h"
#include "services/store/closet_manager.h"
#include "support/sign_in.h"

namespace Kivos::Services {
namespace {

using Testing::Await;
using Closet = Testing::SandboxTest;
using Table = QHash<QString, QString>;

TEST_F(Closet, AFetchReplacesTheListOnlyForASignedInUser) {
  Context().Install<AccountService>();
  ClosetManager closet;
  closet.AddItemToCloset("local");
  Await(closet.GetClosetFromServerAsync());
  EXPECT_EQ(closet.ClosetItemsGuid(), QStringList{"local"});
  EXPECT_TRUE(Log.Contains("the user is not logged in"));

  const Testing::Account account = Testing::SignIn(Cloud.AddUser());
  Cloud.AddToCloset(account.UserId, "cap");
  Cloud.AddToCloset(account.UserId, "scarf");
  Await(closet.GetClosetFromServerAsync());
  EXPECT_EQ(closet.ClosetItemsGuid(), QStringList({"cap", "scarf"}));

  // The fetch already brought a cap. Adding it again and removing it once must still leave it in
  // the closet.
  closet.AddItemToCloset("cap");
  closet.RemoveItemFromCloset("cap");
  EXPECT_TRUE(closet.DoesClosetContainItemWithGuid("cap"));

  Cloud.Fail("GetCloset");
  EXPECT_THROW(Await(closet.GetClosetFromServerAsync()), Error);
  EXPECT_FALSE(closet.IsClosetLoaded());
}

TEST_F(Closet, TheTableKeepsTheFirstPairingOfEachKey) {
  auto& assets = Context().Install<Content::AssetManager>(Context().Install<Content::AssetService>());
  ClosetManager closet;
  closet.CreateOrUpdateAssetTable();
  EXPECT_EQ(Log.Errors(), QStringList{"AssetIndex is null"});

  // Each direction keeps its own first entry. Id 1 stays "cap", yet "beret" is a new name and
  // still points to 1; id 2 is new and points to "cap", while "cap" stays with 1. The second run
  // over the same index changes nothing.
  assets.SetAssetIndex({{{"1", "cap"}, {"1", "beret"}, {"2", "cap"}}});
  closet.CreateOrUpdateAssetTable();
  closet.CreateOrUpdateAssetTable();
  EXPECT_EQ(closet.AssetIdTable().AssetIdToNameTable(), Table({{"1", "cap"}, {"2", "cap"}}));
  EXPECT_EQ(closet.AssetIdTable().AssetNameToIDTable(), Table({{"cap", "1"}, {"beret", "1"}}));

  // These two were never paired with each other: the id leaves one table and the name leaves the
  // other.
  closet.AssetIdTable().RemoveAsset({"2", "beret"});
  EXPECT_EQ(closet.AssetIdTable().AssetIdToNameTable(), Table({{"1", "cap"}}));
  EXPECT_EQ(closet.AssetIdTable().AssetNameToIDTable(), Table({{"cap", "1"}}));
}

}  // namespace
}  // namespace Kivos::Services
