#pragma once

#include "pack/art/figure.h"
#include "pack/art/kit/forms.h"
#include "pack/art/kit/sculpt.h"

namespace Kivos::Pack {

/// The finish of a cut edge: a hem, cuff, collar or waistband. Round a closed opening, a dark lining fills the gap
/// between it and the skin.
struct Hem {
  float Width = 0.014F;
  float Lift = 0.0018F;  ///< How far it stands off the cloth.
  bool Ribbed = false;
  float Lining = 0.3F;  ///< How light its lining is where it turns under, darkening to two fifths of that at the skin.
};

/// A piece of cloth: the surface of a form, a solid somewhat larger than the body, trimmed by cuts.
class Cloth {
 public:
  /// Keeps what is inside every cut. The cuts must remove whatever touches `bounds`.
  Cloth(const Figure& figure, Field form, const Box& bounds, std::vector<Field> cuts, const Detail& detail = {});

  const Mesh& Fabric() const { return fabric_; }
  const Field& Form() const { return form_; }

  /// The finish of the edges that `cut`, one of this cloth's cuts, left.
  Mesh Edge(const Field& cut, const Hem& hem = {}) const;

  /// A flat stripe or panel sewn on, inside every one of `region`.
  Mesh Panel(const std::vector<Field>& region) const;

  /// Piping, a seam or a zip along the surface of `line`, inside every one of `region`.
  Mesh Seam(const Field& line, const std::vector<Field>& region = {}, float radius = 0.0016F) const;

  /// Round buttons at places seen from the front.
  Mesh Buttons(const std::vector<vec2>& places, float radius, float height = 0.002F) const;

  /// The skin that this cloth hides, which ends `margin` short of each edge.
  Field Covers(float margin = 0.022F) const;

 private:
  Mesh EdgeAlong(const Path& border, const Hem& hem) const;

  const Figure& figure_;
  Field form_;
  std::vector<Field> cuts_;
  Mesh fabric_;
};

/// The same, a little darker: for stitching and what lies in shade.
inline Mesh Darker(Mesh mesh, float tint = 0.72F) {
  return Tinted(std::move(mesh), vec3(tint));
}

}  // namespace Kivos::Pack
