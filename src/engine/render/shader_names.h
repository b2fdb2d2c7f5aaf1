#pragma once

/// The shaders that a material can name. docs/rendering.md lists the properties of each.
namespace Kivos::Engine::ShaderNames {

inline constexpr char Lit[] = "Kivos/Lit";  ///< Garments, brows, lashes, facial hair, props.
inline constexpr char Skin[] = "Kivos/Skin Shaders/Simple Skin (Lightweight Pipeline, No Scripts Added)";
inline constexpr char Hair[] = "Custom/Hair";
inline constexpr char Eye[] = "Shader Graphs/EyeShaderTiger";
inline constexpr char Unlit[] = "Kivos/Unlit";  ///< `_BaseColor` times `_BaseMap`; by default, opaque white.
inline constexpr char GroundShadow[] = "Kivos/Ground Shadow";

/// For `Blit`: the source's alpha in all four channels.
inline constexpr char AlphaStream[] = "Kivos/Alpha Stream";
/// For `Blit`: the source's colour with the alpha of the texture "_Alpha", which is laid out as the source is.
inline constexpr char AlphaCombine[] = "Kivos/Alpha Combine";

}  // namespace Kivos::Engine::ShaderNames
