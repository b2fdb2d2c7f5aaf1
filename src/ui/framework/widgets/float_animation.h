#pragma once

#include <functional>

namespace Kivos::UI {

/// A value that runs from a start to an end as its owner feeds it time.
template <class T>
class IAnimation {
 public:
  virtual ~IAnimation() = default;

  virtual bool IsRunning() const = 0;
  virtual T AnimatedValue() const = 0;
  /// `duration` is in seconds; with 0 or less the first update ends it. `callback` may be empty.
  virtual void Animate(T start, T end, float duration, std::function<void()> callback) = 0;
  virtual void Stop() = 0;
  virtual void UpdateAnimation(float dt) = 0;
};

/// A linear animation of a number. It stops after its callback has run, so the callback cannot restart it.
class FloatAnimation : public IAnimation<float> {
 public:
  bool IsRunning() const override { return isRunning_; }
  float AnimatedValue() const override { return animatedValue_; }
  float Duration() const { return duration_; }
  float Progress() const { return progress_; }

  void Animate(float start, float end, float duration, std::function<void()> callback) override;
  void Stop() override { isRunning_ = false; }
  void UpdateAnimation(float dt) override;

 private:
  float delta_ = 0;
  float start_ = 0;
  float end_ = 0;
  float duration_ = 0;
  float progress_ = 0;
  float animatedValue_ = 0;
  bool isRunning_ = false;
  std::function<void()> callback_;
};

}  // namespace Kivos::UI
