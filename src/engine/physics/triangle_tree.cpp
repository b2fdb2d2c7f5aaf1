/*
 * Copies a mesh into an Embree scene and finds the first front-facing triangle along a ray. The
 * constructor checks the indices, fills the buffers and commits; after that the scene is only
 * read, until the destructor releases it. All trees share one device, made at the first use.
 */
#include "engine/physics/triangle_tree.h"

#include <algorithm>
#include <cmath>

#include <embree3/rtcore.h>
#include <glm/geometric.hpp>

#include "platform/error.h"

namespace Kivos::Engine {
namespace {

RTCDevice Device() {
  // Garments are small enough to build on the calling thread, which spares the program a second pool of threads.
  static RTCDevice device = rtcNewDevice("threads=1");
  if (!device) throw Error("Rays cannot be cast on this processor.");
  return device;
}

template <typename T>
void Fill(RTCGeometry geometry, RTCBufferType type, RTCFormat format, const std::vector<T>& values, std::size_t count) {
  void* buffer = rtcSetNewGeometryBuffer(geometry, type, 0, format, 12, count);
  // Both formats take 12 bytes an element, so two triangles copy 24 / 4 = 6 indices. One or two
  // indices left over at the end are dropped.
  if (buffer) std::copy_n(values.begin(), count * 12 / sizeof(T), static_cast<T*>(buffer));
}

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) {
  const std::vector<std::uint32_t> triangles = mesh.Triangles();
  // Embree does not check indices itself. Throwing before the scene exists also matters because
  // the destructor does not run for a constructor that throws.
  if (std::ranges::any_of(triangles, [&mesh](std::uint32_t index) { return index >= mesh.Vertices.size(); })) {
    throw Error(QString("The mesh \"%1\" has a vertex index out of range.").arg(mesh.Name));
  }
  scene_ = rtcNewScene(Device());
  rtcSetSceneFlags(scene_, RTC_SCENE_FLAG_ROBUST);  // Rays along an edge do not slip between its triangles.
  rtcSetSceneBuildQuality(scene_, RTC_BUILD_QUALITY_LOW);
  if (triangles.size() >= 3) {
    RTCGeometry geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
    Fill(geometry, RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, mesh.Vertices, mesh.Vertices.size());
    Fill(geometry, RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, triangles, triangles.size() / 3);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene_, geometry);
    rtcReleaseGeometry(geometry);
  }
  rtcCommitScene(scene_);
}

TriangleTree::~TriangleTree() {
  rtcReleaseScene(scene_);
}

std::optional<TriangleTree::Hit> TriangleTree::Cast(glm::vec3 origin, glm::vec3 direction, float reach) const {
  // Turns away zero, infinite and NaN directions, including the NaN that normalizing a zero
  // direction gives.
  if (!std::isfinite(glm::dot(origin, origin)) || !std::isnormal(glm::dot(direction, direction))) return std::nullopt;
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);

  // Embree meets both sides of a triangle, so the ray goes on from each back face that it finds.
  for (float from = 0; from <= reach;) {
    RTCRayHit query{};
    query.ray = {.org_x = origin.x,
                 .org_y = origin.y,
                 .org_z = origin.z,
                 .tnear = from,
                 .dir_x = direction.x,
                 .dir_y = direction.y,
                 .dir_z = direction.z,
                 .time = 0,
                 .tfar = reach,
                 .mask = ~0U,
                 .id = 0,
                 .flags = 0};
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(scene_, &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) break;
    const glm::vec3 normal(query.hit.Ng_x, query.hit.Ng_y, query.hit.Ng_z);
    // `tfar` now holds the hit's distance in lengths of `direction`, which need not be 1 in local
    // space.
    if (glm::dot(normal, direction) < 0) return Hit{query.ray.tfar, normal};
    // Steps just past the back face: from 2 to about 2.00002. The added constant moves the ray on
    // even from 0, where the factor alone would loop forever.
    from = std::max(from, query.ray.tfar) * (1 + 1e-5F) + 1e-7F;
  }
  return std::nullopt;
}

}  // namespace Kivos::Engine
