#include "ui/framework/screen.h"

namespace Kivos::UI {

QString Screen::Name() const {
  // A template that declares properties gets a class of its own, outside any namespace.
  const QMetaObject* type = metaObject();
  while (!QLatin1String(type->className()).contains(u"::") || QLatin1String(type->className()).contains(u"_QML")) {
    type = type->superClass();
  }
  return QString(type->className()).section("::", -1);
}

Task<> Screen::ShowWithDuration(Engine::ItemRef item, std::chrono::milliseconds duration) {
  item.SetActive(true);
  co_await Delay(duration);
  item.SetActive(false);
}

void Screen::RebuildLayout() {
  for (QQuickItem* item : Engine::Descendants(this)) {
    if (item->inherits("QQuickBasePositioner")) item->setScale(1);
  }
  Self().RebuildLayout();
}

Engine::Routine Screen::FocusRoutine(Engine::InputFieldRef field) {
  co_await WaitForSeconds(100ms);
  field.Focus();
}

}  // namespace Kivos::UI
