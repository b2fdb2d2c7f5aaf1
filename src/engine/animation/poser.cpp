/*
 * Poses bones and blend shapes from one or two clip moments. Sample fills one side of each
 * channel, and Apply blends the two sides, with the channel's rest value standing in for a side
 * that has no track. The channels last between calls, which is how a change made by other code is
 * noticed.
 */
#include "engine/animation/poser.h"

#include <cmath>

#include "engine/render/skinned_mesh_renderer.h"

namespace Kivos::Engine {
namespace {

// Only for bone properties: anything but rotation and position is taken as scale.
glm::vec4 Read(const Transform& bone, TrackProperty property) {
  if (property == TrackProperty::Rotation) return AsTrackValue(bone.LocalRotation());
  return {property == TrackProperty::Position ? bone.LocalPosition() : bone.LocalScale(), 0};
}

void Write(Transform& bone, TrackProperty property, glm::vec4 value) {
  if (property == TrackProperty::Rotation) {
    bone.SetLocalRotation(AsRotation(value));
  } else if (property == TrackProperty::Position) {
    bone.SetLocalPosition(value);
  } else {
    bone.SetLocalScale(value);
  }
}

void WriteWeight(const GameObject& root, const QString& shape, float weight) {
  for (SkinnedMeshRenderer* renderer : root.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    if (const auto& mesh = renderer->SharedMesh()) renderer->SetBlendShapeWeight(mesh->BlendShapeIndex(shape), weight);
  }
}

}  // namespace

void Poser::Sample(ClipMoment moment, std::optional<glm::vec4> Channel::* into) {
  for (auto& [name, channel] : channels_) (channel.*into).reset();
  if (!moment.Clip) return;
  const AnimationClip& clip = *moment.Clip;
  // Wrapping in double before the cast keeps long playing times exact; at length 2, time 5 becomes
  // 1. The length test avoids a division by zero.
  const double time = clip.IsLooping && clip.Length > 0 ? std::fmod(moment.Time, clip.Length) : moment.Time;
  for (const AnimationTrack& track : clip.Tracks) {
    channels_[{track.Target, track.Property}].*into = track.Sample(static_cast<float>(time));
  }
}

void Poser::Apply(GameObject& root, ClipMoment from, ClipMoment to, float share) {
  Sample(from, &Channel::From);
  Sample(to, &Channel::To);
  for (auto& [name, channel] : channels_) {
    const auto& [target, property] = name;
    const auto value = [&] {
      return Blend(property, channel.From.value_or(channel.Rest), channel.To.value_or(channel.Rest), share);
    };
    if (property == TrackProperty::BlendShapeWeight) {
      WriteWeight(root, target, value().x);
    } else if (GameObject* bone = root.FindInHierarchy(target)) {
      // A value other than the one last written was put there by other code and becomes the new
      // rest. A new channel has no Written, so it starts this way too.
      if (const glm::vec4 now = Read(bone->Transform(), property); now != channel.Written) channel.Rest = now;
      Write(bone->Transform(), property, value());
      // Read back rather than taken from value(), since the comparison above is exact and the bone
      // may store a rounded value.
      channel.Written = Read(bone->Transform(), property);
    }
  }
  // Erased only after the loop has put these channels back to rest.
  std::erase_if(channels_, [](const auto& entry) { return !entry.second.From && !entry.second.To; });
}

}  // namespace Kivos::Engine
