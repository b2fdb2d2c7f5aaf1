#pragma once

#include <memory>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/render_texture.h"

namespace Kivos::Engine {

class Camera;

/// Where in a camera's frame an extra pass runs. Only the later one is graded.
enum class RenderPassEvent { BeforePostProcessing, AfterPostProcessing };

/// What an extra pass can draw: all that the camera sees in this frame.
class RenderContext {
 public:
  explicit RenderContext(Picture picture) : picture_(std::move(picture)) {}

  /// Replaces what `target` holds with every renderer on transparent black, each drawn with `overrideMaterial`, or with
  /// its own materials when that is null.
  void DrawRenderers(RenderTexture& target, const Material* overrideMaterial) const;

 private:
  Picture picture_;
};

/// An extra pass of a camera's frame. Its three steps run in the order given.
class RenderPass {
 public:
  virtual ~RenderPass() = default;

  virtual void Configure() {}
  virtual void Execute(const RenderContext& context) = 0;
  virtual void FrameCleanup() {}

  RenderPassEvent When = RenderPassEvent::BeforePostProcessing;
};

/// The hook by which extra passes join a camera's frame.
class RenderFeature {
 public:
  virtual ~RenderFeature() = default;

  /// Builds the feature's passes: before its first frame, and again after `RendererData::SetDirty`.
  virtual void Create() = 0;
  /// Called each time a camera renders, to queue the passes that are to run.
  virtual void AddRenderPasses(std::vector<RenderPass*>& queue, const Camera& camera) = 0;
};

/// The features that a camera runs.
class RendererData {
 public:
  template <class T, class... Args>
  T& AddFeature(Args&&... args) {
    features_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    SetDirty();
    return static_cast<T&>(*features_.back());
  }

  /// The first feature that is a `T`, or null.
  template <class T>
  T* FindFeature() const {
    for (const auto& feature : features_) {
      if (auto* match = dynamic_cast<T*>(feature.get())) return match;
    }
    return nullptr;
  }

  /// Has every feature build its passes anew before the next frame.
  void SetDirty() { dirty_ = true; }

  /// For the camera: runs the passes of one frame.
  void RunPasses(const Camera& camera, const Picture& picture);

 private:
  std::vector<std::unique_ptr<RenderFeature>> features_;
  bool dirty_ = false;
};

}  // namespace Kivos::Engine
