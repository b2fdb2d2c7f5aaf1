#pragma once

#include <QQmlListProperty>

#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// How the greeting looks for one partner.
class DeepLinkPopupData : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString origin MEMBER Origin)
  Q_PROPERTY(QUrl backgroundImage MEMBER BackgroundImage)
  Q_PROPERTY(QUrl logoImage MEMBER LogoImage)
  Q_PROPERTY(QString titleText MEMBER TitleText)
  Q_PROPERTY(QUrl heroImage MEMBER HeroImage)
  Q_PROPERTY(QString copyText MEMBER CopyText)
  Q_PROPERTY(QColor buttonColor MEMBER ButtonColor)
  Q_PROPERTY(QString buttonText MEMBER ButtonText)

 public:
  QString ToString() const;

  QString Origin;
  QUrl BackgroundImage;
  QUrl LogoImage;
  QString TitleText;
  QUrl HeroImage;
  QString CopyText;
  QColor ButtonColor;
  QString ButtonText;
};

/// A panel that greets a user who came by a partner's link, until its button is pressed.
class DeepLinkPopupWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage_)
  Q_PROPERTY(QQuickItem* logoImage MEMBER logoImage_)
  Q_PROPERTY(QQuickItem* titleText MEMBER titleText_)
  Q_PROPERTY(QQuickItem* heroImage MEMBER heroImage_)
  Q_PROPERTY(QQuickItem* copyText MEMBER copyText_)
  Q_PROPERTY(QQuickItem* buttonClose MEMBER buttonClose_)
  Q_PROPERTY(QQmlListProperty<Kivos::UI::DeepLinkPopupData> popupList READ PopupList)

 public:
  void ShowPanel(bool shown) { SetActive(shown); }
  /// Styles the panel for that partner, ignoring case; for an unknown one, logs an error and hides.
  void SetData(const QString& origin);

  QQmlListProperty<DeepLinkPopupData> PopupList() { return {this, &popupList_}; }

 protected:
  void Awake() override;

 private:
  Engine::ImageRef backgroundImage_;
  Engine::ImageRef logoImage_;
  Engine::TextRef titleText_;
  Engine::ImageRef heroImage_;
  Engine::TextRef copyText_;
  Engine::ButtonRef buttonClose_;
  QList<DeepLinkPopupData*> popupList_;
};

}  // namespace Kivos::UI
