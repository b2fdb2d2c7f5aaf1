/*
 * Draws a picture into a target with OpenGL, and runs image effects that cover a target with one
 * shaded triangle. Draw first skins meshes on the CPU through PoseOf, then fills the shadow map,
 * draws the opaque and then the transparent parts into samples_, and has Finish put the resolved
 * scene over the backdrop. These steps share a Pass, whose Poses run parallel to the picture's
 * drawables. Draw and Cover both record in the target the rectangle outside which it holds one
 * colour, and Cover uses the rectangles of its inputs to shade fewer pixels.
 */
#include "engine/render/gl/painter.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Kivos::Engine::Gl {
namespace {

// Textures named by a shader's properties take the units from kFirstPropertyUnit up, so setting
// properties leaves the main and shadow maps bound.
enum TextureUnit : GLint { kMainUnit, kShadowUnit, kFirstPropertyUnit };

constexpr int kShadowMapSize = 512;
constexpr float kShadowBlur = 0.016F;  // Metres.

// Stays empty until Instance is first called, which lets DropUnused look for a painter without
// making one.
std::unique_ptr<Painter>& ThePainter() {
  static std::unique_ptr<Painter> painter;
  return painter;
}

QByteArray Define(const char* name, bool wanted = true) {
  return wanted ? QByteArray("#define ") + name + '\n' : QByteArray();
}

QByteArray DefineLights(int directional, int rim) {
  return QString("#define DIRECTIONAL_LIGHTS %1\n#define RIM_LIGHTS %2\n").arg(directional).arg(rim).toLatin1();
}

void SetUniform(QOpenGLShaderProgram& program, const char* name, const glm::mat4& value) {
  Api().glUniformMatrix4fv(program.uniformLocation(name), 1, GL_FALSE, glm::value_ptr(value));
}

// With a count above 1, value must be the first element of a contiguous array, because the values
// after it are read through its address.
template <glm::length_t N>
void SetUniform(QOpenGLShaderProgram& program, const char* name, const glm::vec<N, float>& value, int count = 1) {
  program.setUniformValueArray(name, glm::value_ptr(value), count, N);
}

void Enable(GLenum capability, bool on) {
  on ? Api().glEnable(capability) : Api().glDisable(capability);
}

// The three vertices have no attributes, so the vertex shader can go only by their number. The
// scissor is left as it is: callers use it to limit what gets covered.
void CoverTarget(const Target& target) {
  QOpenGLExtraFunctions& gl = Api();
  target.Bind();
  for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) gl.glDisable(capability);
  // Arrays left on by a mesh would still be read for these vertices, from buffers that may be too
  // short or gone.
  for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) gl.glDisableVertexAttribArray(attribute);
  gl.glFrontFace(GL_CCW);
  gl.glDrawArrays(GL_TRIANGLES, 0, 3);
}

bool IsTransparent(const Material& material) {
  return material.GetInt("_Transparent") != 0;
}

// A cutoff above 0 is not enough: the shader must also list _Cutoff among its properties, or
// CUTOUT would be defined for a shader that has no such property.
bool IsCutOut(const Material& material) {
  const Shader& shader = FindShader(material.ShaderName());
  return material.GetFloat("_Cutoff") > 0 &&
         std::ranges::count(shader.Properties, QString("_Cutoff"), &ShaderProperty::Name) > 0;
}

}  // namespace

Painter& Painter::Instance() {
  // Comes first so that whatever clean-up the context registers is registered before the
  // painter's, and therefore runs after it.
  Api();
  std::unique_ptr<Painter>& painter = ThePainter();
  if (!painter) {
    painter = std::make_unique<Painter>();
    // Post routines run last first, so the context is still there for this one.
    qAddPostRoutine([] { ThePainter().reset(); });
  }
  return *painter;
}

std::size_t Painter::DropUnused() {
  return ThePainter() ? ThePainter()->DropUnusedCopies() : 0;
}

std::size_t Painter::DropUnusedCopies() {
  // Mesh is a weak reference, so a cached pose does not keep its mesh alive, and its buffer goes
  // once the mesh has. The count returned below leaves these poses out.
  std::erase_if(poses_, [](const auto& entry) { return entry.second.Mesh.expired(); });
  return uploads_.DropUnused();
}

void Painter::Draw(const Picture& picture, const Target& target, int samples) {
  QOpenGLExtraFunctions& gl = Api();
  DropUnusedCopies();
  if (!samples_ || !samples_->Suits(target.Size(), samples)) samples_.emplace(target.Size(), samples);

  // The last column of the inverse view matrix is the eye's place in the world.
  Pass pass{picture.Projection * picture.View, glm::inverse(picture.View)[3], Lighting(picture.Lamps), {}};
  pass.First = picture.Drawables.data();
  // A mesh that is drawn twice gets the numbers 0 and 1, and with them two cached poses; with a
  // single one, each drawing would overwrite the other's vertices before either is drawn.
  std::map<const Mesh*, int> occurrences;
  for (const Drawable& drawable : picture.Drawables) {
    pass.Poses.push_back(PoseOf(drawable, occurrences[drawable.Mesh.get()]++));
  }
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDisable(GL_BLEND);
  // This has to happen before the scissor is turned on, since its rectangle is in the target's
  // pixels and would cut the shadow map.
  if (pass.Lights.CastsShadows) {
    if (const ShadowView view(pass.Lights.ToLight.front(), picture.Drawables); view.Width > 0) {
      DrawShadowMap(picture, view, pass);
      // Set only after the map is drawn. Until then Shadows is empty, and a pass without it draws
      // its meshes unshadowed.
      pass.Shadows = view;
    }
  }

  // Where nothing is drawn, a plain backdrop is all there is, and a clear gives it.
  const Backdrop& backdrop = picture.Backdrop;
  // A target of another format is left out because a Window target is encoded by the Finish
  // shader, which a clear bypasses.
  const bool plain =
      backdrop.Top == backdrop.Bottom && backdrop.Glow.A == 0 && target.PixelFormat() == Target::Format::Srgb;
  const QRect reach = plain ? Reach(picture, pass, target.Size()) : QRect(QPoint(0, 0), target.Size());
  gl.glEnable(GL_SCISSOR_TEST);
  gl.glScissor(reach.x(), reach.y(), reach.width(), reach.height());
  samples_->Begin();
  DrawMeshes(picture, pass, false);
  gl.glEnable(GL_BLEND);
  // The source is added as it stands, so its colour must already be multiplied by its alpha. Depth
  // is still tested below but no longer written, so transparent parts do not hide each other.
  gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl.glDepthMask(GL_FALSE);
  DrawMeshes(picture, pass, true);
  Finish(picture, samples_->Resolve(reach), target, reach);
  gl.glDisable(GL_SCISSOR_TEST);
  target.SetReach(reach);
}

// Projects the eight corners of each drawable's box and takes the pixel rectangle around them all.
// The result is empty without drawables, and the whole picture if a corner cannot be projected.
QRect Painter::Reach(const Picture& picture, const Pass& pass, QSize size) const {
  const QRect whole(QPoint(0, 0), size);
  glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (std::size_t i = 0; i < picture.Drawables.size(); ++i) {
    const Drawable& drawable = picture.Drawables[i];
    // Not the mesh's own bounds, which may be stale after its vertices change.
    const Bounds box = pass.Poses[i] ? pass.Poses[i]->Box : drawable.PosedBounds();
    // The three bits of the number choose between Min and Max on x, y and z: corner 5 is Max.x,
    // Min.y, Max.z.
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec4 clip =
          pass.ViewProjection * glm::vec4(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                                          corner & 4 ? box.Max.z : box.Min.z, 1);
      if (clip.w < 1e-3F) return whole;  // At or behind the eye.
      // From the range -1 to 1 to pixels: an x of 0.5 in a picture 800 wide becomes 0.75 * 800 =
      // 600.
      const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5F + 0.5F) * glm::vec2(size.width(), size.height());
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
  }
  if (low.x > high.x) return {};
  // A pixel more on each side, for the samples of a pixel that a triangle only grazes.
  const QRect reach(QPoint(static_cast<int>(std::floor(std::max(low.x, -1.0F))) - 1,
                           static_cast<int>(std::floor(std::max(low.y, -1.0F))) - 1),
                    QPoint(static_cast<int>(std::ceil(std::min(high.x, static_cast<float>(size.width())))) + 1,
                           static_cast<int>(std::ceil(std::min(high.y, static_cast<float>(size.height())))) + 1));
  return reach & whole;
}

void Painter::DrawShadowMap(const Picture& picture, const ShadowView& view, const Pass& main) {
  QOpenGLExtraFunctions& gl = Api();
  if (!shadowMap_) shadowMap_.emplace(QSize(kShadowMapSize, kShadowMapSize), Target::Format::Depth);
  shadowMap_->Bind();
  // The transparent pass of an earlier Draw turns depth writes off, and glClear obeys that mask,
  // so without this line the old depths could stay.
  gl.glDepthMask(GL_TRUE);
  gl.glClear(GL_DEPTH_BUFFER_BIT);
  gl.glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more on steep slopes, so that a lit surface does
  // not shadow itself.
  gl.glPolygonOffset(3, 60);

  // The lights and Shadows are empty, so the map is never read while it is being drawn. First and
  // Poses must be those of the main pass, as DrawSubMesh looks poses up through them.
  const Pass pass{view.ViewProjection, {}, Lighting({}), {}, main.First, main.Poses};
  const Material plain(ShaderNames::Unlit);
  for (const Drawable& drawable : picture.Drawables) {
    for (std::size_t i = 0; drawable.CastsShadows && i < drawable.Materials.size(); ++i) {
      const std::optional<Material>& own = drawable.Materials[i];
      // Overridden with the plain material, a part is drawn without lighting. Transparent parts
      // cast no shadow.
      if (own && !IsTransparent(*own)) DrawSubMesh(drawable, i, Overridden(*own, plain), pass);
    }
  }
  gl.glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::DrawMeshes(const Picture& picture, const Pass& pass, bool transparent) {
  // These are pointers and not copies, because DrawSubMesh works out a drawable's index from its
  // address in picture.Drawables.
  std::vector<const Drawable*> order;
  order.reserve(picture.Drawables.size());
  for (const Drawable& drawable : picture.Drawables) order.push_back(&drawable);
  if (transparent) {
    // The view looks down negative z, so ascending order is farthest first: a part at -5 is drawn
    // before one at -2, which then blends over it. Opaque parts keep the picture's order, as the
    // depth test sorts them out.
    std::ranges::sort(order, {}, [&picture](const Drawable* drawable) {
      return (picture.View * drawable->ToWorld.front() * glm::vec4(drawable->Mesh->Bounds.Center(), 1)).z;
    });
  }
  for (const Drawable* drawable : order) {
    for (std::size_t i = 0; i < drawable->Materials.size(); ++i) {
      const std::optional<Material>& material = drawable->Materials[i];
      if (material && IsTransparent(*material) == transparent) DrawSubMesh(*drawable, i, *material, pass);
    }
  }
}

void Painter::DrawSubMesh(const Drawable& drawable, std::size_t index, const Material& material, const Pass& pass) {
  const std::vector<SubMesh>& parts = drawable.Mesh->SubMeshes;
  // A drawable may have more materials than its mesh has parts; the extra ones draw nothing.
  if (index >= parts.size() || parts[index].Triangles.empty()) return;

  QOpenGLExtraFunctions& gl = Api();
  const Shader& shader = FindShader(material.ShaderName());
  const std::shared_ptr<const Texture> baseMap = material.MainTexture();
  const bool shadowed = pass.Shadows && drawable.ReceivesShadows;
  const Pose* pose = pass.Poses.at(static_cast<std::size_t>(&drawable - pass.First));
  // Each switch picks a variant of the shader, so the defines must agree with what is bound
  // further down: BASE_MAP with the main texture, SHADOWED with the shadow map, POSED with the
  // vertices from the pose.
  QOpenGLShaderProgram& program =
      programs_.Use(shader, DefineLights(pass.Lights.Directional, pass.Lights.Rim) + Define("POSED", pose != nullptr) +
                                Define("SKINNED", drawable.Skinned && !pose) + Define("BASE_MAP", baseMap != nullptr) +
                                Define("CUTOUT", IsCutOut(material)) + Define("TRANSPARENT", IsTransparent(material)) +
                                Define("SHADOWED", shadowed));
  SetUniform(program, "uViewProjection", pass.ViewProjection);
  SetUniform(program, "uEye", pass.Eye);
  SetUniform(program, "uAmbient", pass.Lights.Ambient);
  SetUniform(program, "uToLight", pass.Lights.ToLight.front(), kMaxLights);
  SetUniform(program, "uLightColor", pass.Lights.Radiance.front(), kMaxLights);
  SetProperties(program, shader, material);
  if (shadowed && shadowMap_) {
    // Clip space runs from -1 to 1 but textures and stored depths from 0 to 1, so this halves and
    // then shifts: -1 becomes 0, and 0 becomes 0.5.
    const glm::mat4 toUnitCube = glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5F)), glm::vec3(0.5F));
    SetUniform(program, "uToShadowMap", toUnitCube * pass.Shadows->ViewProjection);
    // The blur is fixed in metres, so its share of the map depends on the view's width: at 2
    // metres it is 0.008, or about 4 of the 512 texels.
    SetUniform(program, "uShadowReach", glm::vec2(kShadowBlur / pass.Shadows->Width, kShadowBlur));
    gl.glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    gl.glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
  }
  gl.glActiveTexture(GL_TEXTURE0 + kMainUnit);
  if (baseMap) uploads_.Bind(baseMap);

  if (!pose) BindBones(drawable);
  Enable(GL_CULL_FACE, material.GetInt("_DoubleSided") == 0);
  // A mirroring matrix reverses the winding of the triangles, and culling would then remove the
  // faces that look at the eye.
  gl.glFrontFace(glm::determinant(drawable.ToWorld.front()) < 0 ? GL_CW : GL_CCW);
  const std::size_t offset = uploads_.Bind(drawable, pose ? pose->Vertices.Id() : 0)[index];
  gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(parts[index].Triangles.size()), GL_UNSIGNED_INT,
                    AsPointer(offset));
}

// Sends the first three rows of each matrix as 48 bytes, since the fourth row of an affine matrix
// is always 0, 0, 0, 1. Matrices past kMaxBones are left out, and unused places are zero.
void Painter::BindBones(const Drawable& drawable) {
  std::array<glm::mat3x4, kMaxBones> rows{};
  for (std::size_t i = 0; i < std::min(rows.size(), drawable.ToWorld.size()); ++i) {
    rows.at(i) = glm::mat3x4(glm::transpose(drawable.ToWorld[i]));
  }
  QOpenGLExtraFunctions& gl = Api();
  gl.glBindBufferBase(GL_UNIFORM_BUFFER, 0, bones_.Id());
  gl.glBufferData(GL_UNIFORM_BUFFER, sizeof(rows), rows.data(), GL_STREAM_DRAW);
}

// Gives the drawable's vertices in world space, or null if it is not skinned. The cached ones are
// reused until the mesh, its revision, the morph or a matrix changes, so a figure that stands
// still is skinned once for all its passes and frames.
const Painter::Pose* Painter::PoseOf(const Drawable& drawable, int occurrence) {
  if (!drawable.Skinned) return nullptr;
  const Mesh& mesh = *drawable.Mesh;
  // A morph made for another revision of the mesh is passed over, and the mesh's own vertices are
  // used.
  const bool morphed = drawable.Morphed && drawable.Revision == mesh.Revision;
  Pose& pose = poses_[{&mesh, occurrence}];
  // Comparing through lock guards against a new mesh at the address of a dead one, which would
  // find the old entry under the same key.
  if (pose.Mesh.lock() == drawable.Mesh && pose.Revision == mesh.Revision && pose.IsMorphed == morphed &&
      (!morphed || pose.Morphed.lock() == drawable.Morphed) && pose.ToWorld == drawable.ToWorld) {
    return &pose;
  }
  // Moving bones alone do not call for this again. It comes before the pose is changed, so that if
  // it throws, the next call still sees a mismatch and repeats it.
  if (pose.Mesh.lock() != drawable.Mesh || pose.Revision != mesh.Revision) mesh.Validate();
  pose.Mesh = drawable.Mesh;
  pose.Morphed = drawable.Morphed;
  pose.IsMorphed = morphed;
  pose.Revision = mesh.Revision;
  pose.ToWorld = drawable.ToWorld;

  const std::vector<glm::vec3>& positions = morphed ? drawable.Morphed->Vertices : mesh.Vertices;
  const std::vector<glm::vec3>& normals = morphed ? drawable.Morphed->Normals : mesh.Normals;
  const std::size_t count = positions.size();
  // Positions fill the first half and normals the second: with 100 vertices, vertex 10 has its
  // position at 10 and its normal at 110.
  std::vector<glm::vec3> posed(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    // As the mesh vertex shader does it, so that a posed mesh looks as one skinned there.
    glm::mat4 toWorld(0);
    for (int k = 0; k < 4; ++k) {
      const std::size_t bone = mesh.BoneIndices[i][k];
      if (const float weight = mesh.BoneWeights[i][k]; weight != 0 && bone < drawable.ToWorld.size()) {
        toWorld += drawable.ToWorld[bone] * weight;
      }
    }
    posed[i] = glm::vec3(toWorld * glm::vec4(positions[i], 1));
    // The cross products of the rows make the cofactor matrix, which turns normals correctly under
    // uneven scale without an inverse. Stretching x by 2 takes the normal (1, 1, 0) to (1, 2, 0),
    // before normalizing. The sign of the determinant turns it back over when the matrix mirrors.
    const glm::vec3 x = glm::row(toWorld, 0), y = glm::row(toWorld, 1), z = glm::row(toWorld, 2);
    const glm::vec3 normal = normals.empty() ? glm::vec3(0, 0, 1) : normals[i];
    const glm::vec3 turned(glm::dot(normal, glm::cross(y, z)), glm::dot(normal, glm::cross(z, x)),
                           glm::dot(normal, glm::cross(x, y)));
    posed[count + i] = glm::normalize(turned) * glm::sign(glm::dot(x, glm::cross(y, z)));
  }
  // Only the first half is taken, as the normals behind it are not places. Reach relies on this
  // box being in world space.
  pose.Box = Bounds::Around(std::span(posed).first(count));
  QOpenGLExtraFunctions& gl = Api();
  gl.glBindBuffer(GL_ARRAY_BUFFER, pose.Vertices.Id());
  gl.glBufferData(GL_ARRAY_BUFFER, std::ssize(posed) * static_cast<GLsizeiptr>(sizeof(glm::vec3)), posed.data(),
                  GL_STREAM_DRAW);
  return &pose;
}

// The type of a property's fallback decides how its uniform is set. For a texture, an image in
// inputs under the same name takes precedence over the material's own.
void Painter::SetProperties(QOpenGLShaderProgram& program, const Shader& shader, const Material& material,
                            const Inputs& inputs, bool onMesh) {
  program.setUniformValue("uShadowMap", kShadowUnit);
  GLint unit = kFirstPropertyUnit;
  for (const auto& [name, fallback] : shader.Properties) {
    const QByteArray uniform = name.toLatin1();
    if (std::holds_alternative<float>(fallback)) {
      program.setUniformValue(uniform, material.GetFloat(name));
    } else if (std::holds_alternative<int>(fallback)) {
      program.setUniformValue(uniform, material.GetInt(name));
    } else if (std::holds_alternative<glm::vec4>(fallback)) {
      SetUniform(program, uniform, material.GetVector(name));
    } else if (std::holds_alternative<Color>(fallback)) {
      SetUniform(program, uniform, material.GetColor(name).Linear());
    } else {
      Api().glActiveTexture(GL_TEXTURE0 + unit);
      if (const auto input = std::ranges::find(inputs, name, &Inputs::value_type::first); input != inputs.end()) {
        Api().glBindTexture(GL_TEXTURE_2D, input->second->Texture());
      } else {
        uploads_.Bind(material.GetTexture(name), onMesh);
      }
      // Each texture gets its own unit in the order of the properties, so two of them sit on units
      // 2 and 3.
      program.setUniformValue(uniform, unit++);
    }
  }
}

void Painter::Finish(const Picture& picture, const Target& scene, const Target& target, const QRect& reach) {
  QOpenGLExtraFunctions& gl = Api();
  // Only a plain backdrop gives a smaller reach, so Top alone stands for all of it. The scissor is
  // lifted because glClear obeys it, and put back so that the triangle covers just the reach.
  if (reach != QRect(QPoint(0, 0), target.Size())) {
    const glm::vec4 behind = picture.Backdrop.Top.Linear();
    target.Bind();
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glClearColor(behind.r, behind.g, behind.b, behind.a);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    gl.glEnable(GL_SCISSOR_TEST);
  }
  const ColorGrading& grading = picture.Grading;
  QOpenGLShaderProgram& program = programs_.UseFinish(Define("GRADED", grading != ColorGrading{}) +
                                                      Define("ENCODE", target.PixelFormat() == Target::Format::Window));
  SetUniform(program, "uTop", picture.Backdrop.Top.Linear());
  SetUniform(program, "uBottom", picture.Backdrop.Bottom.Linear());
  SetUniform(program, "uGlow", picture.Backdrop.Glow.Linear());
  SetUniform(program, "uGrade", glm::vec3(grading.Exposure, grading.Contrast, grading.Saturation));
  program.setUniformValue("uAspect",
                          static_cast<float>(target.Size().width()) / static_cast<float>(target.Size().height()));
  Api().glActiveTexture(GL_TEXTURE0 + kMainUnit);
  Api().glBindTexture(GL_TEXTURE_2D, scene.Texture());
  CoverTarget(target);
}

// The source is bound before Cover runs, and stays bound because SetProperties works on higher
// units.
void Painter::Blit(const Target& source, const Target& destination, const Material& material, const Inputs& inputs) {
  Api().glActiveTexture(GL_TEXTURE0 + kMainUnit);
  Api().glBindTexture(GL_TEXTURE_2D, source.Texture());
  Cover(destination, material, Define("FLIPPED_MAP"), inputs, &source);
}

// A texture has no recorded reach, so no source is passed on and the whole destination is shaded.
void Painter::Blit(const std::shared_ptr<const Texture>& source, const Target& destination, const Material& material) {
  Api().glActiveTexture(GL_TEXTURE0 + kMainUnit);
  uploads_.Bind(source, false);
  Cover(destination, material, Define("BASE_MAP"), {}, nullptr);
}

// Runs a material over the whole destination. For a pointwise shader, the area where some image
// varies is shaded in full, and the rest is filled with a single colour.
void Painter::Cover(const Target& destination, const Material& material, const QByteArray& defines,
                    const Inputs& inputs, const Target* source) {
  QOpenGLExtraFunctions& gl = Api();
  const Shader& shader = FindShader(material.ShaderName());
  SetProperties(programs_.Use(shader, Define("SCREEN") + DefineLights(0, 0) + defines), shader, material, inputs,
                false);
  const QRect whole(QPoint(0, 0), destination.Size());
  QRect reach = whole;
  if (source && shader.Pointwise) {
    // A reach is in the pixels of its own image, so it means nothing for a destination of another
    // size, and the whole is taken. Otherwise the reaches are united: x from 100 to 200 and from
    // 150 to 300 give 100 to 300.
    reach = source->Size() == destination.Size() ? source->Reach() : whole;
    for (const auto& [name, input] : inputs) reach |= input->Size() == destination.Size() ? input->Reach() : whole;
  }
  // As the reach is a rectangle, it covers the whole image if it holds all four corners; if not, a
  // corner outside it serves as the sample pixel.
  const std::array corners{whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()};
  const auto* outside = std::ranges::find_if(corners, [&reach](QPoint corner) { return !reach.contains(corner); });
  if (outside != corners.end()) {
    // Where every image that a pointwise shader reads holds one colour, so does what it gives: one pixel of that is
    // drawn, and cleared all over.
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(outside->x(), outside->y(), 1, 1);
    CoverTarget(destination);
    std::array<GLubyte, 4> bytes{};
    gl.glReadPixels(outside->x(), outside->y(), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    const Color pixel{bytes[0] / 255.0F, bytes[1] / 255.0F, bytes[2] / 255.0F, bytes[3] / 255.0F};
    // Bytes read from an sRGB target are encoded, and the clear encodes what it is given, so they
    // are decoded first; otherwise the colour would be encoded twice.
    const glm::vec4 clear = destination.PixelFormat() == Target::Format::Srgb
                                ? pixel.Linear()
                                : glm::vec4(pixel.R, pixel.G, pixel.B, pixel.A);
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glClearColor(clear.r, clear.g, clear.b, clear.a);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(reach.x(), reach.y(), reach.width(), reach.height());
  }
  // An empty reach means that the clear has already given the whole image.
  if (!reach.isEmpty()) CoverTarget(destination);
  gl.glDisable(GL_SCISSOR_TEST);
  // Lets a later Blit from this target skip the same area.
  destination.SetReach(reach);
  uploads_.DropUnused();
}

}  // namespace Kivos::Engine::Gl
