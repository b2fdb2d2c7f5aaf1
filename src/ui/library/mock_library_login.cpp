#include "ui/library/mock_library_login.h"

#include "engine/canvas/template.h"
#include "engine/render/display.h"
#include "engine/runtime/scene_manager.h"
#include "platform/settings.h"
#include "ui/framework/qml_types.h"

namespace Kivos::Library {
namespace {

namespace Settings = Platform::Settings;
using Engine::SceneManager;

const QString kNotSet = "Not set";

// Shows eight dots whatever the length, followed by the real length: a secret of 20 characters
// gives the dots and "20 characters".
QString Masked(const QString& secret) {
  return secret.isEmpty() ? kNotSet : QString("%1  %2 characters").arg(QString(8, u'•')).arg(secret.size());
}

}  // namespace

// Needs the panel that `Awake` creates, as `Part` reads from it. A value that is absent and one
// that is empty both show as "Not set".
void MockLibraryLogin::SetValues(SDKPartnerLibraryCredentials values) {
  values_ = std::move(values);
  const QString userId = values_.userId.value_or("");
  Engine::TextRef(Part("userIdText")).SetText(userId.isEmpty() ? kNotSet : userId);
  Engine::TextRef(Part("refreshTokenText")).SetText(Masked(values_.refreshToken.value_or("")));
  Engine::TextRef(Part("apiKeyText")).SetText(Masked(values_.apiKey.value_or("")));
}

void MockLibraryLogin::Awake() {
  SceneManager::Instance().KeepAcrossLoads(Object());
  UI::UseQmlTypes();
  canvas_ = std::make_unique<Engine::Canvas>(*Engine::Display::Instance()->Window());
  canvasRoot_ = Engine::Instantiate(Engine::Template{"MockLoginPanel", QUrl("qrc:/Kivos/library/MockLoginPanel.qml")},
                                    canvas_.get());
  canvas_->Stretch(*canvasRoot_);

  Engine::ButtonRef(Part("launchAtelixButton")).OnClick(this, [this] { LaunchAtelix(); });
  Engine::ButtonRef(Part("launchAtelixTessaroButton")).OnClick(this, [this] { LaunchAtelixTessaro(); });
  SetValues({Settings::Text("MockLoginUserId"), Settings::Text("MockLoginRefreshToken"),
             Settings::Text("PlaceholderApiKey")});
}

void MockLibraryLogin::Start() {
  canvasRoot_->ensurePolished();
}

void MockLibraryLogin::OnDestroy() {
  canvas_.reset();
}

void MockLibraryLogin::Launch(Operation operation) {
  // Only the first tap on either button counts, so two operations cannot be queued.
  if (std::exchange(launched_, true)) return;
  // Subscribed before the load begins, so its end cannot be missed. Whichever scene arrives first
  // ends the wait, but the operation runs only for the loader scene and with a client present.
  SceneManager::Instance().SceneLoaded.Add(this, [this, operation](const QString& scene) {
    if (Client* client = Client::Instance(); client != nullptr && scene == kLoaderScene) (this->*operation)(*client);
    SceneManager::Instance().SceneLoaded.Remove(this);
    Engine::Destroy(Object());
  });
  Forget(SceneManager::Instance().Load(kLoaderScene));
}

// Gives null if the panel has no such property or it holds no item.
QQuickItem* MockLibraryLogin::Part(const char* name) const {
  return canvasRoot_->property(name).value<QQuickItem*>();
}

}  // namespace Kivos::Library
