#pragma once

#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "support/journey.h"
#include "ui/editor/atelix_ruzodu_dcreen.h"

namespace Kivos::Testing {

/// The steps through the editor and home that several journeys share.
class EditorJourney : public Journey {
 protected:
  static UI::AtelixRuzoduDcreen& Editor() {
    return *Context().ScreenService().GetScreen<UI::AtelixRuzoduDcreen>(ScreenNames::AtelixRuzoduDcreen);
  }
  static const std::vector<UI::AssetButtonData>& Choices() { return Editor().AssetPanel().Choices(); }
  static Avatars::UmaKivoActor& Actor() { return *Context().UmaMap().Actor(); }
  static Models::KivosAvatarDefinition Definition() { return *Context().UmaMap().ActiveAvatarDefinition; }

  /// The labels of the highlighted choices.
  static QStringList Highlighted() {
    QStringList labels;
    for (const UI::AssetButtonData& choice : Choices()) {
      if (choice.StartSelected) labels.append(choice.LabelText);
    }
    return labels;
  }

  /// Starts the app as a user who has seen the store tooltip, and waits for the first grid.
  Account StartEditing(const QString& bodyType = "female") {
    Core::KivosAppStateManager::Instance().SetPermanentState(StateNames::StoreTooltipShown, QString(""));
    const Account account = StartSignedIn(bodyType);
    WaitForGrid();
    return account;
  }

  void WaitForGrid() const {
    WaitFor("the grid", [] { return !Choices().empty(); });
    WaitForAvatar();
  }
  void WaitForAvatar() const {
    WaitFor("the avatar", [] { return Context().AvatarDefinitionManager().IsIdle(); });
  }

  void Open(const QString& category, const QString& subcategory) const {
    Tap("category" + category);
    Tap(subcategory);
    Advance(300ms);  // The row scrolls to the choice.
    WaitForGrid();
  }

  void Choose(const QString& name) const {
    Tap(name);
    WaitForAvatar();
  }

  /// Opens the subcategory, taps its first choice that the avatar does not have, and gives its label.
  QString ChooseAnother(const QString& category, const QString& subcategory) const {
    Open(category, subcategory);
    const auto other = std::ranges::find(Choices(), false, &UI::AssetButtonData::StartSelected);
    if (other == Choices().end()) throw Error("There is no other choice in " + subcategory);
    const QString label = other->LabelText;
    Choose(label);
    return label;
  }

  /// Taps `opener`, and `answer` once its dialog has come up.
  void Answer(const QString& opener, const QString& answer) const {
    Tap(opener);
    Advance(300ms);
    Tap(answer);
  }

  void Save() const {
    Answer("home", "Save");
    WaitForScreen(ScreenNames::HomeScreen);
  }
  void LeaveWithoutSaving() const {
    Answer("home", "Leave without saving");
    WaitForScreen(ScreenNames::HomeScreen);
  }
  void BackToEditor() const {
    Tap("edit");
    WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
    WaitForGrid();
  }

  void SignOut() const {
    Tap("settings");
    Advance(400ms);
    Answer("signOut", "Yes, sign out");
    WaitForScreen(ScreenNames::WelcomeScreen);
  }
};

}  // namespace Kivos::Testing
