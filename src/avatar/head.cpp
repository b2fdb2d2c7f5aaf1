/*
 * Sorts the mesh's blend shapes into face parts by their names and sets their weights to match the
 * chosen alternatives. `ReadBlendShapes` refills the collections after a build, while the choices
 * in `Current` survive it. A change of choice is written to the whole group of parts with one
 * leader, and `Show` then brings the weights of that group into line.
 */
#include "avatar/head.h"

#include <QRegularExpression>
#include <algorithm>

#include "engine/render/skinned_mesh_renderer.h"

namespace Kivos::Avatars {
namespace {

/// The part whose collection a blend shape belongs in. A follower's mesh says so at the start of the name.
QString OwnerOf(const QString& shapeName, const QString& partInName) {
  // "eyelashes.eyes_01_round" belongs to the eyelashes, although the part named after the dot is
  // the eyes.
  for (const char* follower : {Head::Eyelashes, Head::EyeBrows, Head::Earring}) {
    if (shapeName.startsWith(follower)) return follower;
  }
  return partInName;
}

}  // namespace

void Head::ReadBlendShapes(Engine::SkinnedMeshRenderer* renderer) {
  // "head.nose_01_button" gives the part "nose" and the alternative "button"; the number is
  // matched but not used.
  static const QRegularExpression kRegPart(R"(\.([A-Za-z]+)_([0-9]+)_(\w+))",
                                           QRegularExpression::UseUnicodePropertiesOption);
  if (renderer == nullptr || !renderer->SharedMesh()) return;

  // Every build numbers the blend shapes anew.
  for (Part& part : parts_) part.Shapes.clear();
  const auto& shapes = renderer->SharedMesh()->BlendShapes;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const QRegularExpressionMatch match = kRegPart.match(shapes[i].Name);
    const QString type = match.captured(1);
    const QString alternative = match.captured(3);
    const auto owner = std::ranges::find(parts_, OwnerOf(shapes[i].Name, type), &Part::Name);
    // The name must carry the leader's part: "eyelashes.eyes_01_round" is kept,
    // "head.eyelashes_01_round" is not. A name that the pattern does not match has empty captures
    // and drops out here too.
    if (owner != parts_.end() && owner->Leader == type) {
      // The index is the shape's place in this mesh. If two shapes give one part the same
      // alternative, the first stays.
      owner->Shapes.try_emplace(alternative, FaceElement{type, alternative, static_cast<int>(i)});
    }
  }
  for (const char* leader : kLeadingParts) Show(leader, renderer);
}

void Head::OnFaceElementChange(const QString& partName, const QString& name, Engine::SkinnedMeshRenderer* renderer) {
  const Part* named = Find(partName);
  if (named == nullptr) return;
  for (Part& part : parts_) {
    // Naming a follower works as well: a choice made for the eyelashes also sets the eyes and
    // eyebrows.
    if (part.Leader == named->Leader) part.Current = name;
  }
  Show(named->Leader, renderer);
}

void Head::ClearCurrentFaceElement(const QString& partName, Engine::SkinnedMeshRenderer* renderer) {
  const Part* part = Find(partName);
  // A follower is refused, because clearing it would clear its leader and the rest of the group.
  if (part != nullptr && part->Leader == partName) OnFaceElementChange(partName, {}, renderer);
}

// `leader` must be a known part, as the result of `Find` is dereferenced unchecked. The callers
// pass entries of `kLeadingParts` or a part's `Leader`.
void Head::Show(const QString& leader, Engine::SkinnedMeshRenderer* renderer) {
  // Lashes and brows in the shape of eyes that the face lacks would not sit on the eyes that it has.
  const Part& leading = *Find(leader);
  const bool shown = leader != Eyes || leading.Shapes.contains(leading.Current);
  for (Part& part : parts_) {
    if (part.Leader != leader) continue;
    for (auto& [name, element] : part.Shapes) {
      if (shown && name == part.Current) {
        element.SetBlendShapeOn(renderer);
      } else {
        // Unchosen shapes are set to 0 explicitly, which removes the previous choice. With an
        // empty `Current` no name matches, so the whole group goes to 0.
        element.SetBlendShapeOff(renderer);
      }
    }
  }
}

QString Head::GetCurrentFaceElement(const QString& partName) const {
  const Part* part = Find(partName);
  return part != nullptr ? part->Current : "invalid";
}

bool Head::IsHeadUsingFaceElementAsset(const Models::IndexAsset& asset) const {
  const Part* part = Find(asset.Subcategory);
  return part != nullptr && part->Current == asset.AssetName;
}

std::vector<Models::KivosAvatarBlendShapeDefinition> Head::GetAvatarBlendShapes() const {
  std::vector<Models::KivosAvatarBlendShapeDefinition> choices;
  for (const Part& part : parts_) {
    // A choice that the mesh lacks gives no record.
    const auto chosen = part.Shapes.find(part.Current);
    if (chosen != part.Shapes.end()) choices.push_back(chosen->second.ConvertToDefinition());
  }
  return choices;
}

Head::Collection Head::ShapeCollection(const QString& partName) const {
  const Part* part = Find(partName);
  return part != nullptr ? part->Shapes : Collection();
}

const Head::Part* Head::Find(const QString& partName) const {
  const auto part = std::ranges::find(parts_, partName, &Part::Name);
  return part == parts_.end() ? nullptr : &*part;
}

}  // namespace Kivos::Avatars
