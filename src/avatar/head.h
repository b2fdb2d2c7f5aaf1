#pragma once

#include <QString>
#include <array>
#include <map>
#include <vector>

#include "avatar/face_element.h"
#include "engine/runtime/component.h"
#include "models/asset_index.h"

namespace Kivos::Avatars {

/// The avatar's face: for each part, one of several alternatives, each a blend shape of the avatar's mesh with a name
/// such as "head.nose_01_button".
///
/// Eyelashes and eyebrows follow the eyes, and earrings the ears. A part with no alternative chosen has the face's
/// modelled shape. Unknown part names are ignored, and the renderer may be null.
class Head : public Engine::Component {
 public:
  static constexpr char Nose[] = "nose";
  static constexpr char Eyes[] = "eyes";
  static constexpr char Lips[] = "lips";
  static constexpr char Eyelashes[] = "eyelashes";
  static constexpr char EyeBrows[] = "eyebrows";
  static constexpr char Jaw[] = "jaw";
  static constexpr char Ears[] = "ears";
  static constexpr char Earring[] = "earring";
  /// The parts that are chosen in their own right.
  static constexpr std::array<const char*, 5> kLeadingParts = {Nose, Lips, Eyes, Jaw, Ears};

  /// By the alternative's name.
  using Collection = std::map<QString, FaceElement>;

  /// Finds the alternatives in the renderer's present mesh, and shows the chosen ones on it. Call it after each build.
  void ReadBlendShapes(Engine::SkinnedMeshRenderer* renderer);

  /// Chooses an alternative. One that the mesh lacks is remembered, and shows as the modelled shape.
  void OnFaceElementChange(const QString& partName, const QString& name, Engine::SkinnedMeshRenderer* renderer);
  /// Leaves a leading part with no alternative chosen.
  void ClearCurrentFaceElement(const QString& partName, Engine::SkinnedMeshRenderer* renderer);

  /// The chosen alternative: empty for none, and "invalid" for an unknown part.
  QString GetCurrentFaceElement(const QString& partName) const;
  bool IsHeadUsingFaceElementAsset(const Models::IndexAsset& asset) const;
  /// One record for each element of the chosen alternatives, so the eyes give up to three and the ears two.
  std::vector<Models::KivosAvatarBlendShapeDefinition> GetAvatarBlendShapes() const;
  /// The alternatives that the mesh has for the part.
  Collection ShapeCollection(const QString& partName) const;

 private:
  /// One of the eight parts.
  struct Part {
    QString Name;
    QString Leader;  ///< The part that it follows; itself for a leading part.
    Collection Shapes{};
    QString Current{};  ///< The same in all parts that have one leader.
  };

  const Part* Find(const QString& partName) const;
  void Show(const QString& leader, Engine::SkinnedMeshRenderer* renderer);

  /// In the order of export.
  std::array<Part, 8> parts_{{{Nose, Nose},
                              {Lips, Lips},
                              {Eyes, Eyes},
                              {Eyelashes, Eyes},
                              {EyeBrows, Eyes},
                              {Jaw, Jaw},
                              {Ears, Ears},
                              {Earring, Ears}}};
};

}  // namespace Kivos::Avatars
