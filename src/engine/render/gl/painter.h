#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/gl/lighting.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/target.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/picture.h"

namespace Kivos::Engine::Gl {

/// Turns pictures into pixels. There is one, on the main thread; it is made on demand and ends with the application.
class Painter {
 public:
  /// Targets that stand in for texture properties, by name.
  using Inputs = std::vector<std::pair<QString, const Target*>>;

  static Painter& Instance();
  /// Frees the device's copies of meshes and textures that are gone, and gives their number.
  static std::size_t DropUnused();

  void Draw(const Picture& picture, const Target& target, int samples);

  /// Fills `destination` through `material`, with `source` as its main texture and `inputs` as others.
  void Blit(const Target& source, const Target& destination, const Material& material, const Inputs& inputs = {});
  void Blit(const std::shared_ptr<const Texture>& source, const Target& destination, const Material& material);

 private:
  /// A skinned mesh as it stands in a picture, in world space. It is skinned once, and every pass draws it.
  struct Pose {
    std::weak_ptr<const Engine::Mesh> Mesh;
    std::weak_ptr<const MorphedVertices> Morphed;
    bool IsMorphed = false;
    std::uint32_t Revision = 0;
    std::vector<glm::mat4> ToWorld;
    Object Vertices{Object::Kind::Buffer};  // The positions, then the normals.
    Bounds Box;                             // Around the positions.
  };

  /// What all meshes of one pass share.
  struct Pass {
    glm::mat4 ViewProjection;
    glm::vec3 Eye;
    Lighting Lights;
    std::optional<ShadowView> Shadows;
    const Drawable* First = nullptr;  // The picture's drawables, and the pose of each that is skinned.
    std::vector<const Pose*> Poses;
  };

  /// Frees the copies and poses of meshes and textures that are gone.
  std::size_t DropUnusedCopies();
  void DrawShadowMap(const Picture& picture, const ShadowView& view, const Pass& main);
  void DrawMeshes(const Picture& picture, const Pass& pass, bool transparent);
  void DrawSubMesh(const Drawable& drawable, std::size_t index, const Material& material, const Pass& pass);
  /// The pixels of the target, bottom row first, that the picture's meshes may touch.
  QRect Reach(const Picture& picture, const Pass& pass, QSize size) const;
  void Finish(const Picture& picture, const Target& scene, const Target& target, const QRect& reach);
  /// Covers `destination`. With a pointwise shader, only the reach of `source` and `inputs` is drawn.
  void Cover(const Target& destination, const Material& material, const QByteArray& defines, const Inputs& inputs,
             const Target* source);
  void BindBones(const Drawable& drawable);
  /// Skins the drawable unless the pose is the one last drawn. `occurrence` tells apart drawables of one mesh.
  const Pose* PoseOf(const Drawable& drawable, int occurrence);
  /// `onMesh` is false for a pass that covers a target.
  void SetProperties(QOpenGLShaderProgram& program, const Shader& shader, const Material& material,
                     const Inputs& inputs = {}, bool onMesh = true);

  Programs programs_;
  Uploads uploads_;
  Object bones_{Object::Kind::Buffer};
  std::optional<SampleBuffer> samples_;
  std::optional<Target> shadowMap_;
  std::map<std::pair<const Mesh*, int>, Pose> poses_;
};

}  // namespace Kivos::Engine::Gl
