/*
 * Writes the small pack to disk, serves it from the sandbox and installs the content services over
 * it. The pack is deliberately uneven, with a duplicate entry, names without content and hats
 * without pictures, and the tests count on those gaps. The constructor stops before any
 * configuration is loaded; `Own` or the test itself does that.
 */
#include "content_test.h"

#include "content/catalog_sync_service.h"
#include "pack/output/pack_writer.h"
#include "platform/json/json.h"
#include "support/small_models.h"

namespace Kivos::Content {
namespace {

// The side tells the pictures apart: 1 to 3 for hats, 8 for the missing one and 9 for the face.
QImage Picture(int side) {
  QImage picture(side, side, QImage::Format_RGBA8888);
  picture.fill(Qt::white);
  return picture;
}

QString WriteSmallPack(const QString& folder, int hats) {
  Pack::PackWriter pack(folder);
  Models::AssetIndex index;
  for (const QString label : {"female", "male"}) {
    pack.AddBody(label, Pack::SkinnedModel({Testing::Triangle(label.toStdString())}), {}, {});
    pack.AddSkinColor("tan", label);
  }
  for (int i = 0; i < hats; ++i) {
    const QString id = QString("hat-%1").arg(i);
    index.Assets.push_back({QString("g%1").arg(i), id, "hat"});
    for (const QString label : {"female", "male"}) {
      pack.AddWearable({id, label, "hat", "hat"}, Pack::SkinnedModel({Testing::Triangle((label + id).toStdString())}));
    }
    // `i + 1`, because a picture with side 0 would be a null image.
    if (i < 3) pack.AddThumbnail(id, Picture(i + 1));
  }
  // Has to be added before the index is written below. It repeats the guid and name of the first
  // hat and comes last, at position 25.
  index.Assets.push_back({"g0", "hat-0", "hat", "The duplicate"});
  pack.AddFile("index.json", Json::ToFieldJson(index).toUtf8());
  pack.AddMissingThumbnail(Picture(8));
  pack.AddFaceThumbnail("nose", "button", "female", Picture(9));
  for (const char* key : {"SlotSettings", "EyeColors", "HairColors", "FacialHairColors"}) pack.AddRecord(key, "{}");
  // "absent" is listed here but has no container, so loading it throws.
  pack.AddRecord("SkinColors", R"({"SkinColors":[{"Name":"tan"},{"Name":"absent"}]})");
  pack.AddRecord(
      "AssetIndexFace",
      R"({"Assets":[{"Subcategory":"nose","AssetName":"button"},{"Subcategory":"nose","AssetName":"roman"}]})");
  pack.WriteCatalogs();
  return folder;
}

}  // namespace

ContentTest::ContentTest() : Cloud(WriteSmallPack(TempPath("pack"), kHats)) {
  auto user = std::make_unique<Testing::TestUser>();
  // Taken before the move, as `user` is empty afterwards. It stays valid as long as the manager's
  // user does.
  User = user.get();
  Context().Install<ICatalogSyncService, CatalogSyncService>();
  Service = &Context().Install<AssetService>();
  Manager = &Context().Install<AssetManager>(*Service, std::move(user));
}

void ContentTest::Own(std::initializer_list<int> hats, const QString& label) {
  // Adds to what earlier calls put in the closet.
  for (const int hat : hats) User->Closet.push_back(QString("g%1").arg(hat));
  Testing::Await(Manager->InitializeContentConfiguration(), Testing::Clock::Frozen);
  Manager->LoadResourceLocationsFromIndex(label, true);
}

}  // namespace Kivos::Content
