/*
 * Finds the QML screens compiled into the program and turns templates into live items. A static
 * initialiser registers the catalogue with the bundle system before `main`. Both `InstantiateItem`
 * overloads end in the one for components, which creates, parents and completes the item in stages
 * on the shared engine. `Destroy` works in two stages too: the item leaves its parent at once, and
 * is deleted through the frame loop.
 */
#include "engine/canvas/template.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>
#include <algorithm>
#include <string_view>

#include "engine/bundles/bundle_system.h"
#include "engine/canvas/canvas_item.h"

namespace Kivos::Engine {
namespace {

static_assert(std::string_view(ContentType<Template>::kName) == BundleSystem::kTemplateType);

// Lists the screens in the built-in catalogue. Every program that can load a template links this file, since its load
// calls `Decode`, so every such program lists them.
[[maybe_unused]] const bool kScreensListed = [] {
  BundleSystem::AddBuiltIns(ContentType<Template>::kName, [] {
    std::vector<BundleSystem::BuiltIn> screens;
    for (const Template& screen : BuiltInScreenTemplates()) {
      screens.push_back({screen.Name, {BundleSystem::kScreenKey}, std::make_shared<Template>(screen)});
    }
    return screens;
  });
  return true;
}();

}  // namespace

std::shared_ptr<Template> ContentType<Template>::Decode(const BundleContents& /*contents*/) {
  return nullptr;
}

std::vector<Template> BuiltInScreenTemplates() {
  std::vector<Template> templates;
  // For a resource `:/Kivos/shop/ShopPage.qml`, the name is `ShopPage` and the URL
  // `qrc:/Kivos/shop/ShopPage.qml`. The folder is not part of the name.
  for (QDirIterator files(":/Kivos", {"*Page.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QFileInfo file = files.nextFileInfo();
    templates.push_back({file.baseName(), QUrl("qrc" + file.filePath())});
  }
  std::ranges::sort(templates, {}, &Template::Name);
  return templates;
}

QQmlEngine& TemplateEngine() {
  static QPointer<QQmlEngine> engine;
  if (!engine) {
    engine = new QQmlEngine;
    engine->addImportPath("qrc:/");
    // Deletes the engine while the application object shuts down, which is earlier than the
    // destruction of statics. The pointer then reads null.
    qAddPostRoutine([] { delete engine; });
  }
  return *engine;
}

QQuickItem* InstantiateItem(QQmlComponent* component, QQuickItem* parent) {
  if (!component) throw Error("There is no template to instantiate");
  if (component->isError()) throw Error(component->errorString().trimmed());

  const WakeBatch batch;
  // A component declared inside a QML document is built in that document's context, so that it can
  // see the ids around it. One loaded from a URL has no such context.
  QQmlContext* context = component->creationContext();
  std::unique_ptr<QObject> object(component->beginCreate(context ? context : TemplateEngine().rootContext()));
  if (!object) throw Error(component->errorString().trimmed());
  auto* item = qobject_cast<QQuickItem*>(object.get());
  // Set between the two halves of creation, so that `Component.onCompleted` handlers already find
  // the real parent.
  if (item) item->setParentItem(parent);
  component->completeCreate();
  if (component->isError()) throw Error(component->errorString().trimmed());
  if (!item) throw Error("The root of the template is not an item: " + component->url().toString());

  // Up to here every throw deletes the half-built item through the smart pointer; from here on the
  // parent owns it.
  object.release()->setParent(parent);
  return item;
}

QQuickItem* InstantiateItem(const Template& source, QQuickItem* parent) {
  QQmlComponent component(&TemplateEngine(), source.Url);
  return InstantiateItem(&component, parent);
}

void Destroy(QQuickItem* item) {
  if (!item) return;
  RetireItems(*item);
  ItemRef(item).SetActive(false);
  // A hidden place of its own keeps bindings such as `parent.width` valid until the end.
  auto* limbo = new QQuickItem;
  // If the old owner dies before the frame ends, it takes both items with it. The guarded pointers
  // below are then null, and the deletes do nothing.
  limbo->setParent(item->parent());
  item->setParent(limbo);
  item->setParentItem(limbo);
  FrameLoop::Instance().Defer([limbo = QPointer(limbo), item = QPointer(item)] {
    delete item;
    delete limbo;
  });
}

}  // namespace Kivos::Engine
