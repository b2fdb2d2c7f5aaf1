#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/gl/context.h"
#include "engine/render/picture.h"

namespace Kivos::Engine::Gl {

/// The locations that the mesh vertex shader declares.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBones, kWeights, kAttributeCount };

/// The device's copies of meshes and textures. Each is made when it is first drawn and lasts until `DropUnused` finds
/// its original gone.
class Uploads {
 public:
  /// Points the vertex attributes and the index buffer at a drawable's mesh. Gives, for each sub-mesh, the byte offset
  /// of its indices. Throws `Error` for a mesh that is not valid. `posed` is a buffer of the mesh's positions, then its
  /// normals, already skinned; they take the place of the mesh's own and of its bones.
  const std::vector<std::size_t>& Bind(const Drawable& drawable, GLuint posed = 0);
  /// Binds a texture to the active unit; null stands for plain white. A texture that only covers a target, pixel for
  /// pixel, is never shrunk and needs no mip chain; one on a mesh gets one.
  void Bind(const std::shared_ptr<const Texture>& texture, bool onMesh = true);

  /// Gives the number of copies freed.
  std::size_t DropUnused();

 private:
  struct MeshCopy {
    std::uint32_t Revision = 0;
    Object Vertices, Indices;
    std::vector<std::size_t> Attributes, SubMeshes;  // Byte offsets.
  };
  // By owner, then by address: one owner, such as a loaded model, can hold several originals.
  template <typename Original, typename Copy>
  using Copies = std::map<std::weak_ptr<const Original>, std::map<const Original*, Copy>, std::owner_less<>>;

  static MeshCopy Upload(const Mesh& mesh);

  Copies<Mesh, MeshCopy> meshes_;
  Copies<MorphedVertices, MeshCopy> morphs_;
  struct TextureCopy {
    Object Pixels;
    bool Mipmapped = false;
  };
  Copies<Texture, TextureCopy> textures_;
  std::shared_ptr<const Texture> white_;
};

}  // namespace Kivos::Engine::Gl
