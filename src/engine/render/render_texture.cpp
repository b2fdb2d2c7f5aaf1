/*
 * Puts off drawing until pixels are needed. `Draw` only stores a picture, and a later one takes
 * its place; `Drawn` renders what waits and hands out the target, while `Blank` drops what waits
 * and hands out the target to be overwritten.
 */
#include "engine/render/render_texture.h"

#include <utility>

#include "engine/render/gl/painter.h"

namespace Kivos::Engine {

RenderTexture::RenderTexture(QSize size, int antiAliasing) : size_(size), antiAliasing_(antiAliasing) {}

RenderTexture::~RenderTexture() = default;

int RenderTexture::MaxSize() {
  return Gl::Target::MaxSize();
}

void RenderTexture::Clear(Color color) {
  Picture empty;
  empty.Backdrop = Backdrop::Plain(color);
  Draw(std::move(empty));
}

QImage RenderTexture::ReadPixels() {
  return Drawn().Read();
}

void RenderTexture::Release() {
  waiting_.reset();
  target_.reset();
}

const Gl::Target& RenderTexture::Drawn() {
  if (!IsCreated()) Clear({0, 0, 0, 0});
  // Moved out before the draw, since `Blank` resets `waiting_` and would destroy the picture in
  // use.
  if (const std::optional<Picture> picture = std::exchange(waiting_, std::nullopt)) {
    Gl::Painter::Instance().Draw(*picture, Blank(), antiAliasing_);
  }
  return *target_;
}

const Gl::Target& RenderTexture::Blank() {
  waiting_.reset();
  if (!target_) target_ = std::make_unique<Gl::Target>(size_, Gl::Target::Format::Srgb);
  return *target_;
}

void Blit(RenderTexture& source, RenderTexture& destination, const Material& material,
          const std::vector<std::pair<QString, RenderTexture*>>& inputs) {
  // Pictures that wait in the source and the inputs are drawn now, before the painter starts on
  // the destination.
  const Gl::Target& drawn = source.Drawn();
  Gl::Painter::Inputs drawnInputs;
  for (const auto& [name, input] : inputs) drawnInputs.emplace_back(name, &input->Drawn());
  Gl::Painter::Instance().Blit(drawn, destination.Blank(), material, drawnInputs);
}

void Blit(const std::shared_ptr<const Texture>& source, RenderTexture& destination, const Material& material) {
  Gl::Painter::Instance().Blit(source, destination.Blank(), material);
}

}  // namespace Kivos::Engine
