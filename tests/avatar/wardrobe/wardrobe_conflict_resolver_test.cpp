/*
 * Runs a conflict resolver over a small in-memory wardrobe and compares the asset ids it leaves,
 * order included, with the expected ones. Start turns id lists into containers and begins a
 * resolution, Finish awaits it and reads the ids back, and Resolve does both in one step. The
 * resolver owns the Closet, so tests reach it again through the resolver's source to change the
 * label, the stock or the recording flag between calls. One resolver serves a whole test, so the
 * remembered hairstyle and the active enforcements carry over from one call to the next.
 */
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"

#include "avatar/wardrobe/rules/deformation_rules.h"
#include "platform/log.h"
#include "support/runtime_test.h"

namespace Kivos::Avatars {
namespace {

using Models::CollisionMode;
using Models::WardrobeSlot;
using testing::ElementsAre;
using enum Models::CollisionType;

// The resolver asks for these four ids by itself: they turn up in results below where neither the
// worn nor the added list names them. They must therefore match the resolver's own ids exactly and
// be in stock.
constexpr char kBoxers[] = "underwearBottom-0001-boxers_skin0000";
constexpr char kPanties[] = "underwearBottom-0002-panties_skin0000";
constexpr char kBra[] = "underwearTop-0003-bra_skin0000";
constexpr char kBuzz[] = "hair-0026-buzz_skin0000";

/// A small wardrobe whose loads take a frame.
class Closet : public QObject, public IWardrobeSource {
 public:
  Closet() {
    // Each row is an id, a slot and collision data: type, layer and, for legs, a mode. Empty
    // braces leave the collision data at its defaults.
    const std::tuple<QString, QString, Models::CollisionData> stock[] = {
        {kBoxers, "underwearBottom", {}},
        {kPanties, "underwearBottom", {}},
        {kBra, "underwearTop", {}},
        {kBuzz, "hair", {}},
        {"hair-bob", "hair", {}},
        {"hair-afro", "hair", {}},
        {"hat-cap", "hat", {}},
        {"shoes-boots", "shoes", {}},
        {"dress-sun", "dress", {}},
        {"shorts-denim", "legs", {open, 0, CollisionMode::blend}},
        {"pants-wide", "legs", {open, 0, CollisionMode::blend}},
        {"pants-slim", "legs", {open, 0, CollisionMode::simulated}},
        {"shirt-tee", "shirt", {closed, 1}},
        {"shirt-polo", "shirt", {closed, 1}},
        {"hoodie-thin", "hoodie", {closed, 1}},
        {"hoodie-open", "hoodie", {open, 2}},
        {"hoodie-closed", "hoodie", {closed, 2}},
        {"jacket-open", "jacket", {open, 2}},
        {"jacket-closed", "jacket", {closed, 2}},
        {"jacket-coat", "jacket", {open, 3}},
        {"jacket-parka", "jacket", {closed, 3}},
    };
    for (const auto& [id, slot, collision] : stock) {
      // The subcategory is the id up to its first dash, so "pants-wide" gives "pants" and
      // "shorts-denim" gives "shorts". Those two share slot and collision data, which leaves id
      // and subcategory as the only things that tell them apart.
      Stock[id] = std::make_shared<Models::AssetContainer>(
          Models::AssetContainer{.assetId = id,
                                 .Recipe = std::make_shared<Engine::Recipe>(id, slot),
                                 .CollisionData = collision,
                                 .Subcategory = id.section('-', 0, 0)});
    }
  }

  QString BodyTypeLabel() const override { return Label; }
  const Models::SlotSettings& SlotSettings() const override { return settings_; }
  // The wait for a frame means a resolution that loads something is suspended halfway, which lets
  // two of them overlap. The id is taken by value so that it outlives that wait. An id that is not
  // in stock gives a null container, which stands for a failed load.
  Task<Models::AssetContainerPtr> LoadAssetContainer(QString assetId) override {
    co_await NextFrame();
    co_return Stock.value(assetId);
  }
  bool IsRecording() const override { return Recording; }

  QHash<QString, Models::AssetContainerPtr> Stock;
  QString Label = "other";  // No underwear rule.
  bool Recording = false;

 private:
  // Only the dress has slot settings: putting it on takes off whatever is in the shirt and legs
  // slots.
  Models::SlotSettings settings_{
      {{.Slot = WardrobeSlot::dress, .Unequips = {WardrobeSlot::shirt, WardrobeSlot::legs}}}};
};

class ResolverTest : public Testing::RuntimeTest {
 protected:
  // The cast to a reference throws std::bad_cast if the source is ever something other than a
  // Closet, so a wrong setup fails at once.
  Closet& TheCloset() const { return dynamic_cast<Closet&>(Resolver.Source()); }

  // Begins a resolution without waiting for it. The id lists become containers before the resolver
  // is called, so temporary lists are fine here. Ids must be in stock, since an unknown one would
  // enter the outfit as a null container.
  Task<Outfit> Start(const QStringList& worn, const QStringList& add = {}, const QStringList& remove = {}) {
    const auto outfit = [&](const QStringList& ids) {
      Outfit containers;
      for (const QString& id : ids) containers.push_back(TheCloset().Stock.value(id));
      return containers;
    };
    return Resolver.ResolveConflicts(outfit(worn), WardrobeAdjustment(outfit(add), outfit(remove)));
  }

  // Waits for the resolution and lists the ids in outfit order. It reads through each container,
  // so a null one in the result would crash here.
  static QStringList Finish(const Task<Outfit>& resolution) {
    QStringList ids;
    for (const auto& container : Testing::Await(resolution)) ids.append(container->assetId);
    return ids;
  }

  QStringList Resolve(const QStringList& worn, const QStringList& add = {}, const QStringList& remove = {}) {
    return Finish(Start(worn, add, remove));
  }

  WardrobeConflictResolver Resolver{std::make_unique<Closet>()};
};

TEST_F(ResolverTest, ResolvesOutfits) {
  struct Case {
    const char* What;
    QStringList Worn, Add, Remove, Expected;
    const char* Label = "other";
  };
  // Expected lists are compared in order: what stays keeps its place and what is put on goes to
  // the end. With "male", for example, panties and bra become bra, boxers: the panties go, the bra
  // stays, and the boxers are appended.
  const Case cases[] = {
      {"a shirt replaces the shirt", {"shirt-tee", "hair-bob"}, {"shirt-polo"}, {}, {"hair-bob", "shirt-polo"}},
      {"adding what is worn moves it last", {"shirt-tee", "hair-bob"}, {"shirt-tee"}, {}, {"hair-bob", "shirt-tee"}},
      {"removing what is not worn does nothing", {"shirt-tee"}, {}, {"hair-bob"}, {"shirt-tee"}},
      {"added and removed is added", {}, {"shirt-tee"}, {"shirt-tee"}, {"shirt-tee"}},
      {"a dress unequips by its settings",
       {"shirt-tee", "pants-slim", "hair-bob"},
       {"dress-sun"},
       {},
       {"hair-bob", "dress-sun"}},
      {"a closed jacket hides the shirt", {"shirt-tee"}, {"jacket-closed"}, {}, {"jacket-closed"}},
      {"an open jacket keeps it", {"shirt-tee"}, {"jacket-open"}, {}, {"shirt-tee", "jacket-open"}},
      {"a shirt clears closed outer tops", {"hoodie-closed", "jacket-parka"}, {"shirt-tee"}, {}, {"shirt-tee"}},
      {"the new top wins its layer", {"hoodie-open"}, {"jacket-open"}, {}, {"jacket-open"}},
      {"the first of a slot stays", {"hair-bob", "shoes-boots", "hair-afro"}, {}, {}, {"hair-bob", "shoes-boots"}},
      {"a wearable listed twice is worn once",
       {"hair-bob", "shoes-boots", "hair-bob"},
       {},
       {},
       {"hair-bob", "shoes-boots"}},
      {"of layers 1, 1 and closed 2 one is left",
       {"shirt-tee", "hoodie-thin", "jacket-closed"},
       {},
       {},
       {"jacket-closed"}},
      {"he gets boxers and keeps a bra", {kPanties, kBra}, {}, {}, {kBra, kBoxers}, "male"},
      {"he cannot take the boxers off", {kBoxers}, {}, {kBoxers}, {kBoxers}, "male"},
      {"she gets both", {kBoxers}, {}, {}, {kPanties, kBra}, "female"},
      {"a shirt takes the bra off", {kPanties, kBra}, {"shirt-tee"}, {}, {kPanties, "shirt-tee"}, "female"},
      {"a lone open layer 2 puts it on",
       {kPanties, "shirt-tee", "jacket-open"},
       {},
       {"shirt-tee"},
       {kPanties, "jacket-open", kBra},
       "female"},
      {"a hat on a bald head adds no hair", {}, {"hat-cap"}, {}, {"hat-cap"}},
  };
  // All rows run on the same resolver, so the label is set anew for each one. Otherwise the
  // "female" of one row would add underwear to the hat row after it.
  for (const Case& c : cases) {
    TheCloset().Label = c.Label;
    EXPECT_EQ(Resolve(c.Worn, c.Add, c.Remove), c.Expected) << c.What;
  }
}

TEST_F(ResolverTest, TheLastHairstyleChosenReturnsOnceWhenTheHatComesOff) {
  const QStringList hatted{"hat-cap", kBuzz};
  EXPECT_EQ(Resolve({"hair-bob"}, {"hat-cap"}), hatted);
  // Hair chosen under a hat does not show, but it replaces the remembered hairstyle: hair-bob was
  // stored by the first call and hair-afro takes its place here.
  EXPECT_EQ(Resolve(hatted, {"hair-afro"}), hatted);
  EXPECT_THAT(Resolve(hatted, {}, {"hat-cap"}), ElementsAre("hair-afro"));
  // The memory is used up by the previous call, so taking the hat off the same outfit again leaves
  // the buzz cut on.
  EXPECT_THAT(Resolve(hatted, {}, {"hat-cap"}), ElementsAre(kBuzz));

  // Puts hair-bob into memory again, then takes it out of stock so that its load gives null. The
  // buzz cut is gone by then as well, and the outfit ends up empty.
  Resolve({"hair-bob"}, {"hat-cap"});
  TheCloset().Stock.remove("hair-bob");
  EXPECT_THAT(Resolve(hatted, {}, {"hat-cap"}), ElementsAre()) << "a hairstyle that fails to load";
}

TEST_F(ResolverTest, LeavesDeformOrdersAndThePantsShape) {
  struct Case {
    QStringList Worn;
    std::vector<DeformOrder> Orders;
    float PantsOver;
  };
  // An order names a slot and the slots that deform it. The first row is listed out of layer order
  // on purpose: the shirt on layer 1 yields to hoodie and jacket, the hoodie on layer 2 to the
  // jacket alone, and the outermost jacket gets no order. The pants value is 100 only for blend
  // pants worn with shoes; shorts with the same mode stay at 0.
  const Case cases[] = {
      {{"jacket-coat", "shirt-tee", "hoodie-open"}, {{"shirt", {"hoodie", "jacket"}}, {"hoodie", {"jacket"}}}, 0},
      {{"pants-slim", "shoes-boots", "shirt-tee"}, {{"legs", {"shirt", "shoes"}}}, 0},
      {{"pants-wide", "shoes-boots"}, {{"legs", {}}}, 100},
      {{"pants-wide"}, {}, 0},
      {{"shorts-denim", "shoes-boots", "shirt-tee", "hat-cap", kBuzz}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Worn.join(' ').toStdString());
    Resolve(c.Worn);
    EXPECT_EQ(Resolver.ActiveEnforcements().ActiveDeformOrders, c.Orders);
    EXPECT_THAT(Resolver.ActiveEnforcements().ActiveBlendshapes,
                ElementsAre(Blendshape{"pants_geo_over", c.PantsOver}));
  }
}

TEST_F(ResolverTest, TheInactiveRuleWorksOnceListedAndTheFirstOrderOfASlotWins) {
  // The hair and hat rule is not active by default, which is why a hat over hair gave no order in
  // the test above. Once listed, it takes part in the next resolution.
  Resolver.ActiveRules().push_back(std::make_unique<HairHatDeformationRule>(Resolver));
  Resolve({"hat-cap", kBuzz});
  // The slot already has the order made for the hat, so this second one for the same slot is
  // dropped rather than merged or put in its place.
  Resolver.AddSlotDeformOrder("hair", {"mask"}, *Resolver.ActiveRules().back());
  EXPECT_THAT(Resolver.ActiveEnforcements().ActiveDeformOrders, ElementsAre(DeformOrder{"hair", {"hat"}}));
}

TEST_F(ResolverTest, OverlappingResolutionsKeepTheirOwnOutfits) {
  // The male label makes both resolutions load boxers, so each has a load to wait for.
  TheCloset().Label = "male";
  const auto first = Start({"hair-bob"});
  // Started before the first is awaited. If the resolver kept the working outfit in a member, the
  // hair and the shirt would end up in each other's results.
  const auto second = Start({"shirt-tee"});
  EXPECT_THAT(Finish(first), ElementsAre("hair-bob", kBoxers));
  EXPECT_THAT(Finish(second), ElementsAre("shirt-tee", kBoxers));
}

TEST_F(ResolverTest, LogsItsRecordOnlyInDevelopment) {
  Resolve({"hair-bob"}, {"hair-afro"});
  EXPECT_FALSE(Log.Contains("RULE ENFORCEMENT LOG"));

  TheCloset().Recording = true;
  // The same change as before, now recorded. The pants rule appears although no pants are worn,
  // because it sets its blendshape to 0 and gives the reason.
  Resolve({"hair-bob"}, {"hair-afro"});
  // The record is written as one line, its breaks and tabs escaped.
  EXPECT_EQ(Log.Messages().last(),
            Escaped(QString(
                "~~ RULE ENFORCEMENT LOG ~~\nSTARTING OUTFIT: \n\t hair-bob \n\n ADJUSTMENTS: \n\t (+) hair-afro \n"
                "\n RULE ENFORCEMENTS: \n"
                "- ResolveAddConflictsReplacedSlotAdjustmentRule \n\t -> Removed: hair-bob \n \t (Replaced with: "
                "hair-afro) \n \n"
                "- ProcessAddedAdjustmentRule \n\t -> Added: hair-afro \n \t () \n \n"
                "- PantsOverShoesBlendshapeRule \n\t -> Set Blendshape: pants_geo_over, 0 \n"
                " \t (Not wearing pants with collision mode: blend) \n \n"
                "\n RESOLVED OUTFIT: \n\t hair-afro \n")));
}

}  // namespace
}  // namespace Kivos::Avatars
