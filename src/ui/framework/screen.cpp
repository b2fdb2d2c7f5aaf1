#include "ui/framework/screen.h"

namespace Kivos::UI {
namespace {

constexpr const char* kShowingMark = "showing";

}  // namespace

QString Screen::Name() const {
  // A template that declares properties gets a class of its own, outside any namespace.
  const QMetaObject* type = metaObject();
  while (!QLatin1String(type->className()).contains(u"::") || QLatin1String(type->className()).contains(u"_QML")) {
    type = type->superClass();
  }
  return QString(type->className()).section("::", -1);
}

Task<> Screen::ShowWithDuration(Engine::ItemRef item, std::chrono::milliseconds duration) {
  if (!item) co_return;
  // The latest showing of an item decides when it goes, so an error repeated late gets its full time.
  static quint64 lastShowing = 0;
  const quint64 showing = ++lastShowing;
  item->setProperty(kShowingMark, showing);
  item.SetActive(true);
  co_await Delay(duration);
  if (item && item->property(kShowingMark).toULongLong() == showing) item.SetActive(false);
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
