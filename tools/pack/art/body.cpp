#include "pack/art/face.h"
#include "pack/art/kit/memo.h"
#include "pack/art/kit/sculpt.h"

namespace Kivos::Pack {
namespace {

constexpr Box kBounds = {{-0.62, -0.02, -0.2}, {0.62, 1.66, 0.22}};

Mesh SkinOf(const Figure& figure) {
  // The face is finer, to carry its blush and to lie true under the eyes and the mouth.
  const auto edge = [](vec3 p) {
    return Mix(p.y > 1.26F ? 0.019F : 0.027F, 0.0105F, Ramp(0.16F, 0.11F, glm::distance(p, vec3(0, 1.37, 0.15))));
  };
  Mesh skin = Sculpt(figure.SkinField(), kBounds, {.Cell = 0.004F, .Tolerance = 0.0008F, .EdgeAt = edge});
  for (Vertex& vertex : skin.Vertices) vertex.Tint = Complexion(figure, vertex.Position);
  return Occluded(std::move(skin), figure.SkinField(), 0.045F, {0.66, 0.47, 0.44});
}

Model Plain(Mesh mesh) {
  Shape shape{Rig::Skin};
  shape.Add(std::move(mesh), Paint::Own, Surface::Skin);
  return Finish(shape, {}).front().Mesh;
}

/// A mannequin whose normals give the way that cloth is pressed. It has no neck, so that a hood goes down under a
/// jacket instead of standing up round the nape.
Mesh LookUpOf(const Figure& figure) {
  const Field solid = [&](vec3 p) {
    return Clip(Blend(figure.TorsoAndLegs(p), figure.Arm(p), 0.03F), p.y - 1.21F, 0.04F);
  };
  return Sculpt(solid, kBounds, {.Cell = 0.009F, .Edge = 0.024F, .Tolerance = 0.004F});
}

Body Assemble(const Figure& figure) {
  const Mesh skin = SkinOf(figure);
  // Only the head has blend shapes, so it is a part of its own.
  auto [head, trunk] = Split(skin, Above(1.245F));

  Shape face{Rig::Skin};
  face.Add(std::move(head), Paint::Own, Surface::Skin);
  face.Follows = Rig::Head;
  AddNose(face, figure);
  AddMouth(face, figure);
  FollowJaw(face);
  AddEars(face);
  AddEyes(face, figure);

  Body body = {.Parts = {{"body", Surface::Skin, Plain(std::move(trunk)), {}}},
               .NormalLookUp = Plain(LookUpOf(figure)),
               .SkinCollision = Plain(Lifted(Simplified(skin, 3000), -0.003F))};
  const std::map<Surface, std::string> names = {
      {Surface::Skin, "head"}, {Surface::Eye, "eyes"}, {Surface::Fabric, "face"}};
  for (Part& part : Finish(face, {})) {
    part.Name = names.at(part.Material);
    body.Parts.push_back(std::move(part));
  }
  return body;
}

}  // namespace

const Body& BuildBody(BodyType type) {
  static Memo<BodyType, Body> bodies;
  return bodies.Get(type, [&] { return Assemble(Figure::Of(type)); });
}

}  // namespace Kivos::Pack
