#include <QPainter>
#include <iostream>

#include "avatar/wardrobe/deformation/asset_collider.h"
#include "avatar/wardrobe/deformation/caching_collision_system.h"
#include "avatar/wardrobe/deformation/normal_look_up_map.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"
#include "avatar_test.h"
#include "engine/animation/animator.h"
#include "engine/character/character.h"
#include "engine/physics/raycast.h"
#include "support/turntable.h"

namespace Kivos::Avatars {
namespace {

constexpr QSize kCell(300, 520);
/// Front, left side, back and right side.
constexpr std::array kViews = {0.0F, 90.0F, 180.0F, 270.0F};
/// What deformation may leave of an inner garment outside an outer one, at the edge of the outer one, where moved
/// vertices are smoothed with ones that were not: at most a shirt's collar, a few millimetres out on the ends of an
/// open hood.
constexpr int kMostVerticesOutside = 20;
/// The same in the idle, where the arms hang closer to the body than they were modelled: also the edge of an armhole
/// that the arm closes over, which the outer sleeve then meets before the skin.
constexpr int kMostVerticesOutsidePosed = 30;

/// Where garments are measured: as they were modelled, or as the animation has posed the avatar now.
enum class Pose { Rest, Now };

/// How many vertices of an inner garment lie outside an outer one that it is deformed against.
struct Poke {
  QString Inner;
  QString Outer;
  int Outside = 0;
  int OutsidePosed = 0;
  int Vertices = 0;
};

/// Layered outfits on both bodies, as builds deform them.
class DeformationPictures : public AvatarTest, public testing::WithParamInterface<const char*> {
 protected:
  QImage Shoot(float degrees) { return turntable_.Shoot(Actor().Transform(), degrees); }

  /// For each deform order and each worn garment of it, the vertices of the deformed garment that lie outside that
  /// garment, with both as the collision system of builds leaves them during the combine: in the rest pose, and as the
  /// avatar's bones pose them now.
  static std::vector<Poke> MeasurePokes() {
    // The idle's first frame, for the same pose every time: idle variations begin at random.
    auto& animator = *Actor().Object().GetComponent<Engine::Animator>();
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    animator.Evaluate();
    CachingCollisionSystem collisions(Context().UmaMap());
    collisions.Resolve(Actor().Avatar().Data());
    std::vector<Poke> pokes;
    for (const DeformOrder& order : Context().WardrobeConflictResolver().ActiveEnforcements().ActiveDeformOrders) {
      const auto inner = Actor().GetContainerForSlot(order.DeformedSlot);
      for (const QString& outerSlot : order.Order) {
        const auto outer = Actor().GetContainerForSlot(outerSlot);
        if (!inner || !outer) continue;
        Poke poke = CountOutside(*inner, *outer, Pose::Rest);
        poke.OutsidePosed = CountOutside(*inner, *outer, Pose::Now).Outside;
        pokes.push_back(poke);
      }
    }
    collisions.Reset(Actor().Avatar().Data());
    return pokes;
  }

  /// The pixels of the sunny hoodie's yellow in the upper three fifths of a picture, above the knees and the wellies.
  static int SunnyYellowAboveTheKnees(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height() * 3 / 5; ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        count += pixel.red() > 150 && pixel.green() > 0.72 * pixel.red() && pixel.blue() < 0.55 * pixel.green();
      }
    }
    return count;
  }

  static int Total(const std::vector<Poke>& pokes, int Poke::* count = &Poke::Outside) {
    int total = 0;
    for (const Poke& poke : pokes) total += poke.*count;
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
  /// A skinned mesh as the avatar's bones pose it now, with the matrix that moves each vertex.
  struct Posed {
    std::shared_ptr<Engine::Mesh> Mesh = std::make_shared<Engine::Mesh>();
    std::vector<glm::mat4> Moves;
  };

  static void AppendPosed(Posed& posed, const Engine::Mesh& rest, Pose pose) {
    const Engine::SkinnedMeshRenderer& renderer = *Actor().Renderer();
    QHash<QString, glm::mat4> bones;
    const std::vector<Engine::Transform*> transforms = renderer.Bones();
    for (std::size_t i = 0; i < transforms.size(); ++i) {
      if (transforms[i]) bones.insert(renderer.SharedMesh()->BoneNames.at(i), transforms[i]->LocalToWorld());
    }
    const glm::mat4 toModel = renderer.Transform().WorldToLocal();
    std::vector<glm::mat4> skin;
    for (std::size_t b = 0; b < rest.BoneNames.size(); ++b) {
      const auto bone = bones.find(rest.BoneNames[b]);
      skin.push_back(bone == bones.end() ? glm::mat4(1) : toModel * *bone * rest.BindPoses[b]);
    }
    const auto first = static_cast<std::uint32_t>(posed.Mesh->Vertices.size());
    for (std::size_t i = 0; i < rest.Vertices.size(); ++i) {
      glm::mat4 move(1);
      if (pose == Pose::Now && rest.IsSkinned()) {
        move = glm::mat4(0);
        for (int k = 0; k < 4; ++k) move += rest.BoneWeights[i][k] * skin.at(rest.BoneIndices[i][k]);
      }
      posed.Moves.push_back(move);
      posed.Mesh->Vertices.push_back(glm::vec3(move * glm::vec4(rest.Vertices[i], 1)));
    }
    auto& triangles = posed.Mesh->SubMeshes.empty() ? posed.Mesh->SubMeshes.emplace_back().Triangles
                                                    : posed.Mesh->SubMeshes.front().Triangles;
    for (const std::uint32_t index : rest.Triangles()) triangles.push_back(first + index);
  }

  static Posed PosedGarment(const Models::AssetContainer& container, Pose pose) {
    Posed posed;
    for (const Engine::SlotData& slot : Engine::Unpack(*container.Recipe))
      AppendPosed(posed, slot.Asset->MeshData, pose);
    return posed;
  }

  static Poke CountOutside(const Models::AssetContainer& innerContainer, const Models::AssetContainer& outerContainer,
                           Pose pose) {
    const QString label = Definition().BodyTypeLabel;
    Posed inner = PosedGarment(innerContainer, pose);
    AssetMesh outer(outerContainer.assetId, PosedGarment(outerContainer, pose).Mesh);
    Posed body;
    AppendPosed(body, *Context().UmaMap().LoadMeshResource(label + " skin collision"), pose);
    AssetCollider skin(std::make_unique<AssetMesh>("skin", body.Mesh));
    outer.SetActive(true);
    skin.SetActive(true);

    // A vertex is outside when its ray into the body meets the outer garment before the skin. The rays are found in
    // the rest pose and turned with their vertices.
    std::vector<glm::vec3> rest;
    for (const Engine::SlotData& slot : Engine::Unpack(*innerContainer.Recipe))
      rest.insert(rest.end(), slot.Asset->MeshData.Vertices.begin(), slot.Asset->MeshData.Vertices.end());
    const auto lookUp = Context().UmaMap().LoadMeshResource(label + " normal look up");
    const NormalLookUpMap inward(rest, lookUp->Vertices, lookUp->Normals);
    std::vector<Engine::RaycastCommand> rays;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const glm::vec3 direction = glm::mat3(inner.Moves[i]) * inward.GetCastNormalFromVertIndex(i);
      rays.push_back({inner.Mesh->Vertices[i], glm::normalize(direction), 0.05F});
    }
    const auto outside = std::ranges::count_if(Engine::RaycastBatch(rays), [](const Engine::RaycastHit& hit) {
      return hit.Collider != nullptr && hit.Collider->Object().Layer() != kSkinLayer;
    });
    return {.Inner = innerContainer.assetId,
            .Outer = outerContainer.assetId,
            .Outside = static_cast<int>(outside),
            .Vertices = static_cast<int>(rest.size())};
  }

  Testing::Turntable turntable_{kCell, 0xf1eefa, {0, 0.8F, 2.7F}, {0, 0.66F, 0}};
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
    std::array<int, 2> posed{};
    std::array<QImage, 2> backs;
    for (const int on : {0, 1}) {
      Context().ResolveCollisions = on == 1;
      Load(GetParam(), outfit);
      ASSERT_TRUE(WearsAll(outfit)) << name;
      const std::vector<Poke> pokes = MeasurePokes();
      poking.at(on) = Total(pokes);
      posed.at(on) = Total(pokes, &Poke::OutsidePosed);
      for (int view = 0; view < std::ssize(kViews); ++view) {
        const QImage picture = Shoot(kViews.at(view));
        painter.drawImage(view * kCell.width(), on * kCell.height(), picture);
        if (kViews.at(view) == 180) backs.at(on) = picture;
      }
    }
    EXPECT_GT(poking[0], 50) << name;
    EXPECT_LE(poking[1], kMostVerticesOutside) << name;
    EXPECT_LE(posed[1], kMostVerticesOutside) << name << ", posed";
    // The puffer's sleeves and collar cover the sunny hoodie, so from behind, once deformed, not one pixel of it may
    // show: neither the hood nor a sliver at the armpits, where the arms hang closer to the body than they were
    // modelled.
    if (outfit.contains("jacket-0036-puffer_skin0000") && outfit.contains("hoodie-0030-pullover_skin0000")) {
      EXPECT_GT(SunnyYellowAboveTheKnees(backs[0]), 1000) << name << ", the hood from behind";
      EXPECT_EQ(SunnyYellowAboveTheKnees(backs[1]), 0) << name << ", from behind";
    }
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
            << poke.Outer.toStdString() << ' ' << poke.Outside << " of " << poke.Vertices << ", posed "
            << poke.OutsidePosed << '\n';
      EXPECT_LE(poke.Outside, kMostVerticesOutside)
          << poke.Inner.toStdString() << " outside " << poke.Outer.toStdString() << " in "
          << outfit.join(' ').toStdString();
      EXPECT_LE(poke.OutsidePosed, kMostVerticesOutsidePosed)
          << poke.Inner.toStdString() << " outside " << poke.Outer.toStdString() << " in "
          << outfit.join(' ').toStdString() << ", posed";
    }
  }
  std::cout << table.str();
  EXPECT_GT(measured, 100) << "the table covers the pack";
}

INSTANTIATE_TEST_SUITE_P(Bodies, DeformationPictures, testing::Values("female", "male"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Kivos::Avatars
