#pragma once

#include <QScopeGuard>
#include <memory>
#include <vector>

#include "avatar/wardrobe/rules/validation_rules.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"
#include "content/asset_service.h"
#include "engine/animation/animation_graph.h"
#include "pack/art/model.h"
#include "pack/motion/clips.h"
#include "support/dressing_room.h"
#include "support/runtime_test.h"

namespace Kivos::Pack {

/// A moment at which cloth is judged: a clip's name and a time in it.
struct Moment {
  QString Clip;
  float Time = 0;
};

/// The idle's first frame, as the home screen and the editor show it; both hands on the hips; the cheer's highest frame
/// and the dance's widest, which stretch tops the furthest.
inline std::vector<Moment> JudgedMoments(BodyType body) {
  std::vector<Moment> moments = {{"idle", 0}, {"hero", 0}};
  for (const Frame& frame : StretchingFrames(body)) moments.push_back({frame.Clip->Name, frame.Time});
  return moments;
}

/// An avatar dressed from a starter pack, as the app dresses it, and posed at a moment of one of its clips.
/// KIVOS_TEST_PACK names another pack than the build's, such as one built at another revision.
class DressedFigure : public Testing::ContextTest, protected Testing::DressingRoom {
 protected:
  DressedFigure() : DressingRoom(PackDir()) {}

  static QString PackDir() { return qEnvironmentVariable("KIVOS_TEST_PACK", KIVOS_PACK_DIR); }

  /// The shape of each design: its first colourway.
  static QStringList Designs() {
    QStringList ids = Ids();
    ids.removeIf([](const QString& id) { return !id.endsWith("_skin0000"); });
    return ids;
  }

  /// The body type's default avatar with `clothes` on as well, through the wardrobe rules. With `underwear` false, the
  /// rule that keeps the body's own underwear on is left out, so that a garment is seen over the bare skin.
  static void Dress(const QString& label, const QStringList& clothes, bool underwear = true) {
    auto& rules = Context().WardrobeConflictResolver().ActiveRules();
    const auto rule = std::ranges::find(rules, QString("KivoWearingUnderwearValidationRule"),
                                        [](const auto& each) { return each->Name(); });
    const auto place = rule - rules.begin();
    std::unique_ptr<Avatars::IRule> leftOut;
    if (!underwear && rule != rules.end()) {
      leftOut = std::move(*rule);
      rules.erase(rule);
    }
    const auto restore = qScopeGuard([&] {
      if (leftOut) rules.insert(rules.begin() + place, std::move(leftOut));
    });
    const auto definition = Manager().GetDefaultKivoForBodyType(label);
    QStringList worn = clothes;
    for (const QString& id : *definition->Clothes) {
      if (underwear || !id.startsWith("underwear")) worn.append(id);
    }
    definition->Clothes = Models::MakeClothes(worn);
    Testing::Await(Manager().LoadAvatarDefinition(definition, false, true));
  }

  /// Holds the avatar still at the moment, until the next call.
  void Pose(const Moment& moment) {
    const QString label = Definition().BodyTypeLabel;
    const auto locations = Context().AssetService().GetResourceLocations<Engine::AnimationClip>({moment.Clip, label});
    if (locations.size() != 1) throw Error("The pack has no clip " + moment.Clip + " for the " + label + " body");
    const auto clip = Testing::Await(Context().AssetService().LoadAnimationClip(locations.front()));
    graph_.reset();
    graph_ = std::make_unique<Engine::AnimationGraph>(*Actor().Object().GetComponent<Engine::Animator>(), clip);
    graph_->SetTime(moment.Time);
    graph_->Evaluate();
  }

 private:
  std::unique_ptr<Engine::AnimationGraph> graph_;
};

}  // namespace Kivos::Pack
