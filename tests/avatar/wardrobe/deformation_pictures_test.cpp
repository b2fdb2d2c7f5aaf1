#include <QPainter>

#include "avatar/wardrobe/deformation/asset_collider.h"
#include "avatar/wardrobe/deformation/collision_system.h"
#include "avatar/wardrobe/deformation/normal_look_up_map.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"
#include "avatar_test.h"
#include "engine/character/character.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace Kivos::Avatars {
namespace {

constexpr QSize kCell(300, 520);

/// Draws layered outfits from the front and the back, without deformation above and with it below.
class DeformationPictures : public AvatarTest, public testing::WithParamInterface<const char*> {
 protected:
  DeformationPictures() {
    Engine::CreateLightRig();
    camera_.TargetTexture = std::make_shared<Engine::RenderTexture>(kCell, 4);
    camera_.SetBackgroundColor(Engine::Color::FromRgb(0xf1eefa));
    camera_.Transform().SetPosition({0, 0.8F, 2.7F});
    camera_.Transform().LookAt({0, 0.66F, 0});
  }

  QImage Shoot(float degrees) {
    Actor().Transform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
    camera_.Render();
    return camera_.TargetTexture->ReadPixels();
  }

  /// How many vertices of inner garments lie outside the last garment of their deform order, as a build would have
  /// them.
  static int CountPokingVertices() {
    CollisionSystem collisions(Context().UmaMap());
    collisions.Resolve(Actor().Avatar().Data());
    int poking = 0;
    for (const DeformOrder& order : Context().WardrobeConflictResolver().ActiveEnforcements().ActiveDeformOrders) {
      if (!order.Order.isEmpty()) poking += CountOutside(order.DeformedSlot, order.Order.last());
    }
    collisions.Reset(Actor().Avatar().Data());
    return poking;
  }

 private:
  static int CountOutside(const QString& innerSlot, const QString& outerSlot) {
    const QString label = Definition().BodyTypeLabel;
    const AssetMesh inner(innerSlot, Engine::Unpack(*Actor().GetContainerForSlot(innerSlot)->Recipe));
    AssetMesh outer(outerSlot, Engine::Unpack(*Actor().GetContainerForSlot(outerSlot)->Recipe));
    AssetCollider skin(
        std::make_unique<AssetMesh>("skin", Context().UmaMap().LoadMeshResource(label + " skin collision")));
    outer.SetActive(true);
    skin.SetActive(true);

    const VertexArray& vertices = inner.ModelMesh().Vertices;
    const auto lookUp = Context().UmaMap().LoadMeshResource(label + " normal look up");
    const NormalLookUpMap inward(vertices, lookUp->Vertices, lookUp->Normals);
    std::vector<Engine::RaycastCommand> rays;
    for (std::size_t i = 0; i < vertices.size(); ++i)
      rays.push_back({vertices[i], inward.GetCastNormalFromVertIndex(i), 0.05F});
    return static_cast<int>(std::ranges::count_if(Engine::RaycastBatch(rays), [](const Engine::RaycastHit& hit) {
      return hit.Collider != nullptr && hit.Collider->Object().Layer() != kSkinLayer;
    }));
  }

  Engine::Camera& camera_ = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
};

TEST_P(DeformationPictures, InnerGarmentsPokeThroughOnlyWithoutDeformation) {
  const QStringList outfits[] = {
      {"hoodie-0030-pullover_skin0000", "jacket-0037-blazer_skin0000", "pants-0021-jeans_skin0000",
       Ids("shoes").front()},
      {"hoodie-0031-zip_skin0000", "jacket-0035-trucker_skin0000", "pants-0024-cargo_skin0000", Ids("shoes").back()},
      {"shirt-0015-breton_skin0000", "hoodie-0033-cardigan_skin0000", "pants-0022-joggers_skin0000",
       Ids("shoes").back()},
  };
  QImage sheet(kCell.width() * 2 * std::ssize(outfits), kCell.height() * 2, QImage::Format_RGB32);
  QPainter painter(&sheet);
  int x = 0;
  for (const QStringList& outfit : outfits) {
    std::array<int, 2> poking{};
    for (const int on : {0, 1}) {
      Context().ResolveCollisions = on == 1;
      Load(GetParam(), outfit);
      poking.at(on) = CountPokingVertices();
      painter.drawImage(x, on * kCell.height(), Shoot(20));
      painter.drawImage(x + kCell.width(), on * kCell.height(), Shoot(160));
    }
    x += 2 * kCell.width();
    EXPECT_GT(poking[0], 50) << outfit.join(' ').toStdString();
    // A few are left inside collars, where the outer garment has a second surface.
    EXPECT_LT(poking[1], poking[0] / 5) << outfit.join(' ').toStdString();
  }
  if (const QString folder = qEnvironmentVariable("KIVOS_SCREENS_DIR"); !folder.isEmpty()) {
    EXPECT_TRUE(sheet.save(folder + "/deformation-off-and-on-" + GetParam() + ".png"));
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, DeformationPictures, testing::Values("female", "male"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Kivos::Avatars
