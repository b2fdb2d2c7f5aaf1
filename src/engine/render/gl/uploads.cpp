/*
 * Copies meshes and textures to the device on first use and binds them for drawing. A mesh is
 * copied again when its revision or its number of sub-meshes changes, while morphed shapes and
 * textures are copied once. Binding a mesh takes positions and normals from the posed buffer if
 * there is one, else from a morph of the right revision, else from the mesh itself. `DropUnused`
 * clears the entries whose owners are gone.
 */
#include "engine/render/gl/uploads.h"

#include <algorithm>
#include <span>

#include "engine/render/gl/target.h"

namespace Kivos::Engine::Gl {
namespace {

using Bytes = std::span<const std::byte>;

template <typename T>
Bytes BytesOf(const std::vector<T>& values) {
  return std::as_bytes(std::span(values));
}

/// Lays the arrays end to end in a new buffer, and gives where each starts.
std::vector<std::size_t> Fill(Object& buffer, GLenum binding, const std::vector<Bytes>& arrays) {
  // An empty array still gets an offset, so that places in the list match `Attribute`. With 3
  // positions of 12 bytes, no normals and some UVs, the offsets start 0, 36, 36.
  std::vector<std::size_t> offsets;
  std::size_t size = 0;
  for (const Bytes array : arrays) {
    offsets.push_back(size);
    size += array.size();
  }
  QOpenGLExtraFunctions& gl = Api();
  buffer = Object(Object::Kind::Buffer);
  gl.glBindBuffer(binding, buffer.Id());
  gl.glBufferData(binding, static_cast<GLsizeiptr>(size), nullptr, GL_STATIC_DRAW);
  for (std::size_t i = 0; i < arrays.size(); ++i) {
    if (arrays[i].empty()) continue;
    gl.glBufferSubData(binding, static_cast<GLintptr>(offsets[i]), std::ssize(arrays[i]), arrays[i].data());
  }
  return offsets;
}

GLint WrapMode(TextureWrap wrap) {
  if (wrap == TextureWrap::Clamp) return GL_CLAMP_TO_EDGE;
  return wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT : GL_REPEAT;
}

Object UploadTexture(const Texture& texture) {
  QImage image = texture.Image();
  if (const int limit = Target::MaxSize(); std::max(image.width(), image.height()) > limit) {
    // Width and height are limited separately: under a limit of 4096, 8192 x 1024 becomes 4096 x
    // 1024. Texture coordinates are fractions, so the image still covers the same surface.
    image = image.scaled(image.size().boundedTo({limit, limit}));
  }
  QOpenGLExtraFunctions& gl = Api();
  Object copy(Object::Kind::Texture);
  gl.glBindTexture(GL_TEXTURE_2D, copy.Id());
  // Counted in pixels, at four bytes each, so that padding at the end of a row is skipped.
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(image.bytesPerLine() / 4));
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.constBits());
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(texture.Wrap()));
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(texture.Wrap()));
  return copy;
}

}  // namespace

Uploads::MeshCopy Uploads::Upload(const Mesh& mesh) {
  // Comes before any copying, so that a bad index does not reach the device. If it throws, the
  // previous copy stays as it was.
  mesh.Validate();
  MeshCopy copy;
  copy.Revision = mesh.Revision;
  copy.Attributes = Fill(copy.Vertices, GL_ARRAY_BUFFER,
                         {BytesOf(mesh.Vertices), BytesOf(mesh.Normals), BytesOf(mesh.Uvs), BytesOf(mesh.Colors),
                          BytesOf(mesh.BoneIndices), BytesOf(mesh.BoneWeights)});
  std::vector<Bytes> triangles;
  triangles.reserve(mesh.SubMeshes.size());
  for (const SubMesh& part : mesh.SubMeshes) triangles.push_back(BytesOf(part.Triangles));
  copy.SubMeshes = Fill(copy.Indices, GL_ELEMENT_ARRAY_BUFFER, triangles);
  return copy;
}

const std::vector<std::size_t>& Uploads::Bind(const Drawable& drawable, GLuint posed) {
  const Mesh& mesh = *drawable.Mesh;
  MeshCopy& copy = meshes_[drawable.Mesh][&mesh];
  if (copy.Vertices.Id() == 0 || copy.Revision != mesh.Revision || copy.SubMeshes.size() != mesh.SubMeshes.size()) {
    copy = Upload(mesh);
  }

  const MeshCopy* shape = &copy;
  // A morph of another revision is passed over, and the mesh's own shape is drawn.
  if (const MorphedVertices* morphed = drawable.Morphed.get(); morphed && drawable.Revision == mesh.Revision) {
    MeshCopy& morph = morphs_[drawable.Morphed][morphed];
    // Filled once and not compared again, so later edits to the morphed vertices would not show.
    if (morph.Vertices.Id() == 0) {
      morph.Attributes = Fill(morph.Vertices, GL_ARRAY_BUFFER, {BytesOf(morphed->Vertices), BytesOf(morphed->Normals)});
    }
    shape = &morph;
  }

  QOpenGLExtraFunctions& gl = Api();
  const auto point = [&gl](Attribute attribute, const MeshCopy& from, GLint size, bool present, glm::vec4 otherwise) {
    if (!present) {
      // With its array off, an attribute has one constant value for all vertices.
      gl.glDisableVertexAttribArray(attribute);
      gl.glVertexAttrib4fv(attribute, &otherwise.x);
      return;
    }
    gl.glEnableVertexAttribArray(attribute);
    // The pointer call below records the buffer that is bound at this moment.
    gl.glBindBuffer(GL_ARRAY_BUFFER, from.Vertices.Id());
    const void* offset = AsPointer(from.Attributes[attribute]);
    // Bone indices stay integers; the other call would turn them into floats.
    if (attribute == kBones) {
      gl.glVertexAttribIPointer(attribute, size, GL_UNSIGNED_SHORT, 0, offset);
    } else {
      gl.glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, 0, offset);
    }
  };
  if (posed != 0) {
    gl.glBindBuffer(GL_ARRAY_BUFFER, posed);
    for (const Attribute attribute : {kPosition, kNormal}) {
      gl.glEnableVertexAttribArray(attribute);
      // For 100 vertices the normals start at byte 1200. The buffer must hold them even if the
      // mesh has none of its own.
      gl.glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, 0,
                               AsPointer(attribute == kNormal ? mesh.Vertices.size() * sizeof(glm::vec3) : 0));
    }
  } else {
    point(kPosition, *shape, 3, true, {});
    point(kNormal, *shape, 3, !mesh.Normals.empty(), {0, 0, 1, 0});
  }
  point(kUv, copy, 2, !mesh.Uvs.empty(), {});
  point(kColor, copy, 4, !mesh.Colors.empty(), glm::vec4(1));
  point(kBones, copy, 4, drawable.Skinned && posed == 0, {});
  point(kWeights, copy, 4, drawable.Skinned && posed == 0, {});
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Indices.Id());
  // The reference holds until this mesh is copied anew or its copy is dropped.
  return copy.SubMeshes;
}

void Uploads::Bind(const std::shared_ptr<const Texture>& texture, bool onMesh) {
  // Owned here, so `DropUnused` does not find it gone.
  if (!white_) {
    QImage pixel(1, 1, QImage::Format_RGBA8888);
    pixel.fill(Qt::white);
    white_ = std::make_shared<Texture>(pixel);
  }
  const std::shared_ptr<const Texture>& shown = texture && !texture->Image().isNull() ? texture : white_;
  TextureCopy& copy = textures_[shown][shown.get()];
  if (copy.Pixels.Id() == 0) copy = {UploadTexture(*shown), false};
  QOpenGLExtraFunctions& gl = Api();
  gl.glBindTexture(GL_TEXTURE_2D, copy.Pixels.Id());
  // The chain is made at the first use on a mesh and then stays, also for later passes that cover
  // a target.
  if (onMesh && !copy.Mipmapped) {
    gl.glGenerateMipmap(GL_TEXTURE_2D);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    copy.Mipmapped = true;
  }
}

std::size_t Uploads::DropUnused() {
  // The keys are weak, so a copy does not keep its original alive. Once the last shared owner lets
  // go, all copies under that owner go together.
  const auto isGone = [](const auto& entry) { return entry.first.expired(); };
  return std::erase_if(meshes_, isGone) + std::erase_if(morphs_, isGone) + std::erase_if(textures_, isGone);
}

}  // namespace Kivos::Engine::Gl
