/*
 * Turns a glTF animation into a clip whose tracks find their targets by name. Each channel becomes
 * one track, except that a channel of weights is split into one for each blend shape. The clip is
 * as long as the latest last key, and it is validated once all tracks are in.
 */
#include <algorithm>

#include "engine/gltf/readers.h"

namespace Kivos::Engine::Gltf {
namespace {

Interpolation ModeOf(const tinygltf::AnimationSampler& sampler) {
  if (sampler.interpolation == "STEP") return Interpolation::Step;
  // Anything unknown counts as linear, which is also glTF's default.
  return sampler.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline : Interpolation::Linear;
}

/// glTF moves all the weights of a mesh in one channel; here each has a track of its own.
void AddWeightTracks(Document& document, const tinygltf::Node& node, int output, AnimationTrack track,
                     AnimationClip& clip) {
  const QStringList shapes = BlendShapeNames(At(document->meshes, node.mesh, "mesh"));
  const std::vector<float> weights = document.Scalars(output);
  // A cubic key has an incoming tangent, a value and an outgoing tangent.
  const std::size_t valuesPerKey = track.Mode == Interpolation::CubicSpline ? 3 : 1;
  // Two keys for three shapes need 6 weights, or 18 if cubic.
  if (track.Times.empty() || weights.size() != track.Times.size() * valuesPerKey * shapes.size()) {
    Refuse("a channel has a different number of keys and weights");
  }
  track.Property = TrackProperty::BlendShapeWeight;
  for (qsizetype shape = 0; shape < shapes.size(); ++shape) {
    track.Target = shapes[shape];
    track.Values.clear();
    // The weights of all shapes lie side by side, so with three shapes, shape 1 takes numbers 1,
    // 4, 7 and so on. For cubic keys, that picks its tangents and values in the right order.
    for (qsizetype i = shape; i < std::ssize(weights); i += shapes.size())
      track.Values.emplace_back(100 * weights[i], 0, 0, 0);
    clip.Tracks.push_back(track);
  }
}

}  // namespace

AnimationClip ReadClip(Document& document, const tinygltf::Animation& source, const std::vector<QString>& nodeNames) {
  AnimationClip clip{.Name = QString::fromStdString(source.name), .IsLooping = ExtrasOf(source).value("loop").toBool()};
  for (const tinygltf::AnimationChannel& channel : source.channels) {
    const tinygltf::AnimationSampler& sampler = At(source.samplers, channel.sampler, "animation sampler");
    AnimationTrack track{.Target = At(nodeNames, channel.target_node, "node"),
                         .Mode = ModeOf(sampler),
                         .Times = document.Scalars(sampler.input)};
    if (!track.Times.empty()) clip.Length = std::max(clip.Length, track.Times.back());

    const std::string& path = channel.target_path;
    if (path == "weights") {
      // `At` has already checked the node's number for the track's name above.
      AddWeightTracks(document, document->nodes[channel.target_node], sampler.output, std::move(track), clip);
    } else if (path == "rotation") {
      track.Values = document.Vectors(sampler.output, 4);
      clip.Tracks.push_back(std::move(track));
    } else if (path == "translation" || path == "scale") {
      track.Property = path == "scale" ? TrackProperty::Scale : TrackProperty::Position;
      track.Values = document.Vectors(sampler.output, 3);
      // `Vectors` fills a missing fourth component with 1, which means nothing here.
      for (glm::vec4& value : track.Values) value.w = 0;
      clip.Tracks.push_back(std::move(track));
    }
  }
  clip.Validate();
  return clip;
}

}  // namespace Kivos::Engine::Gltf
