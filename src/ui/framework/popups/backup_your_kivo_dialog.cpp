/*
 * Checks the items that the template must supply, wires the two buttons to their overridable
 * handlers and paints the dialog in its scheme's colours.
 */
#include "ui/framework/popups/backup_your_kivo_dialog.h"

namespace Kivos::UI {

void BackupYourKivoDialog::Awake() {
  const QString missing = "Dialog " + objectName() + " : %1 not set!";
  Require({{createAccountButton_, missing.arg("_createAccountButton")},
           {createAccountButtonImage_, missing.arg("_createAccountButtonImage")},
           {skipButton_, missing.arg("_skipButton")}});
  previewColorSchemeInRuntime_ = false;
  // Texts are gathered once, so one created after waking is not recoloured.
  for (QQuickItem* item : Engine::Descendants(this)) {
    if (item->inherits("QQuickText")) textComponents_.emplace_back(item);
  }
  createAccountButton_.OnClick(this, [this] { Forget(OnCreateAccountClicked()); });
  skipButton_.OnClick(this, [this] { Forget(OnSkipClicked()); });
  // Must follow the gathering above: with textComponents_ still empty, the texts would keep the
  // colours of the template.
  SetColorScheme();
}

void BackupYourKivoDialog::Update() {
  if (previewColorSchemeInRuntime_) SetColorScheme();
}

Task<> BackupYourKivoDialog::OnCreateAccountClicked() {
  throw Error("Account HAS NOT BEEN CREATED!");
}

void BackupYourKivoDialog::SetColorScheme() {
  createAccountButtonImage_.SetColor(createAccountButtonFrameColor_);
  background_.SetColor(backgroundColor_);
  for (const Engine::TextRef& text : textComponents_) text.SetColor(textColor_);
}

}  // namespace Kivos::UI
