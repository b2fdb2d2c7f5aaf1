#pragma once

#include <QQmlComponent>

#include "ui/account/country/country_code_info.h"
#include "ui/framework/screen.h"
#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// One row of the list of countries. A tap on it fires `CountryCodeSelected`.
class CountryCodeEntry : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* country MEMBER country_)
  Q_PROPERTY(QQuickItem* code MEMBER code_)
  Q_PROPERTY(QQuickItem* line MEMBER line_)
  Q_PROPERTY(QQuickItem* button MEMBER button_)

 public:
  const UI::CountryCodeInfo& CountryCodeInfo() const { return countryCodeInfo_; }
  void SetCountryCodeInfo(const UI::CountryCodeInfo& info);

  /// Of both texts.
  QColor Color() const { return country_.Color(); }
  void SetColor(const QColor& color);
  QColor LineColor() const { return line_.Color(); }
  void SetLineColor(const QColor& color) { line_.SetColor(color); }

 protected:
  void Awake() override;

 private:
  Engine::TextRef country_;
  Engine::TextRef code_;
  Engine::ImageRef line_;
  Engine::ButtonRef button_;
  UI::CountryCodeInfo countryCodeInfo_;
};

/// The list of countries. It returns to the login form that opened it.
class CountryCodeScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* backButton MEMBER backButton_)
  Q_PROPERTY(QQuickItem* content MEMBER content_)
  Q_PROPERTY(QQmlComponent* item MEMBER item_)

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetReturnScreen(const QString& name) { returnScreen_ = name; }
  Task<> CodeSelected(QString json);

  Engine::ButtonRef backButton_;
  Engine::ItemRef content_;
  QQmlComponent* item_ = nullptr;
  QString returnScreen_;
};

}  // namespace Kivos::UI
