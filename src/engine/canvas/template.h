#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <vector>

#include "engine/bundles/content_type.h"
#include "platform/error.h"

namespace Kivos::Engine {

/// A QML file that ships inside the program.
struct Template {
  QString Name;
  QUrl Url;

  bool operator==(const Template&) const = default;
};

/// Templates come only from the built-in catalogue, where the program's screen templates are listed, so there is
/// nothing to decode.
template <>
struct ContentType<Template> {
  static constexpr const char* kName = "Template";
  static std::shared_ptr<Template> Decode(const BundleContents& contents);
};

/// The program's screen templates, which are its files named `*Page.qml`, in the order of their names.
std::vector<Template> BuiltInScreenTemplates();

/// The one engine that builds all templates. It lives as long as the application, and keeps what it has compiled.
QQmlEngine& TemplateEngine();

/// Builds a copy of the template as the last child of `parent`, which owns it. If it is visible there, it has woken by
/// the time it is returned. Throws `Error` with the template's mistakes.
QQuickItem* InstantiateItem(QQmlComponent* component, QQuickItem* parent);
QQuickItem* InstantiateItem(const Template& source, QQuickItem* parent);

/// Hides the item and takes it out of its parent at once, and deletes it when the frame ends. Null is ignored.
void Destroy(QQuickItem* item);

/// `InstantiateItem` for a template whose root is a `T`.
template <class T = QQuickItem, class Source>
T* Instantiate(const Source& source, QQuickItem* parent) {
  QQuickItem* item = InstantiateItem(source, parent);
  if (auto* root = qobject_cast<T*>(item)) return root;
  Destroy(item);
  throw Error(QString("The root of the template is not a ") + T::staticMetaObject.className());
}

}  // namespace Kivos::Engine
