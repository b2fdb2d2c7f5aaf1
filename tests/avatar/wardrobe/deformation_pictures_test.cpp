#include <QPainter>
#include <iostream>

#include "avatar/wardrobe/deformation/asset_collider.h"
#include "avatar/wardrobe/deformation/caching_collision_system.h"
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
/// Front, left side, back and right side.
constexpr std::array kViews = {0.0F, 90.0F, 180.0F, 270.0F};
/// What deformation may leave of an inner garment outside an outer one, at the edge of the outer one, where moved
/// vertices are smoothed with ones that were not: at most a shirt's collar, a few millimetres out on the ends of an
/// open hood.
constexpr int kMostVerticesOutside = 20;

/// How many vertices of an inner garment lie outside an outer one that it is deformed against.
struct Poke {
  QString Inner;
  QString Outer;
  int Outside = 0;
  int Vertices = 0;
};

/// Layered outfits on both bodies, as builds deform them.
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

  /// For each deform order and each worn garment of it, the vertices of the deformed garment that lie outside that
  /// garment, with both as the collision system of builds leaves them during the combine.
  static std::vector<Poke> MeasurePokes() {
    CachingCollisionSystem collisions(Context().UmaMap());
    collisions.Resolve(Actor().Avatar().Data());
    std::vector<Poke> pokes;
    for (const DeformOrder& order : Context().WardrobeConflictResolver().ActiveEnforcements().ActiveDeformOrders) {
      const auto inner = Actor().GetContainerForSlot(order.DeformedSlot);
      for (const QString& outerSlot : order.Order) {
        const auto outer = Actor().GetContainerForSlot(outerSlot);
        if (inner && outer) pokes.push_back(CountOutside(*inner, *outer));
      }
    }
    collisions.Reset(Actor().Avatar().Data());
    return pokes;
  }

  static int Total(const std::vector<Poke>& pokes) {
    int total = 0;
    for (const Poke& poke : pokes) total += poke.Outside;
    return total;
  }

  /// The shape of each design of a subcategory: its first colourway.
  static QStringList Designs(const QString& subcategory) {
    QStringList ids = Ids(subcategory);
    ids.removeIf([](const QString& id) { return !id.endsWith("_skin0000"); });
    return ids;
  }

  /// Whether the wardrobe rules let the avatar wear all of these together.
  static bool WearsAll(const QStringList& ids) {
    return std::ranges::all_of(ids, [](const QString& id) { return Actor().IsWearingAsset(id); });
  }

 private:
  static Poke CountOutside(const Models::AssetContainer& innerContainer, const Models::AssetContainer& outerContainer) {
    const QString label = Definition().BodyTypeLabel;
    const AssetMesh inner(innerContainer.assetId, Engine::Unpack(*innerContainer.Recipe));
    AssetMesh outer(outerContainer.assetId, Engine::Unpack(*outerContainer.Recipe));
    AssetCollider skin(
        std::make_unique<AssetMesh>("skin", Context().UmaMap().LoadMeshResource(label + " skin collision")));
    outer.SetActive(true);
    skin.SetActive(true);

    // A vertex is outside when its ray into the body meets the outer garment before the skin.
    const VertexArray& vertices = inner.ModelMesh().Vertices;
    const auto lookUp = Context().UmaMap().LoadMeshResource(label + " normal look up");
    const NormalLookUpMap inward(vertices, lookUp->Vertices, lookUp->Normals);
    std::vector<Engine::RaycastCommand> rays;
    for (std::size_t i = 0; i < vertices.size(); ++i)
      rays.push_back({vertices[i], inward.GetCastNormalFromVertIndex(i), 0.05F});
    const auto outside = std::ranges::count_if(Engine::RaycastBatch(rays), [](const Engine::RaycastHit& hit) {
      return hit.Collider != nullptr && hit.Collider->Object().Layer() != kSkinLayer;
    });
    return {innerContainer.assetId, outerContainer.assetId, static_cast<int>(outside),
            static_cast<int>(vertices.size())};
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
      {"shirt-0010-starTee_skin0000", "hoodie-0031-zip_skin0000", "jacket-0034-varsity_skin0000"},
      {"shirt-0019-flannel_skin0000", "hoodie-0033-cardigan_skin0000", "jacket-0035-trucker_skin0000"},
      {"hoodie-0030-pullover_skin0000", "jacket-0036-puffer_skin0000", "pants-0022-joggers_skin0001",
       "shoes-0065-wellies_skin0000"},
  };
  for (int index = 0; index < std::ssize(outfits); ++index) {
    const QStringList& outfit = outfits[index];
    const std::string name = outfit.join(' ').toStdString();
    // Without deformation above, with it below; each from the front, the left, the back and the right.
    QImage sheet(kCell.width() * std::ssize(kViews), kCell.height() * 2, QImage::Format_RGB32);
    QPainter painter(&sheet);
    std::array<int, 2> poking{};
    for (const int on : {0, 1}) {
      Context().ResolveCollisions = on == 1;
      Load(GetParam(), outfit);
      ASSERT_TRUE(WearsAll(outfit)) << name;
      poking.at(on) = Total(MeasurePokes());
      for (int view = 0; view < std::ssize(kViews); ++view)
        painter.drawImage(view * kCell.width(), on * kCell.height(), Shoot(kViews.at(view)));
    }
    EXPECT_GT(poking[0], 50) << name;
    EXPECT_LE(poking[1], kMostVerticesOutside) << name;
    if (const QString folder = qEnvironmentVariable("KIVOS_SCREENS_DIR"); !folder.isEmpty()) {
      EXPECT_TRUE(sheet.save(QString("%1/deformation-%2-%3.png").arg(folder, GetParam()).arg(index + 1)));
    }
  }
}

/// Every pair and triple of tops, and every pair of pants and shoes, that the wardrobe rules allow together.
TEST_P(DeformationPictures, NoAllowedLayeringLeavesAnInnerGarmentOutsideAnOuterOne) {
  std::vector<QStringList> outfits;
  const QStringList shirts = Designs("shirt");
  const QStringList hoodies = Designs("hoodie");
  const QStringList jackets = Designs("jacket");
  for (const QString& shirt : shirts) {
    for (const QString& hoodie : hoodies) outfits.push_back({shirt, hoodie});
    for (const QString& jacket : jackets) outfits.push_back({shirt, jacket});
    for (const QString& hoodie : hoodies) {
      for (const QString& jacket : jackets) outfits.push_back({shirt, hoodie, jacket});
    }
  }
  for (const QString& hoodie : hoodies) {
    for (const QString& jacket : jackets) outfits.push_back({hoodie, jacket});
  }
  for (const QString& pants : Designs("pants")) {
    for (const QString& shoes : Designs("shoes")) outfits.push_back({pants, shoes});
  }

  Context().ResolveCollisions = false;  // The build's own deformation is not measured, so it need not run.
  std::ostringstream table;
  int measured = 0;
  for (const QStringList& outfit : outfits) {
    Load(GetParam(), outfit);
    if (!WearsAll(outfit)) continue;
    Context().ResolveCollisions = true;
    const std::vector<Poke> pokes = MeasurePokes();
    Context().ResolveCollisions = false;
    for (const Poke& poke : pokes) {
      ++measured;
      table << outfit.join(' ').toStdString() << ": " << poke.Inner.toStdString() << " under "
            << poke.Outer.toStdString() << ' ' << poke.Outside << " of " << poke.Vertices << '\n';
      EXPECT_LE(poke.Outside, kMostVerticesOutside)
          << poke.Inner.toStdString() << " outside " << poke.Outer.toStdString() << " in "
          << outfit.join(' ').toStdString();
    }
  }
  std::cout << table.str();
  EXPECT_GT(measured, 100) << "the table covers the pack";
}

INSTANTIATE_TEST_SUITE_P(Bodies, DeformationPictures, testing::Values("female", "male"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Kivos::Avatars
