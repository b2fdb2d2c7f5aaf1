#include "pack/art/pattern.h"

#include <QPainter>
#include <QPainterPath>
#include <map>
#include <random>
#include <ranges>

#include "pack/art/figure.h"

namespace Kivos::Pack {
namespace {

constexpr int kPixels = 512;
constexpr int kMillimetres = 900;
constexpr float kMetres = kMillimetres / 1000.0F;
/// The plain corner of the cloth, in pixels, and the point of the texture at its middle.
constexpr int kPlainPixels = 8;
constexpr vec2 kPlain = {1 - kPlainPixels / 2.0F / kPixels, kPlainPixels / 2.0F / kPixels};

/// Paints cloth, in millimetres.
class Loom {
 public:
  Loom(QImage& image, QColor first, QColor second) : painter_(&image), first_(first), second_(second) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.scale(1.0 * kPixels / kMillimetres, 1.0 * kPixels / kMillimetres);
    painter_.setPen(Qt::NoPen);
  }

  void Weave(Pattern pattern) {
    switch (pattern) {
      case Pattern::None:
        return;
      case Pattern::Stripes:
        return Bars(44, 0, 17, first_, 1, false);
      case Pattern::Dots:
        return Scatter(46, 0, [&] { Disc({0, 0}, 8.5, first_); });
      case Pattern::Plaid:
        Bars(90, 0, 38, first_, 0.55, true);
        return Bars(90, 62, 4, second_, 0.7, true);
      case Pattern::Gingham:
        return Bars(36, 0, 18, first_, 0.5, true);
      case Pattern::Floral:
        return Scatter(78, 10, [&] { Flower(); });
      case Pattern::Stars:
        return Scatter(62, 8,
                       [&] { Fill(Star(static_cast<float>(Random(9, 17))), Random(0, 1) < 0.6 ? first_ : second_); });
      case Pattern::Denim:
        return Scatter(6, 3, [&] { Thread(); });
      case Pattern::Camouflage:
        return Scatter(66, 20, [&] { Blot(); });
      case Pattern::Zigzag:
        return Zigzags();
    }
  }

 private:
  // The engine's numbers are the same everywhere; a standard distribution's are not.
  double Random(double from, double to) { return from + (to - from) * static_cast<double>(random_() % 1024) / 1024; }

  static QColor Faded(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
  }

  void Disc(QPointF centre, double radius, QColor color, double squash = 1) {
    painter_.setBrush(color);
    painter_.drawEllipse(centre, radius, radius * squash);
  }

  void Fill(const Outline& outline, QColor color) {
    QPolygonF polygon;
    for (const vec2 point : outline) polygon << QPointF(point.x, point.y);
    painter_.rotate(Random(0, 360));
    painter_.setBrush(color);
    painter_.drawPolygon(polygon);
  }

  void Bars(int pitch, int start, double width, QColor color, double alpha, bool crossed) {
    for (int at = start; at < kMillimetres; at += pitch) {
      painter_.fillRect(QRectF(0, at, kMillimetres, width), Faded(color, alpha));
      if (crossed) painter_.fillRect(QRectF(at - width / 2, 0, width, kMillimetres), Faded(color, alpha));
    }
  }

  /// Draws a motif at the origin of each point of a staggered grid.
  void Scatter(int pitch, double jitter, const std::function<void()>& motif) {
    for (int row = 0; row * pitch * 0.8 < kMillimetres + pitch; ++row) {
      for (int x = row % 2 * pitch / 2; x < kMillimetres + pitch; x += pitch) {
        painter_.save();
        painter_.translate(QPointF{x + Random(-jitter, jitter), row * pitch * 0.8 + Random(-jitter, jitter)});
        motif();
        painter_.restore();
      }
    }
  }

  void Flower() {
    const double size = Random(0.75, 1.15);
    painter_.rotate(Random(0, 360));
    painter_.scale(size, size);
    Disc({31, 0}, 11, Faded(second_, 0.55), 0.42);
    for (int petal = 0; petal < 5; ++petal) {
      painter_.rotate(72);
      Disc({-12, 0}, 10, first_, 0.72);
    }
    Disc({0, 0}, 6, second_);
  }

  void Thread() {
    painter_.rotate(60);
    const double alpha = Random(0.015, 0.07);
    Disc({0, 0}, 5, Faded(Random(0, 1) < 0.5 ? Qt::white : Qt::black, alpha), 0.16);
  }

  void Blot() {
    const QColor color = Random(0, 1) < 0.5 ? first_ : second_;
    for (int lobe = 0; lobe < 4; ++lobe) {
      const QPointF centre{Random(-22, 22), Random(-11, 11)};
      Disc(centre, Random(12, 22), color, 0.65);
    }
  }

  void Zigzags() {
    for (int row = 0; row * 40 < kMillimetres + 40; ++row) {
      QPainterPath line({0, row * 40.0});
      for (int i = 1; i * 25 <= kMillimetres; ++i) line.lineTo(i * 25, row * 40 + i % 2 * 18);
      painter_.strokePath(line, QPen(row % 2 == 0 ? first_ : second_, 10));
    }
  }

  QPainter painter_;
  QColor first_;
  QColor second_;
  std::minstd_rand random_{7};  // The same cloth on every run.
};

/// How far down from the top of the trunk the shoulders begin to turn over.
constexpr float kShoulders = 0.15F;
/// From how far below that to how far above it the print comes to lie flat across the trunk.
constexpr float kFlatBelow = 0.06F;
constexpr float kFlatAbove = 0.02F;
/// Keeps the rows of the print over the shoulders, laid out above the top of the trunk, within the texture.
constexpr float kHeadroom = 0.06F;

/// How far round a tube is, ring by ring a centimetre apart down it, from the extent of the cloth within a ring of
/// each: the vertices lie unevenly round a ring, and their mean distance from the axis wanders.
class Girths {
 public:
  Girths(const Mesh& mesh, const Warp& place) {
    const auto heights = mesh.Vertices | std::views::transform([&](const Vertex& v) { return place(v.Position).y; });
    top_ = std::ranges::min(heights);
    std::vector<glm::vec4> extents(static_cast<std::size_t>((std::ranges::max(heights) - top_) / kPitch) + 2,
                                   {INFINITY, INFINITY, -INFINITY, -INFINITY});
    for (const Vertex& vertex : mesh.Vertices) {
      const vec3 p = place(vertex.Position);
      const float at = (p.y - top_) / kPitch;
      for (auto ring = static_cast<std::size_t>(std::max(at - 1, 0.0F)); ring < extents.size() && ring <= at + 1;
           ++ring) {
        extents[ring] = {std::min(extents[ring].x, p.x), std::min(extents[ring].y, p.z), std::max(extents[ring].z, p.x),
                         std::max(extents[ring].w, p.z)};
      }
    }
    // Only cloth all round the axis has a girth; a pocket or a seam on it lies flat as it would without one.
    for (const glm::vec4 extent : extents) {
      const bool round = extent.x < 0 && extent.z > 0 && extent.y < 0 && extent.w > 0;
      radii_.push_back(round ? (extent.z - extent.x + extent.w - extent.y) / 4 : INFINITY);
    }
  }

  /// The mean radius of the tube at a placed point, or infinity where the cloth does not go round it.
  float operator()(vec3 p) const {
    const float at = std::clamp((p.y - top_) / kPitch, 0.0F, static_cast<float>(radii_.size() - 1));
    const auto ring = std::min(static_cast<std::size_t>(at), radii_.size() - 2);
    return Mix(radii_[ring], radii_[ring + 1], at - static_cast<float>(ring));
  }

 private:
  static constexpr float kPitch = 0.01F;
  float top_ = 0;
  std::vector<float> radii_;
};

/// Lays the front and the back of a tube flat, round a girth of `radius`. `place` gives (across, down, forwards) from
/// the tube's axis. The trunk is `capped` by the shoulders. A `tapering` tube is laid round its own girth where that is
/// narrower, as a leg is down to the ankle: round the wider one, the print was squeezed there into streaks.
Mesh Flatten(const Mesh& mesh, float radius, const Warp& place, bool capped = false, bool tapering = false) {
  std::optional<Girths> girths;
  if (tapering) girths.emplace(mesh, place);
  auto [back, front] = Split(mesh, [&](vec3 p) { return place(p).z; });
  front += back;
  for (Vertex& vertex : front.Vertices) {
    const vec3 p = place(vertex.Position);
    // Round the girth it is the angle that counts; over the top of a shoulder or a crown, the distance. Across the
    // shoulders, broad and shallow, the angle hardly changes, and the print there ran into streaks.
    const float flat = std::max(std::pow(vertex.Normal.y, 4.0F),
                                capped ? Ramp(kShoulders + kFlatBelow, kShoulders - kFlatAbove, p.y) : 0.0F);
    // Lying flat, the print keeps its size: the trunk's chart is narrowed to make it round.
    const float flatAcross = capped ? vertex.Position.x : p.x;
    const float girth = girths ? std::min(radius, (*girths)(p)) : radius;
    const float across = Mix(flatAcross, std::atan2(p.x, std::abs(p.z) + 1e-4F) * girth, 1 - flat);
    // Over the shoulders the height runs out, and the way round them from the front or the back counts instead.
    float down = p.y;
    if (capped && p.y < kShoulders) {
      const float rise = kShoulders - p.y;
      down = kShoulders - std::hypot(rise, p.z) * (kPi / 2 - std::atan2(std::abs(p.z), rise));
    }
    vertex.Uv = {0.5F + across / kMetres, (down + (capped ? kHeadroom : 0)) / kMetres};
  }
  return front;
}

/// The hollow of the armpit on a top: where the seam of its sleeve runs lowest under the arm.
vec3 Hollow(const Mesh& mesh) {
  vec3 hollow(0, -0.01F, 0);
  for (const Vertex& vertex : mesh.Vertices) {
    const vec3 at = AtArmpit(vertex.Position);
    if (std::abs(at.x) < 0.004F && std::abs(at.z) < 0.03F && at.y < hollow.y) hollow = at;
  }
  return hollow;
}

/// How far a point lies from that hollow: across the sleeve's seam, from the flank to the arm, in full; round the body
/// for two fifths, since a gusset reaches further to the front and the back; up the seam for half.
float FromHollow(vec3 p, vec3 hollow) {
  const vec3 at = AtArmpit(p) - hollow;
  return std::hypot(at.x, at.y / 2, at.z * 0.4F);
}

}  // namespace

QImage Draw(Pattern pattern, std::uint32_t ground, std::uint32_t first, std::uint32_t second) {
  QImage image(kPixels, kPixels, QImage::Format_RGB32);
  image.fill(QColor(ground));
  Loom(image, QColor(first), QColor(second)).Weave(pattern);
  QPainter(&image).fillRect(kPixels - kPlainPixels, 0, kPlainPixels, kPlainPixels, QColor(ground));
  return image;
}

Mesh LaidAsCone(const Mesh& mesh, vec3 tip) {
  auto [back, front] = Split(mesh, [](vec3 p) { return p.z; });
  front += back;
  for (Vertex& vertex : front.Vertices) {
    const vec3 p = vertex.Position;
    const float fromTip = glm::distance(p, tip);
    // The way round from the front or the back, as the angle of the sector: the cone's radius over its slant.
    const float angle = std::atan2(p.x, std::abs(p.z) + 1e-4F) * std::hypot(p.x, p.z) / std::max(fromTip, 1e-4F);
    vertex.Uv = vec2(0.5F) + fromTip * vec2(std::sin(angle), -std::cos(angle)) / kMetres;
  }
  return front;
}

Mesh Unwrap(const Mesh& mesh, Rig rig, float gusset) {
  const auto [lowest, highest] = std::ranges::minmax(mesh.Vertices, {}, [](const Vertex& v) { return v.Position.y; });
  if (rig == Rig::Head || rig == Rig::Hair) {
    return Flatten(mesh, 0.18F, [](vec3 p) { return vec3(p.x, 1.9F - p.y, p.z); });
  }
  if (rig != Rig::Skirt && highest.Position.y < 0.95F && lowest.Position.y < 0.76F) {
    const auto [right, left] = Split(mesh, [](vec3 p) { return p.x; });
    const auto leg = [](float side) {
      return [side](vec3 p) { return vec3(p.x - side * LegAxis(p.y).x, 0.92F + 0.02F * side - p.y, p.z); };
    };
    return Flatten(left, 0.08F, leg(1), false, true) + Flatten(right, 0.08F, leg(-1), false, true);
  }
  const auto trunk = [](vec3 p) { return vec3(p.x * 0.8F, 1.27F - p.y, p.z + 0.005F); };
  if (!FollowsTheSkin(rig)) return Flatten(mesh, rig == Rig::Skirt ? 0.19F : 0.135F, trunk);
  const auto [body, sleeves] = Split(mesh, [](vec3 p) { return std::min(PastArmpit(p), std::abs(p.x) - 0.145F); });
  Mesh laid = Flatten(body, 0.135F, trunk, true) + Flatten(sleeves, 0.06F, [](vec3 p) {
                const vec3 arm = ToArm(p);
                return vec3(arm.y, arm.x + 0.15F, arm.z);
              });
  if (gusset <= 0) return laid;
  // Under the raised arm the hollow's cloth is drawn out to twice its area, and at rest, laid by the height and the
  // width, a print ran there unchanged from the front to the back: small motifs ran into streaks. A plain gusset takes
  // the hollow, as it would in a garment sewn for raised arms. It is made of whole triangles: cut along its edge, the
  // cloth was left with slivers there, which crumpled as the arms moved.
  const vec3 hollow = Hollow(mesh);
  Mesh plain{.Vertices = laid.Vertices};
  Mesh printed{.Vertices = laid.Vertices};
  for (const Triangle& triangle : laid.Triangles) {
    const vec3 middle = (laid.Vertices[triangle[0]].Position + laid.Vertices[triangle[1]].Position +
                         laid.Vertices[triangle[2]].Position) /
                        3.0F;
    (FromHollow(middle, hollow) < gusset ? plain : printed).Triangles.push_back(triangle);
  }
  Compact(printed);
  // All of one colour, it needs no seam inside it, and its vertices at one place are made one: deformation smooths a
  // vertex with those that it shares triangles with, and across a seam the two sides drift apart; with the seams of the
  // sleeve and the side left in it, a top under a jacket showed through it far more as the arms moved.
  std::map<std::array<float, 3>, std::uint32_t> places;
  std::vector<std::uint32_t> moved(plain.Vertices.size());
  Mesh gussets;
  for (std::size_t i = 0; i < plain.Vertices.size(); ++i) {
    const vec3 p = plain.Vertices[i].Position;
    const auto [found, added] = places.try_emplace({p.x, p.y, p.z}, gussets.Vertices.size());
    if (added) gussets.Vertices.push_back(plain.Vertices[i]);
    moved[i] = found->second;
  }
  for (const Triangle& triangle : plain.Triangles)
    gussets.Triangles.push_back({moved[triangle[0]], moved[triangle[1]], moved[triangle[2]]});
  Compact(gussets);
  for (Vertex& vertex : gussets.Vertices) vertex.Uv = kPlain;
  return printed + gussets;
}

}  // namespace Kivos::Pack
