#include "pack/art/shape.h"

namespace Kivos::Pack {
namespace {

constexpr std::array kPartNames = {"skin", "eye", "hair", "eyebrow", "facialHair", "fabric", "glossy", "metal"};

void AppendMorphs(Model& model, const Piece& piece, const Mesh& rest) {
  const std::size_t start = model.Positions.size();
  for (const auto& [name, variant] : piece.Variants) {
    auto morph = std::ranges::find(model.Morphs, name, &Morph::Name);
    if (morph == model.Morphs.end()) morph = model.Morphs.insert(morph, {name, {}, {}});
    morph->Positions.resize(start, vec3(0));
    morph->Normals.resize(start, vec3(0));
    for (std::size_t i = 0; i < rest.Vertices.size(); ++i) {
      morph->Positions.push_back(variant.Vertices.at(i).Position - rest.Vertices[i].Position);
      morph->Normals.push_back(variant.Vertices.at(i).Normal - rest.Vertices[i].Normal);
    }
  }
}

void Append(Model& model, const Piece& piece, vec3 paint, const Figure* body) {
  const Mesh& mesh = piece.Geometry;
  AppendMorphs(model, piece, mesh);
  const auto base = static_cast<std::uint32_t>(model.Positions.size());
  for (const Vertex& vertex : mesh.Vertices) {
    const Binding binding = Bind(vertex, piece.Follows, body);
    model.Positions.push_back(vertex.Position);
    model.Normals.push_back(vertex.Normal);
    model.Uvs.push_back(glm::clamp(vertex.Uv, 0.0F, 1.0F));
    model.Colors.push_back(glm::clamp(vertex.Tint * paint, 0.0F, 1.0F));
    model.Joints.push_back(binding.Joints);
    model.Weights.push_back(binding.Weights);
  }
  for (const Triangle& triangle : mesh.Triangles) {
    for (const std::uint32_t index : triangle) model.Indices.push_back(base + index);
  }
  for (Morph& morph : model.Morphs) {
    morph.Positions.resize(model.Positions.size(), vec3(0));
    morph.Normals.resize(model.Positions.size(), vec3(0));
  }
}

Piece Unwrapped(Piece piece) {
  const Mesh cut = Unwrap(piece.Geometry, piece.Follows);
  // The seams add vertices; each takes its offsets from the nearest that was there before.
  std::vector<std::size_t> sources;
  for (std::size_t i = 0; !piece.Variants.empty() && i < cut.Vertices.size(); ++i) {
    const auto distance = [&](const Vertex& v) { return glm::distance(v.Position, cut.Vertices[i].Position); };
    sources.push_back(std::ranges::min_element(piece.Geometry.Vertices, {}, distance) -
                      piece.Geometry.Vertices.begin());
  }
  for (auto& [name, variant] : piece.Variants) {
    Mesh moved = cut;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      moved.Vertices[i].Position +=
          variant.Vertices[sources[i]].Position - piece.Geometry.Vertices[sources[i]].Position;
    }
    variant = std::move(moved);
  }
  piece.Geometry = cut;
  return piece;
}

}  // namespace

Piece& Shape::Add(Mesh mesh, Paint paint, Surface material) {
  return Pieces.emplace_back(Piece{std::move(mesh), paint, material, Follows, {}});
}

Piece& Shape::Add(Mesh mesh, std::uint32_t color, Surface material) {
  return Add(Tinted(std::move(mesh), Rgb(color)), Paint::Own, material);
}

void Shape::AddMorph(const std::string& name, const Warp& warp) {
  for (Piece& piece : Pieces) piece.Variants[name] = Warped(piece.Geometry, warp);
}

std::vector<Part> Finish(const Shape& shape, const Colourway& colours) {
  const std::array paints = {Rgb(colours.Main), Rgb(colours.Trim), Rgb(colours.Accent), vec3(1)};
  std::vector<Part> parts;
  for (const Piece& piece : shape.Pieces) {
    if (piece.Geometry.Triangles.empty()) continue;
    const bool printed = piece.Color == Paint::Main && colours.Print != Pattern::None;
    const std::string name = kPartNames.at(static_cast<int>(piece.Material)) + std::string(printed ? "Print" : "");
    auto part = std::ranges::find(parts, name, &Part::Name);
    if (part == parts.end()) {
      const QImage texture = printed ? Draw(colours.Print, colours.Main, colours.Trim, colours.Accent) : QImage();
      part = parts.insert(part, {name, piece.Material, {}, texture});
    }
    if (printed) {
      Append(part->Mesh, Unwrapped(piece), vec3(1), shape.Body);
    } else {
      Append(part->Mesh, piece, paints.at(static_cast<int>(piece.Color)), shape.Body);
    }
  }
  for (Part& part : parts) std::ranges::sort(part.Mesh.Morphs, {}, &Morph::Name);
  return parts;
}

}  // namespace Kivos::Pack
