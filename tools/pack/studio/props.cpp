/*
 * Builds the props as meshes from a few basic forms: balls, sheets and tubes along a curve. The
 * private helpers give tinted meshes in metres, which can be added together, and NodeOf turns the
 * sum into one engine node. Colour travels in the vertices, so a prop of several colours still
 * needs just one material. The box and its lid share Wrapped, which keeps their ribbons in line.
 */
#include "pack/studio/props.h"

#include <cmath>
#include <numbers>

#include "pack/art/kit/forms.h"

namespace Kivos::Pack {
namespace {

constexpr std::uint32_t kViolet = 0x6a4cff;
constexpr std::uint32_t kGold = 0xffc93d;
constexpr float kHalfTurn = std::numbers::pi_v<float>;

// Everything goes into a single submesh, to match the single material. The material gets no colour
// here, only its smoothness; the colour is in the vertices, with an alpha of 1.
Engine::ModelNode NodeOf(const char* name, const Mesh& source) {
  auto mesh = std::make_shared<Engine::Mesh>();
  for (const Vertex& vertex : source.Vertices) {
    mesh->Vertices.push_back(vertex.Position);
    mesh->Normals.push_back(vertex.Normal);
    mesh->Colors.emplace_back(vertex.Tint, 1);
  }
  std::vector<std::uint32_t>& indices = mesh->SubMeshes.emplace_back().Triangles;
  for (const Triangle& triangle : source.Triangles) indices.insert(indices.end(), triangle.begin(), triangle.end());

  auto vinyl = std::make_shared<Engine::Material>();
  vinyl->SetFloat("_Smoothness", 0.62F);
  return {.Name = name, .Mesh = std::move(mesh), .Materials = {std::move(vinyl)}};
}

/// A ball pulled apart into the eight corners of a box.
Mesh RoundedBox(vec3 centre, vec3 half, float radius, std::uint32_t rgb) {
  Mesh box = Bead(vec3(0), vec3(radius), 32);
  for (Vertex& vertex : box.Vertices) {
    // The sign of each coordinate: 1, 0 or -1, with 0 for vertices on a middle plane, give or take
    // rounding. Each vertex moves outwards by `half - radius`, so with a half of 0.3 and a radius
    // of 0.045 the outermost one goes from 0.045 to 0.3. The radius must not exceed the smallest
    // half.
    const vec3 side = glm::step(vec3(1e-5F), vertex.Position) - glm::step(vertex.Position, vec3(-1e-5F));
    vertex.Position += centre + side * (half - radius);
  }
  return Tinted(std::move(box), Rgb(rgb));
}

Mesh Wrapped(vec3 centre, vec3 half, std::uint32_t rgb) {
  constexpr float kRibbon = 0.062F;
  // The bands stand 8 mm out of the box, as faces in the same plane would flicker.
  constexpr float kProud = 0.008F;
  return RoundedBox(centre, half, 0.045F, rgb) +
         RoundedBox(centre, {kRibbon, half.y + kProud, half.z + kProud}, 0.03F, kGold) +
         RoundedBox(centre, {half.x + kProud, half.y + kProud, kRibbon}, 0.03F, kGold);
}

Mesh PuffyStar(float radius, int detail, std::uint32_t rgb) {
  const Mesh star = Sheet(10 * detail, 2 * detail, [radius](float u, float v) {
    const float turn = 2 * kHalfTurn * u;
    const float girth = std::sin(kHalfTurn * v);
    // Runs from 1 at the five tips to -1 at the five notches, almost in straight lines. The factor
    // 0.97 rounds off the corners that a pure triangle wave would have.
    const float fold = std::asin(0.97F * std::cos(5 * turn)) / std::asin(0.97F);
    // At the rim, where girth is 1, a tip reaches radius / 1 and a notch radius / 1.72: 0.36 and
    // about 0.21 for the gold star. Towards the middle of either face girth falls to 0, and the
    // star shape fades into a round one.
    const float reach = radius * girth / (1.36F - 0.36F * fold * girth);
    return Vertex{
        .Position = {-reach * std::sin(turn), reach * std::cos(turn), -0.3F * radius * std::cos(kHalfTurn * v)}};
  });
  return Tinted(star, Rgb(rgb));
}

}  // namespace

Engine::Model CoatHanger() {
  const Path hook = Spline({{-0.07, 0.24, 0},
                            {-0.045, 0.3, 0},
                            {0.02, 0.315, 0},
                            {0.07, 0.26, 0},
                            {0.045, 0.2, 0},
                            {0.003, 0.165, 0},
                            {0, 0.1, 0}},
                           40);
  // Starts where the hook ends and finishes in the middle of the bottom bar. Both ends lie at x =
  // 0, so that the two halves meet.
  const Path half = Spline({{0, 0.1, 0},
                            {0.14, 0.025, 0},
                            {0.27, -0.05, 0},
                            {0.31, -0.1, 0},
                            {0.26, -0.135, 0},
                            {0.13, -0.135, 0},
                            {0, -0.135, 0}},
                           48);
  const Section wire = {.Radius = 0.017F, .Up = [](vec3) { return vec3(0, 0, 1); }, .Sides = 14};
  return {.Nodes = {NodeOf("Hanger", Tinted(Tube(hook, wire) + Paired(Tube(half, wire)), Rgb(0xb3a8dc)))}};
}

Engine::ModelNode GiftBox() {
  // A dark slab that passes for the inside of the box. Its top, at 0.513, is above the ribbon's
  // 0.508, so it covers the crossing too.
  const Mesh opening = RoundedBox({0, 0.505, 0}, {0.265, 0.008, 0.265}, 0.008F, 0x3018a8);
  return NodeOf("Box", Wrapped({0, 0.25, 0}, {0.3, 0.25, 0.3}, kViolet) + opening);
}

Engine::ModelNode GiftLid() {
  const Path loop =
      Spline({{0, 0.16, 0}, {0.09, 0.29, 0}, {0.2, 0.34, 0}, {0.25, 0.26, 0}, {0.16, 0.18, 0}, {0, 0.16, 0}}, 40);
  const Section ribbon = {
      .Radius = {{0, 0.02}, {0.5, 0.042}, {1, 0.02}}, .Up = [](vec3) { return vec3(0, 0, 1); }, .Sides = 14};
  const Mesh bow = Paired(Tube(loop, ribbon)) + Bead({0, 0.185, 0}, {0.062, 0.055, 0.062}, 20);
  // At 0.33 the lid reaches past the box's 0.3 and its ribbon's 0.308, so it closes over both.
  return NodeOf("Lid", Wrapped({0, 0.07, 0}, {0.33, 0.07, 0.33}, 0x8068ff) + Tinted(bow, Rgb(kGold)));
}

Engine::ModelNode GoldStar() {
  return NodeOf("Star", PuffyStar(0.36F, 14, kGold));
}

Engine::ModelNode Confetto(int kind, std::uint32_t rgb) {
  // Of every four successive kinds from 0 up, one is a star, one a dot and two are slips: kind 6
  // leaves 2, a slip.
  if (kind % 4 == 0) return NodeOf("Confetto", PuffyStar(0.75F, 3, rgb));
  const vec3 radii = kind % 4 == 1 ? vec3(0.38F) : vec3(0.62, 0.3, 0.07);
  return NodeOf("Confetto", Tinted(Bead(vec3(0), radii, 10), Rgb(rgb)));
}

}  // namespace Kivos::Pack
