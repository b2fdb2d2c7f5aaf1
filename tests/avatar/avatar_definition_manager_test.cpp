/*
 * Dresses an avatar through the manager, the actor and the event bus, and checks that the
 * definition, the rendered mesh and materials, the loaded assets and the saved copy stay in step.
 * Changes run asynchronously: a test either awaits one, or starts several with `Forget` and lets
 * them finish through `Settle`, which `Undo` also calls. The fixture counts finished builds and
 * records selected buttons and renderer statuses, so tests can check how often and in which order
 * things happened.
 */
#include "avatar/avatar_storage.h"
#include "avatar/wardrobe/deformation/collision_system.h"
#include "avatar_test.h"
#include "core/renderer_status.h"
#include "engine/character/character.h"

namespace Kivos::Avatars {
namespace {

using Core::RendererStatus;
using Testing::Await;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Testing::StepFrames;
using testing::UnorderedElementsAreArray;
using Kind = Models::Subcategory::Type;

// Keeps the statuses in the order in which they were sent, so that a test can compare the whole
// sequence.
struct StatusRecorder : Core::IStatusChannel {
  void UpdateStatus(RendererStatus status) override { Sent.push_back(status); }
  std::vector<RendererStatus> Sent;
};

// Plays the backend. A save takes one frame, so callers really have to wait for it, and
// `Reachable` is read after that frame. When it is false, the save yields false and `Stored` keeps
// its old text.
struct Storage : QObject, IAvatarStorage {
  Task<bool> SaveDefinition(QString /*bodyTypeLabel*/, QString definitionJson) override {
    co_await NextFrame();
    if (Reachable) Stored = definitionJson;
    co_return Reachable;
  }
  bool Reachable = true;
  QString Stored;
};

class ManagerTest : public AvatarTest {
 protected:
  // The members below are initialised before this body runs, so the handlers can use the counter
  // and the list from the first event on.
  ManagerTest() {
    Bus().Subscribe(EventTypes::CharacterBuildComplete, &Manager(), [this] { ++Builds; });
    Bus().Subscribe(EventTypes::AtelixSelectedButtonChange, &Manager(),
                    [this](const QString& name) { Selected.append(name); });
  }

  // The collection is ordered by key, so this is the nose with the greatest name. It needs an
  // actor whose head has read at least one nose shape.
  static QString LastNose() { return Actor().AvatarHead().ShapeCollection("nose").rbegin()->first; }
  // The dot ties the match to the start of the part's name, as in `head.nose_02_long`.
  static bool ShowsANose() { return !ShownShapes().filter(".nose_").isEmpty(); }

  StatusRecorder& Status = Context().Install<Core::IStatusChannel, StatusRecorder>();
  int Builds = 0;
  QStringList Selected;
};

TEST_F(ManagerTest, AWholeDefinitionCostsOneBuild) {
  const auto definition = Manager().GetDefaultKivoForBodyType("female");
  const Models::HairColor& hair = HairColorController::GetAllHairColors().back();
  const Models::SkinColorPreset& skin = SkinColorController::GetAllSkinColors().back();
  definition->HairColor = hair.Name;
  definition->SkinColor = skin.Name;
  // An empty eye colour must fall back to `EyeColor_DarkBrown`, which is checked after the load.
  definition->EyeColor.clear();
  const QStringList outfit = *definition->Clothes;
  // The unknown hat must be dropped without failing the load: the definition is later compared
  // with `outfit`, which was copied before the hat was added.
  definition->Clothes = Models::MakeClothes(outfit + QStringList{"hat-9999-unknown_skin0000"});
  // Moves the avatar away from the origin, so that the checks of its position and of its lowest
  // point show that the load puts it back.
  Actor().Transform().SetPosition({1, 2, 3});

  const Task<> load = Manager().LoadAvatarDefinition(definition, true, true);
  // The avatar is hidden as soon as the call returns, before the task is awaited, so no
  // half-dressed state is seen.
  EXPECT_FALSE(Actor().Object().ActiveSelf());
  Await(load);

  EXPECT_EQ(Builds, 1);
  EXPECT_TRUE(Actor().Object().ActiveSelf());
  EXPECT_NE(Actor().AnimationController(), nullptr);
  EXPECT_THAT(*Definition().Clothes, UnorderedElementsAreArray(outfit));
  EXPECT_TRUE(Actor().IsWearingAsset(outfit.front()));
  EXPECT_EQ(MaterialWith(Engine::ShaderNames::Hair).GetColor("_AlbedoMidtoneColor"), hair.AlbedoMidtoneColor);
  EXPECT_EQ(MaterialWith(Engine::ShaderNames::Skin).GetColor("_PSkinColor"), skin.SkinColor);
  EXPECT_EQ(Actor().CurrentEyeColor(), "EyeColor_DarkBrown");
  EXPECT_FALSE(ShownShapes().filter("_smallBulky").isEmpty());
  EXPECT_NEAR(Actor().Renderer()->Bounds().Min.y, 0, 1e-5);
  EXPECT_EQ(Actor().Transform().Position().x, 0);

  Await(Manager().LoadAvatarDefinition(definition, true, true));
  EXPECT_EQ(Builds, 1) << "the active definition is not loaded again";
  // The second load builds nothing but still reports busy and ready, so whoever listens to the
  // status gets an answer to each request.
  EXPECT_THAT(Status.Sent, ElementsAre(RendererStatus::BUSY_AVATAR_LOADING, RendererStatus::READY_AVATAR_LOADED,
                                       RendererStatus::BUSY_AVATAR_LOADING, RendererStatus::READY_AVATAR_LOADED));
}

TEST_F(ManagerTest, AFailedLoadIsReportedAndLeavesTheAvatarAsItWas) {
  Load("male");
  // An unknown body type, a definition without `Clothes`, and a skin colour that does not exist.
  for (const char* json : {R"({"BodyTypeLabel":"robot","Clothes":[]})", R"({"BodyTypeLabel":"female"})",
                           R"({"BodyTypeLabel":"female","Clothes":[],"SkinColor":"plaid"})"}) {
    SCOPED_TRACE(json);
    // Read anew in each round, because the shoes put on at the end of a round become part of the
    // definition.
    const QString before = Definition().ToJson();
    Status.Sent.clear();
    EXPECT_THROW(Await(Manager().LoadAvatarDefinition(Models::KivosAvatarDefinition::FromJson(json), true, true)),
                 Error);
    EXPECT_THAT(Status.Sent, ElementsAre(RendererStatus::BUSY_AVATAR_LOADING, RendererStatus::ERROR_AVATAR));
    EXPECT_TRUE(Actor().Object().ActiveSelf());
    EXPECT_EQ(Definition().ToJson(), before);

    Builds = 0;
    // A load that failed must not leave builds held back: this change has to cause exactly one.
    Wear(Ids("shoes").front());
    EXPECT_EQ(Builds, 1) << "rebuilds are not blocked";
  }
}

TEST_F(ManagerTest, OverlappingChangesEachBuildOnTheLast) {
  const QStringList wanted{Ids("shirt").front(), Ids("pants").front(), Ids("shoes").front()};
  // None of these calls is awaited, so each starts while earlier ones may still be under way. The
  // male load must win over the female one, and the three items must add up on top of it. The undo
  // takes back the facial hair alone, as the last change.
  Forget(Manager().LoadAvatarDefinition(Manager().GetDefaultKivoForBodyType("female"), true, true));
  Forget(Manager().LoadAvatarDefinition(Manager().GetDefaultKivoForBodyType("male"), true, true));
  for (const QString& id : wanted) Forget(Manager().AddClothingAsset(id));
  Forget(Manager().AddClothingAsset(Ids("facialHair").front()));
  Undo();

  EXPECT_THAT(*Definition().Clothes,
              UnorderedElementsAreArray(*Context().UmaMap().GetDefaultOutfitForBodyType("male") + wanted));
  for (const QString& id : wanted) EXPECT_TRUE(Context().UmaMap().IsActiveAvatarWearingRecipe("m_" + id + "_recipe"));
}

TEST_F(ManagerTest, WhatIsTakenOffIsUnloadedAfterTheBuildUnlessItIsBackOn) {
  const QString shoes = Ids("shoes").front();
  Load("male", {shoes});
  // A weak pointer does not keep the asset loaded, so its expiry shows that the asset was really
  // unloaded.
  const std::weak_ptr container = Assets().LoadedContainerFromAssetId(shoes);
  Manager().ClearUndoHistory();

  Manager().UnequipSubcategory({"shoes", Kind::WardrobeAsset});
  Undo();
  StepFrames(3);
  EXPECT_TRUE(Actor().IsWearingAsset(shoes));
  EXPECT_THAT(Selected, ElementsAre(shoes));
  ASSERT_FALSE(container.expired());
  // The same container, not just an equal one: the shoes were never unloaded and loaded again in
  // between.
  EXPECT_EQ(Assets().LoadedContainerFromAssetId(shoes), container.lock());

  Forget(Manager().RemoveClothingAsset(shoes));
  Settle();
  EXPECT_THAT(*Definition().Clothes, Not(Contains(shoes)));
  // After the build the shoes are out of the definition but still loaded. They go with the frames
  // stepped next, which leaves time for an undo to reuse them.
  EXPECT_NE(Assets().LoadedContainerFromAssetId(shoes), nullptr);
  StepFrames();
  EXPECT_TRUE(container.expired());

  const QString refused = "underwearBottom-0002-panties_skin0000";
  Wear(refused);
  StepFrames();
  // An item that does not end up on the avatar must not stay loaded either.
  EXPECT_EQ(Assets().LoadedContainerFromAssetId(refused), nullptr);
}

TEST_F(ManagerTest, UndoTakesBackOneColour) {
  Load("male");
  const QString hair = HairColorController::GetAllHairColors().back().Name;
  const std::function<void()> changes[] = {
      [] { Manager().SetEyeColor(EyeColorController::GetAllEyeColors().back().Name); },
      [&] { Manager().SetHairColor(hair); },
      [&] { Manager().SetEyebrowColor(hair); },
      [&] { Manager().SetFacialHairColor(hair); },
      [] { Await(Manager().SetSkinColor(SkinColorController::GetAllSkinColors().back().Name)); },
  };
  // Copies the materials by value. With pointers, a colour changed in place would also change
  // `before`, and the comparison would prove nothing.
  const auto look = [] {
    Settle();
    std::vector<Engine::Material> materials;
    for (const auto& material : Actor().Renderer()->SharedMaterials()) materials.push_back(*material);
    return std::pair(Definition().ToJson(), materials);
  };
  // Gives the facial hair colour something to show on, as each change must alter the materials.
  Wear(Ids("facialHair").front());
  const auto before = look();
  for (const auto& change : changes) {
    change();
    EXPECT_NE(look().first, before.first);
    EXPECT_NE(look().second, before.second);
    Undo();
    // The second undo must do nothing. If it reached further back, it would take off the facial
    // hair put on above.
    Undo();
    EXPECT_EQ(look(), before);
  }
  // Ten undos give five entries, one for each change taken back, with the colour returned to.
  // Hair, eyebrows and facial hair each return to the same brown.
  EXPECT_THAT(Selected, ElementsAre("EyeColor_DarkBrown", "HairColor_DarkBrown", "HairColor_DarkBrown",
                                    "HairColor_DarkBrown", "skinColor_v0003"));

  EXPECT_THROW(Await(Manager().SetSkinColor("plaid")), Error);
  EXPECT_EQ(look(), before);
}

TEST_F(ManagerTest, AFacePartComesOffAndBackAndTheDefinitionFollows) {
  Load("female");
  Actor().SetSlotFace("nose", LastNose());
  const Models::KivosAvatarBlendShapeDefinition nose{"nose", LastNose(), true};
  Undo();
  EXPECT_FALSE(ShowsANose()) << "there was none before";

  Actor().SetSlotFace("nose", LastNose());
  Manager().UnequipSubcategory({"nose", Kind::FaceElement});
  EXPECT_FALSE(ShowsANose());
  EXPECT_THAT(*Definition().FaceBlendshapes, Not(Contains(nose)));

  Undo();
  // Wearing something else forces a rebuild, which the restored nose has to survive.
  Wear(Ids("eyelashes").front());
  EXPECT_TRUE(ShowsANose());
  EXPECT_THAT(*Definition().FaceBlendshapes, Contains(nose));
  EXPECT_THAT(Selected, ElementsAre("", "", LastNose()));
}

TEST_F(ManagerTest, ClearingTheUndoHistoryCoversAChangeUnderWay) {
  Load("male");
  const QString shoes = Ids("shoes").front();
  Forget(Manager().AddClothingAsset(shoes));
  // The shoes are still being put on here, yet their undo step must go too, so the undo that
  // follows leaves them on.
  Manager().ClearUndoHistory();
  Undo();
  EXPECT_THAT(*Definition().Clothes, Contains(shoes));
}

TEST_F(ManagerTest, RevertingToAPlainFaceDropsAnUnsavedNose) {
  Load("female");
  // Leaves the saved definition without these parts, so reverting has to remove the nose and not
  // just replace it with another.
  for (const char* part : Head::kLeadingParts) Manager().UnequipSubcategory({part, Kind::FaceElement});
  Settle();
  Manager().SaveAvatarCloudDefinition(Definition().ToJson());
  Actor().SetSlotFace("nose", LastNose());
  ASSERT_TRUE(ShowsANose());

  Bus().Fire(EventTypes::AtelixReturnHomeWithoutSaving);
  // The revert comes some time after the event, so the clock has to move before `Settle` can wait
  // for its build.
  Testing::Advance(2s);
  Settle();
  EXPECT_FALSE(ShowsANose());
}

TEST_F(ManagerTest, LeavingWithoutSavingRevertsToTheBackendsDefinition) {
  Load("female");
  Bus().Fire(EventTypes::AtelixReturnHomeWithoutSaving);
  Testing::Advance(2s);
  EXPECT_EQ(Builds, 1) << "with no stored definition";

  const QString saved = Definition().ToJson();
  Bus().Fire(EventTypes::SyncAvatarCloudDefinition, saved);
  // An empty definition must not replace the stored one: the checks below still expect the state
  // in `saved`.
  Bus().Fire(EventTypes::SyncAvatarCloudDefinition, QString());
  Wear(Ids("jacket").front());
  Actor().SetSlotFace("nose", LastNose());
  Bus().Fire(EventTypes::AtelixReturnHomeWithoutSaving);
  Testing::Advance(1.1s);
  Settle();

  const auto expected = Models::KivosAvatarDefinition::FromJson(saved);
  EXPECT_THAT(*Definition().Clothes, UnorderedElementsAreArray(*expected->Clothes));
  EXPECT_EQ(*Definition().FaceBlendshapes, *expected->FaceBlendshapes);
  EXPECT_FALSE(ShowsANose());
}

TEST_F(ManagerTest, ASaveHoldsPendingChangesAndKnowsWhetherItReachedTheBackend) {
  auto& storage = Context().Install<IAvatarStorage, Storage>();
  int completions = 0;
  Bus().Subscribe(EventTypes::SaveAvatarComplete, &storage, [&] { ++completions; });
  // The event returns nothing, so the result is fetched from the actor, which keeps the task of
  // its last save.
  const auto save = [] {
    Bus().Fire(EventTypes::SaveAvatar);
    return Await(Actor().LastSave());
  };
  const QString file = Platform::PersistentDataPath() + "/avatarDefinition.json";
  EXPECT_FALSE(save()) << "nothing is loaded";
  Load("male");

  // Not awaited: the save has to wait for this change, or the stored text would lack the shoes.
  Forget(Manager().AddClothingAsset(Ids("shoes").front()));
  EXPECT_TRUE(save());
  EXPECT_TRUE(storage.Stored.contains(Ids("shoes").front()));

  storage.Reachable = false;
  Wear(Ids("jacket").front());
  EXPECT_FALSE(save());
  // With the backend out of reach the save yields false, but the local file already holds the new
  // definition.
  EXPECT_EQ(QString::fromUtf8(Platform::ReadFile(file)), Definition().ToJson());
  // Three saves were fired, so not each of them announces completion.
  EXPECT_EQ(completions, 2);
}

TEST_F(ManagerTest, BlendPantsWidenOverShoes) {
  Load("male", {Pants(Models::CollisionMode::blend)});
  EXPECT_TRUE(ShownShapes().filter("pants_geo_over").isEmpty());
  Wear(Ids("shoes").front());
  EXPECT_FALSE(ShownShapes().filter("pants_geo_over").isEmpty());
  Undo();
  EXPECT_TRUE(ShownShapes().filter("pants_geo_over").isEmpty());
}

TEST_F(ManagerTest, DeformationFollowsTheActiveBodyType) {
  const QStringList layered{Ids("shirt").front(), OpenJacket()};
  // Returns a copy, so that a later rebuild cannot alter the vertices kept for comparison.
  const auto vertices = [] { return Actor().Renderer()->SharedMesh()->Vertices; };
  Load("male", layered);
  const auto asFirstBody = vertices();

  // Starts over with a fresh avatar that is female first. The male result must equal the one from
  // above, so nothing of the first body type may linger.
  DestroyImmediate(Actor().Object());
  CreateAvatarObject();
  StepFrames(3);
  Load("female", layered);
  Load("male", layered);
  EXPECT_TRUE(vertices() == asFirstBody);

  // Without the meshes it is skipped, as when it is switched off.
  Context().ResolveCollisions = false;
  Wear(layered.back());
  const auto undeformed = vertices();
  EXPECT_FALSE(undeformed == asFirstBody);
  Context().ResolveCollisions = true;
  // Replaces the male look-up mesh with null. The build must still finish, undeformed, and log one
  // error.
  Context().UmaMap().AddMeshResources({.Resources = {{"male normal look up", nullptr}}});
  Wear(layered.back());
  EXPECT_TRUE(vertices() == undeformed);
  EXPECT_THAT(Log.Errors(), ElementsAre("Could not find mesh for race: male"));
}

TEST_F(ManagerTest, ThePlainCollisionSystemDeformsAndRestoresTheSlotAssets) {
  Load("female", {Ids("shirt").front(), OpenJacket()});
  // A reference into the slot asset, while `original` is a copy. `Resolve` changes the asset in
  // place, so `Reset` is needed to get its shape back.
  const auto& shirt = Actor().GetContainerForSlot("shirt")->Slots.front()->MeshData.Vertices;
  const auto original = shirt;
  CollisionSystem system(Context().UmaMap());

  system.Resolve(Actor().Avatar().Data());
  EXPECT_FALSE(shirt == original);
  system.Reset(Actor().Avatar().Data());
  EXPECT_TRUE(shirt == original);
}

TEST_F(ManagerTest, ShowAvatarWaitsForAnActor) {
  DestroyImmediate(Actor().Object());
  // There is no actor at this point, so the request has to be kept and applied to the avatar
  // created next.
  Manager().ShowAvatar(false);
  const Engine::GameObject& avatar = CreateAvatarObject();
  Testing::Advance(200ms);
  EXPECT_FALSE(avatar.ActiveSelf());
}

// The leading `m_` and the trailing `_recipe` are cut off. In `m_recipe` the two overlap: they
// need 9 characters and the name has 8, so the result is empty.
TEST(RecipeNames, GiveAssetIds) {
  EXPECT_EQ(UmaKivoActor::ConvertFromRecipeNameToAssetName("m_hair-0056-tikTok_skin0000_recipe"),
            "hair-0056-tikTok_skin0000");
  EXPECT_EQ(UmaKivoActor::ConvertFromRecipeNameToAssetName("m_hair-0056-tikTok_recipe"), "hair-0056-tikTok");
  EXPECT_EQ(UmaKivoActor::ConvertFromRecipeNameToAssetName("m_recipe"), "");
}

}  // namespace
}  // namespace Kivos::Avatars
