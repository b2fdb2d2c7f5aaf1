/*
 * Holds GLSL sources as strings, each of which defines Paint, the function that gives a fragment
 * its colour and alpha. The lit ones get a Surface from PlainSurface, change its fields and hand
 * it to Shade, so a change to a field has to come before that call. What is added to Shade's
 * result inside Shoulder is shaped along with the light, while what is mixed in after it keeps its
 * own colour.
 */
#include "engine/render/gl/glsl.h"

namespace Kivos::Engine::Gl::Glsl {

// _Metallic moves the base colour from diffuse to specular. At 0 the colour is whole and the
// specular is a grey from 0.012 to 0.052 as _Smoothness goes from 0 to 1; at 1 the colour falls to
// 0.3 of itself and the specular is 0.6 of it. The vertex alpha is left out of the result.
const char* const kLit = R"(
vec4 Paint() {
  vec4 base = _BaseColor * BaseMap() * vec4(vColor.rgb, 1.0);
  Surface s = PlainSurface(base.rgb * (1.0 - 0.7 * _Metallic));
  s.smoothness = _Smoothness;
  s.specular = mix(vec3(0.012 + 0.04 * _Smoothness), base.rgb * 0.6, _Metallic);
  s.scatter = 0.25 + 0.45 * base.rgb;  // Light that has bounced in a fold has the cloth's colour twice over.
  return vec4(Shoulder(Shade(s) + _EmissionColor.rgb), base.a);
}
)";

// The specular depends on the red of the albedo: red 0 gives (0.068, 0.048, 0.036) and red 1 an
// even 0.035, both before _PSkinSpecColor. Alpha is fixed at 1, so the base map's own has no
// effect.
const char* const kSkin = R"(
vec4 Paint() {
  Surface s = PlainSurface(_PSkinColor.rgb * BaseMap().rgb * vColor.rgb);
  s.smoothness = _PSkinGlossiness;
  // Dark skin is drawn by its sheen more than by its shade.
  s.specular = mix(vec3(0.068, 0.048, 0.036), vec3(0.035), s.albedo.r) * _PSkinSpecColor.rgb;
  s.wrap = _PSkinTranslucencyLevel;
  s.scatter = 0.3 + 0.7 * _PSkinSSSColor.rgb;
  return vec4(Shoulder(Shade(s)), 1.0);
}
)";

const char* const kHair = R"(
float Sheen(Surface s, vec3 strand, vec3 halfway, float shininess, float shift, float spread) {
  float along = dot(normalize(strand + s.normal * shift), halfway);
  return Lobe(1.0 - 0.5 * along * along, shininess / (1.0 + 2.0 * spread));
}

vec4 Paint() {
  vec3 paint = BaseMap().rgb * vColor.rgb;
  Surface s = PlainSurface(paint);
  float lit = clamp(dot(s.normal, uToLight[0]), 0.0, 1.0) * s.sunlit;
  vec3 tone = mix(_AlbedoMidtoneColor.rgb, _AlbedoHighlightColor.rgb, 0.75 * lit * lit * lit);
  s.albedo *= mix(_AlbedoShadowColor.rgb, tone, s.openness * (0.7 + 0.3 * lit));
  // Hair is painted dark where it lies deep, and must not shine there.
  s.smoothness = _Smoothness * paint.g;
  s.specular = 0.008 * paint;
  s.scatter = 0.2 + _ShadowColor.rgb;
  s.ambient = _kAmb * mix(s.scatter, vec3(1.0), 0.7 + 0.3 * s.normal.y);
  s.rim = 1.9 * _FresnelBlend * paint.g;

  // Sculpted hair has no strands to follow, so they are taken to fall: the sheen is a ring around the crown.
  vec3 around = cross(vec3(0.0, 1.0, 0.0), s.normal);
  float slope = length(around);
  around /= max(slope, 0.001);
  vec3 strand = _UseBitangent != 0 ? around : cross(s.normal, around);
  vec3 halfway = normalize(uToLight[0] + s.toEye);
  vec3 sheen = 0.2 * _Tint_1.rgb * Sheen(s, strand, halfway, _Shininess_1, _Shift_1, _Spread_1) +
               0.24 * _Tint_2.rgb * Sheen(s, strand, halfway, _Shininess_2, _Shift_2, _Spread_2);
  sheen *= uLightColor[0] * paint * (_Smoothness * lit * s.openness * min(2.0 * slope, 1.0));
  return vec4(Shoulder(Shade(s) + sheen), 1.0);
}
)";

// In cornea units the iris ends at 1. The parallax shrinks to nothing there, so the iris never
// pulls away from its edge. Each mix paints over the ones before it, hence the order of iris, rim,
// pupil, white and lid shadow. The step on _FakeHighlightSize is needed because Inside with an
// edge of 0 still gives 0.5 at the centre, which would leave a dot.
const char* const kEye = R"(
float Inside(float edge, float blur, float radius) {
  return 1.0 - smoothstep(edge - blur, edge + blur, radius);
}

vec4 Paint() {
  Surface s = PlainSurface(vec3(1.0));
  vec2 ball = (vUv - 0.5) * vec2(2.0, -2.0);
  vec2 cornea = ball / max(_IrisSize, 0.01);
  float pixel = 0.7 * length(fwidth(cornea)) + 0.004;

  // The iris lies under the cornea, so the pupil seems to slide as the eye turns away.
  vec3 sideways = s.toEye - s.normal * dot(s.normal, s.toEye);
  vec2 slide = vec2(dot(sideways, normalize(cross(vec3(0.0, 1.0, 0.001), s.normal))), sideways.y);
  float edge = length(cornea);
  vec2 iris = cornea - slide * (0.5 * _ParallaxStrength * max(1.0 - edge * edge, 0.0));
  float radius = length(iris);

  float glow = (1.0 - smoothstep(_PupilSize, 1.15, radius)) * clamp(0.55 - 0.9 * iris.y, 0.0, 1.0);
  vec3 color = mix(_IrisMainColor.rgb, _IrisCenterColor.rgb, min(1.4 * glow, 1.0));
  float turn = atan(iris.y, iris.x + 1e-5) * floor(_RingNoiseDensity);
  float fibres = (0.5 + 0.5 * sin(turn)) * (0.6 + 0.4 * sin(2.0 * turn + 9.0 * iris.x));
  float reach = 1.0 - smoothstep(0.0, _RingNoiseRange + 0.001, (radius - _PupilSize) / max(1.0 - _PupilSize, 0.01));
  color = mix(color, _RingNoiseColor.rgb, _RingNoiseColor.a * fibres * reach * clamp(0.7 - iris.y, 0.0, 1.0));
  color = mix(_IrisRimColor.rgb, color, Inside(1.0 - _IrisRimSize, _IrisRimBlur + pixel, edge));
  color = mix(color, _PupilColor.rgb, Inside(_PupilSize, pixel + 0.015, radius));
  color = mix(_ScleraColor.rgb, color, Inside(1.0, pixel, edge));
  color *= mix(vec3(1.0), _ShadowColor.rgb, min(_ShadowIntensity * 1.5, 1.0) * smoothstep(0.1, 0.85, ball.y));

  // Eyes gather light: they stay bright in the shade of a fringe or a brim.
  s.albedo = color * BaseMap().rgb * vColor.rgb;
  s.smoothness = _Smoothness;
  s.specular = vec3(0.016 * _ReflectiveSpecAmount);
  s.scatter = vec3(0.8);
  s.wrap = 1.0;
  s.ambient = vec3(1.25);
  s.rim = 0.0;

  vec2 spot = _FakeHighlightLocation.xy;
  float catchlight = Inside(_FakeHighlightSize, pixel, distance(cornea, spot)) +
                     0.45 * Inside(0.42 * _FakeHighlightSize, pixel, distance(cornea, -1.15 * spot));
  catchlight *= step(0.001, _FakeHighlightSize) * _FakeHighlightColor.a;
  return vec4(mix(Shoulder(Shade(s)), _FakeHighlightColor.rgb, min(catchlight, 1.0)), 1.0);
}
)";

// Neither lights nor Shoulder touch this one, so the product leaves Paint as it is, alpha
// included.
const char* const kUnlit = R"(
vec4 Paint() {
  return _BaseColor * BaseMap();
}
)";

// A wide, faint penumbra with a darker core where the feet touch.
const char* const kGroundShadow = R"(
vec4 Paint() {
  vec2 offset = 2.0 * vUv - 1.0;
  float near = max(1.0 - dot(offset, offset), 0.0);
  near *= near;
  return vec4(_BaseColor.rgb, _BaseColor.a * near * (0.4 + 0.6 * near * near));
}
)";

// The colour channels are decoded here so that, once the target has encoded them, all four bytes are equal.
const char* const kAlphaStream = R"(
vec4 Paint() {
  float alpha = BaseMap().a;
  return vec4(vec3(alpha < 0.04045 ? alpha / 12.92 : pow((alpha + 0.055) / 1.055, 2.4)), alpha);
}
)";

// Both images are read at the same MapUv, so they need not be of one size; the main map's own
// alpha is dropped.
const char* const kAlphaCombine = R"(
vec4 Paint() {
  return vec4(BaseMap().rgb, texture(_Alpha, MapUv()).a);
}
)";

}  // namespace Kivos::Engine::Gl::Glsl
