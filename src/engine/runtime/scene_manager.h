#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "engine/runtime/game_object.h"
#include "platform/event.h"
#include "platform/task.h"

namespace Kivos::Engine {

/// Scenes by name. One is loaded at a time; a scene is a function that creates its objects.
class SceneManager {
 public:
  static SceneManager& Instance();

  /// The objects that `build` creates wake together once it returns.
  void Register(const QString& name, std::function<void()> build);

  /// Replaces the scene at the end of the frame, so any code may ask for it. Fails for an unknown name.
  Task<> Load(const QString& name);
  /// Replaces the scene at once; only for code that does not itself belong to the scene. Throws for an unknown name.
  void LoadNow(const QString& name);

  /// Lets a root object survive scene loads.
  void KeepAcrossLoads(GameObject& object);
  /// Destroys every object, kept ones too.
  void Clear();

  QString ActiveScene() const { return active_; }

  /// Raised with the scene's name when its objects have woken.
  Event<QString> SceneLoaded;

 private:
  void Unload();

  std::map<QString, std::function<void()>> scenes_;
  std::vector<QPointer<GameObject>> kept_;
  QString active_;
};

}  // namespace Kivos::Engine
