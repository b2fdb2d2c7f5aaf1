#pragma once

#include "engine/render/camera.h"
#include "support/runtime_test.h"
#include "support/shapes.h"

namespace Kivos::Testing {

/// Whether a pixel, as 0xAARRGGBB, is that colour give or take rounding.
MATCHER_P(IsColor, argb, (negation ? "is not " : "is ") + QString::number(argb, 16).toStdString()) {
  *result_listener << std::hex << arg;
  const auto near = [&](int (*channel)(QRgb)) { return std::abs(channel(arg) - channel(argb)) <= 1; };
  return near(qRed) && near(qGreen) && near(qBlue) && near(qAlpha);
}

/// A camera on black whose 100 pixels span the square from -1 to 1 of the plane z = 0.
class DrawingTest : public RuntimeTest {
 protected:
  DrawingTest() {
    Camera.Transform().SetPosition({0, 0, 10});
    Camera.FieldOfView = 2 * glm::degrees(std::atan(0.1F));
    Camera.SetBackgroundColor({0, 0, 0, 1});
    Camera.TargetTexture = std::make_shared<Engine::RenderTexture>(QSize(100, 100), 8);
  }

  /// Runs a frame and reads what the camera drew.
  QImage Frame() const {
    StepFrames();
    return Camera.TargetTexture->ReadPixels();
  }

  static QRgb At(const QImage& image, float x, float y) {
    return image.pixel(static_cast<int>(50 + 50 * x), static_cast<int>(50 - 50 * y));
  }

  /// The pixels that are not black.
  static QRect Covered(const QImage& image) {
    QRect covered;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) > 0) covered |= QRect(x, y, 1, 1);
      }
    }
    return covered;
  }

  Engine::Camera& Camera = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
};

}  // namespace Kivos::Testing
