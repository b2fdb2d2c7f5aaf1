/*
 * Holds the GLSL that a vertex stage, a `Paint` and a final pass are built from. Both vertex
 * stages write the same four varyings, which `kLighting` reads, so a change to one must be made in
 * all three. Drawn colours are linear and collect in the scene texture; `kFinish` then divides out
 * alpha, grades, and puts the backdrop behind. It fetches the scene pixel for pixel, so scene and
 * output must be equal in size. Its result is encoded and premultiplied only under `ENCODE`. Array
 * sizes, light counts and switches such as `SKINNED` must be defined ahead of these pieces.
 */
#include "engine/render/gl/glsl.h"

namespace Kivos::Engine::Gl::Glsl {

// Each bone holds rows, not columns, which is why vectors stand to the left of the matrix. Under
// `POSED` the vertices are already in world space and the bones are ignored. Skinning does not
// normalize the weights: they must sum to 1, or the vertex is pulled towards the world's origin.
// For normals, a scale of (1, 0.5, 1) has cofactors (0.5, 1, 0.5), so (1, 1, 0) leans to (0.5, 1,
// 0), where the plain matrix would wrongly give (1, 0.5, 0). The sign of the determinant turns
// normals back outwards under a mirroring bone.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in uvec4 aBones;
layout(location = 5) in vec4 aWeights;

// The first three rows of each bone's matrix. A rigid mesh has one bone.
layout(std140) uniform Bones { mat3x4 uBones[MAX_BONES]; };
uniform mat4 uViewProjection;

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
#ifdef POSED
  vPosition = aPosition;
  vNormal = aNormal;
#else
#ifdef SKINNED
  mat3x4 toWorld = uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y +
                   uBones[aBones.z] * aWeights.z + uBones[aBones.w] * aWeights.w;
#else
  mat3x4 toWorld = uBones[0];
#endif
  vPosition = vec4(aPosition, 1.0) * toWorld;
  // The cofactors keep normals true under a bone that squashes, as a blinking eye's does.
  vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
  vNormal = normalize(aNormal * mat3(cross(y, z), cross(z, x), cross(x, y))) * sign(dot(x, cross(y, z)));
#endif
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
)";

// One triangle over the whole target. Targets keep their bottom row first and images their top row.
const char* const kScreenVertex = R"(
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
  vPosition = vec3(0.0);
  vNormal = vec3(0.0, 0.0, 1.0);
  vUv = vec2(corner.x, 1.0 - corner.y);
  vColor = vec4(1.0);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `PlainSurface` fills `Surface` by position, so a new field must go into both in the same place.
// `Sunlit` looks up the map from a point moved along the normal, which keeps a surface from
// shadowing itself. In `Shade`, scattering adds only what seeps beyond direct light: at `facing` 0
// and `wrap` 0.3, direct is about 0.08 and seeping 0.31, so 0.23 is tinted by `scatter`. Cast
// shadows dim only light 0. `Shade` does not call `Shoulder`, which leaves peaks up to 0.78 alone,
// takes 1.0 to 0.89 and stays below 1.
const char* const kLighting = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform vec3 uEye;
uniform mat4 uAmbient;  // All hemisphere lights at once: light = uAmbient * (normal, 1).
uniform vec3 uToLight[MAX_LIGHTS];  // The directional lights, then the rim lights.
uniform vec3 uLightColor[MAX_LIGHTS];
uniform sampler2D _BaseMap;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uToShadowMap;
uniform vec2 uShadowReach;  // The blur's radius on the map, and the same in metres.

// Where the main texture is sampled, and any other that is laid out as it is.
vec2 MapUv() {
#ifdef FLIPPED_MAP
  return vec2(vUv.x, 1.0 - vUv.y);
#else
  return vUv;
#endif
}

vec4 BaseMap() {
#if defined(FLIPPED_MAP) || defined(BASE_MAP)
  return texture(_BaseMap, MapUv());
#else
  return vec4(1.0);
#endif
}

struct Surface {
  vec3 albedo;
  vec3 normal;
  vec3 toEye;
  float openness;    // 1 less the baked occlusion
  float smoothness;
  vec3 specular;     // reflectance seen head-on
  float wrap;        // how far past its edge direct light seeps
  vec3 scatter;      // the colour of that light, and of creases
  vec3 ambient;
  float rim;
  float sunlit;      // 0 in the first light's cast shadow
};

float Sunlit(vec3 normal) {
#ifdef SHADOWED
  vec3 at = (uToShadowMap * vec4(vPosition + normal * uShadowReach.y, 1.0)).xyz;
  float sum = 0.0;
  for (int i = 0; i < 12; ++i) {
    float turn = float(i) * 2.39996;
    sum += texture(uShadowMap, at + vec3(vec2(cos(turn), sin(turn)) * sqrt((float(i) + 0.5) / 12.0) * uShadowReach.x, 0.0));
  }
  return sum / 12.0;
#else
  return 1.0;
#endif
}

Surface PlainSurface(vec3 albedo) {
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float openness = gl_FrontFacing ? vColor.a : 0.3 * vColor.a;
  return Surface(albedo, normal, normalize(uEye - vPosition), openness, 0.0, vec3(0.04), 0.3, vec3(0.35), vec3(1.0),
                 1.0, Sunlit(normal));
}

vec3 Ambient(vec3 direction) {
  return max((uAmbient * vec4(direction, 1.0)).rgb, 0.0);
}

// Close to pow(x, power) for x near 1, at a fraction of its cost without a graphics card.
float Lobe(float x, float power) {
  float falling = max(1.0 - (1.0 - x) * power / 4.0, 0.0);
  falling *= falling;
  return falling * falling;
}

// Highlights roll off towards white instead of clipping. All channels give way together, or skin would turn yellow.
vec3 Shoulder(vec3 light) {
  float peak = max(max(light.r, light.g), max(light.b, 0.001));
  float over = max(peak - 0.78, 0.0);
  float lost = over * over / (over + 0.22);
  return mix(light * (1.0 - lost / peak), vec3(peak - lost), lost / (lost + 4.0));
}

vec3 Shade(Surface s) {
  float grazing = 1.0 - clamp(dot(s.normal, s.toEye), 0.0, 1.0);
  float fresnel = grazing * grazing;
  float polish = s.smoothness * s.smoothness;
  float power = 4.0 + 400.0 * polish * polish;
  vec3 open = mix(s.scatter * s.openness * 0.7 + s.scatter * 0.15, vec3(1.0), s.openness);

  vec3 diffuse = Ambient(s.normal) * s.ambient;
  vec3 mirrored = reflect(-s.toEye, s.normal);
  vec3 gloss = Ambient(mirrored) * (s.specular + 0.35 * polish * fresnel * fresnel);
  // A studio's ceiling and horizon, for polished things to mirror.
  gloss *= 1.0 + polish * (2.2 * smoothstep(-0.05, 0.45, mirrored.y) - 0.5);

  for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
    float facing = dot(s.normal, uToLight[i]);
    float sunlit = i == 0 ? s.sunlit : 1.0;
    float direct = clamp((facing + 0.15) / 1.15, 0.0, 1.0);
    direct *= min(direct * 2.5 + 0.25, 1.0) * sunlit;
    float seeping = clamp((facing + 0.15 + s.wrap) / (1.15 + s.wrap), 0.0, 1.0) * (0.55 + 0.45 * sunlit);
    diffuse += uLightColor[i] * (direct + s.scatter * max(seeping - direct, 0.0));
    float aligned = dot(s.normal, normalize(uToLight[i] + s.toEye));
    gloss += uLightColor[i] * s.specular * (Lobe(aligned, power) * (0.4 + power / 14.0) * direct);
  }
  for (int i = DIRECTIONAL_LIGHTS; i < DIRECTIONAL_LIGHTS + RIM_LIGHTS; ++i) {
    float facing = clamp(dot(s.normal, uToLight[i]) * 0.9 + 0.45, 0.0, 1.0);
    gloss += uLightColor[i] * (0.22 + 0.78 * s.albedo) * (facing * facing * fresnel * s.rim);
  }
  return s.albedo * diffuse * open + gloss * (s.openness * s.openness);
}
)";

// Needs a `Paint` before it, and a `_Cutoff` uniform under `CUTOUT`. `SCREEN` is tested first and
// wins over `TRANSPARENT`: its paint is written untouched, so any premultiplying is up to that
// `Paint`. A transparent paint of (0.8, 0.4, 0.2, 0.5) is written as (0.4, 0.2, 0.1, 0.5), the
// form that `kFinish` divides by alpha again. An opaque surface writes alpha 1 whatever its paint
// returns, so a stray alpha in a texture cannot let the backdrop through.
const char* const kPaintMain = R"(
out vec4 oColor;

void main() {
  vec4 paint = Paint();
#ifdef CUTOUT
  if (paint.a < _Cutoff) discard;
#endif
#if defined(SCREEN)
  oColor = paint;
#elif defined(TRANSPARENT)
  oColor = vec4(paint.rgb * paint.a, paint.a);
#else
  oColor = vec4(paint.rgb, 1.0);
#endif
}
)";

// The scene is drawn over nothing, premultiplied. Its background joins it only here, so that the edges of a picture
// with a transparent background carry no trace of the background's colour.
const char* const kFinish = R"(
in vec2 vUv;
out vec4 oColor;

uniform sampler2D uScene;
uniform vec4 uTop, uBottom, uGlow;
uniform vec3 uGrade;  // exposure, contrast, saturation
uniform float uAspect;

void main() {
  vec4 scene = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0);
  vec3 color = scene.rgb / max(scene.a, 0.002);
#ifdef GRADED
  color *= uGrade.x;
  color = max(mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, uGrade.z), 0.0);
  vec3 tone = sqrt(min(color, 1.0));
  tone += (uGrade.y - 1.0) * 2.0 * (tone * tone * (3.0 - 2.0 * tone) - tone);
  color = tone * tone;
#endif
  vec4 behind = mix(uTop, uBottom, vUv.y);
  vec2 offset = (vUv - vec2(0.5, 0.42)) * vec2(max(uAspect, 0.7), 1.0);
  float glow = max(1.0 - 3.5 * dot(offset, offset), 0.0);
  behind.rgb = mix(behind.rgb, uGlow.rgb, uGlow.a * glow * glow);

  float alpha = scene.a + behind.a * (1.0 - scene.a);
  color = mix(behind.rgb, color, scene.a / max(alpha, 0.002));
#ifdef ENCODE
  color = mix(12.92 * color, 1.055 * pow(color, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, color));
  color *= alpha;
#endif
  oColor = vec4(color, alpha);
}
)";

}  // namespace Kivos::Engine::Gl::Glsl
