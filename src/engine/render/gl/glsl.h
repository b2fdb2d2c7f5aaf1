#pragma once

/// The shaders' source, in pieces that `Programs` joins. A material's properties are declared for it as uniforms.
namespace Kivos::Engine::Gl::Glsl {

// glsl_stages.cpp
extern const char* const kMeshVertex;
extern const char* const kScreenVertex;
extern const char* const kLighting;   ///< What a `Paint` can call.
extern const char* const kPaintMain;  ///< Follows a `Paint`.
extern const char* const kFinish;

// glsl_surfaces.cpp: each defines `Paint`.
extern const char* const kLit;
extern const char* const kSkin;
extern const char* const kHair;
extern const char* const kEye;
extern const char* const kUnlit;
extern const char* const kGroundShadow;
extern const char* const kAlphaStream;
extern const char* const kAlphaCombine;

}  // namespace Kivos::Engine::Gl::Glsl
