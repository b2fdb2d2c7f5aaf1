/*
 * Owns the one OpenGL context that the renderer draws with, and the objects made in it. `Api`
 * creates the context on demand and makes it current, so GL calls should go through the functions
 * it returns. It does not restore the context that was current before.
 */
#include "engine/render/gl/context.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <memory>

#include "platform/error.h"

namespace Kivos::Engine::Gl {
namespace {

// Members are destroyed in reverse order, so the context goes before the surface it may be current
// on.
struct Context {
  QOffscreenSurface Surface;
  QOpenGLContext Gl;
};

std::unique_ptr<Context>& TheContext() {
  static std::unique_ptr<Context> context;
  return context;
}

std::unique_ptr<Context> CreateContext() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    throw Error("Nothing can be drawn before the display is open.");
  }
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGLES);
  format.setVersion(3, 0);

  auto context = std::make_unique<Context>();
  context->Gl.setFormat(format);
  context->Gl.setShareContext(QOpenGLContext::globalShareContext());
  // Creation may succeed with an older version than was asked for, so the result is checked too.
  if (!context->Gl.create() || context->Gl.format().majorVersion() < 3) {
    throw Error("This device offers no OpenGL ES 3.0.");
  }
  context->Surface.setFormat(context->Gl.format());
  context->Surface.create();
  // Frees the context while the application object is being destroyed, not at static destruction,
  // when Qt's platform is already gone.
  qAddPostRoutine([] { TheContext().reset(); });
  return context;
}

}  // namespace

QOpenGLExtraFunctions& Api() {
  std::unique_ptr<Context>& context = TheContext();
  if (!context) context = CreateContext();
  if (QOpenGLContext::currentContext() != &context->Gl && !context->Gl.makeCurrent(&context->Surface)) {
    throw Error("The OpenGL context was lost.");
  }
  return *context->Gl.extraFunctions();
}

bool SharesWithWindows() {
  // Makes sure that the context exists before it is asked, so this can throw as `Api` does.
  Api();
  return TheContext()->Gl.shareContext() != nullptr;
}

Object::Object(Kind kind) : kind_(kind) {
  QOpenGLExtraFunctions& gl = Api();
  switch (kind_) {
    case Kind::Buffer:
      gl.glGenBuffers(1, &id_);
      break;
    case Kind::Texture:
      gl.glGenTextures(1, &id_);
      break;
    case Kind::Renderbuffer:
      gl.glGenRenderbuffers(1, &id_);
      break;
    case Kind::Framebuffer:
      gl.glGenFramebuffers(1, &id_);
      break;
  }
}

// Does not go through `Api`, which could create a new context during shutdown or throw from a
// destructor.
Object::~Object() {
  Context* context = TheContext().get();
  // A context that is gone or lost has taken its objects with it.
  if (id_ == 0 || !context) return;
  if (QOpenGLContext::currentContext() != &context->Gl && !context->Gl.makeCurrent(&context->Surface)) return;
  QOpenGLExtraFunctions& gl = *context->Gl.extraFunctions();
  switch (kind_) {
    case Kind::Buffer:
      gl.glDeleteBuffers(1, &id_);
      break;
    case Kind::Texture:
      gl.glDeleteTextures(1, &id_);
      break;
    case Kind::Renderbuffer:
      gl.glDeleteRenderbuffers(1, &id_);
      break;
    case Kind::Framebuffer:
      gl.glDeleteFramebuffers(1, &id_);
      break;
  }
}

}  // namespace Kivos::Engine::Gl
