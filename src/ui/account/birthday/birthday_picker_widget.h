/*
 * Declares a date picker whose only record of the choice is the position of its wheels: year,
 * month and day are worked out from the wheel indexes whenever they are asked for. `Start` sets
 * the limits and the preset date, so the getters mean nothing before it has run.
 */
#pragma once

#include <QDate>
#include <array>

#include "ui/account/birthday/birthday_widget_scroll_group.h"

namespace Kivos::UI {

/// Three wheels that offer only real dates, from 1900 to the birthday of someone who has just reached the minimum age.
/// Its limits are those of the day on which it is first shown.
class BirthdayPickerWidget : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int minimumAge MEMBER minimumAge_)
  Q_PROPERTY(int defaultAge MEMBER defaultAge_)
  Q_PROPERTY(Kivos::UI::BirthdayWidgetScrollGroup* monthScrollGroup MEMBER monthScrollGroup_)
  Q_PROPERTY(Kivos::UI::BirthdayWidgetScrollGroup* dayScrollGroup MEMBER dayScrollGroup_)
  Q_PROPERTY(Kivos::UI::BirthdayWidgetScrollGroup* yearScrollGroup MEMBER yearScrollGroup_)

 public:
  // Index 0 is the newest year: with 2011 as the newest, index 5 is 2006.
  int SelectedYear() const { return mostRecentDate_.year() - yearScrollGroup_->SelectedIndex(); }
  int SelectedMonth() const { return monthScrollGroup_->SelectedIndex() + 1; }
  int SelectedDay() const { return dayScrollGroup_->SelectedIndex() + 1; }
  // Real only while the day wheel fits the month; a 31 April would give an invalid `QDate`.
  QDate Birthday() const { return {SelectedYear(), SelectedMonth(), SelectedDay()}; }

  bool InputEnabled() const;
  void SetInputEnabled(bool enabled);
  void SetSelectedItemColor(const QColor& color);
  void SetUnselectedItemColor(const QColor& color);

 protected:
  void Awake() override;
  // The ages are read here once, so changing the properties later moves no limit.
  void Start() override { InitializeScrollGroupsForMinimumAndDefaultAge(minimumAge_, defaultAge_); }

 private:
  std::array<BirthdayWidgetScrollGroup*, 3> Wheels() const {
    return {monthScrollGroup_, dayScrollGroup_, yearScrollGroup_};
  }
  void InitializeScrollGroupsForMinimumAndDefaultAge(int minimumAge, int defaultAge);
  void OnSelectionUpdated();
  void ClampMonths();
  void ClampDays();

  int minimumAge_ = 13;
  int defaultAge_ = 18;
  BirthdayWidgetScrollGroup* monthScrollGroup_ = nullptr;
  BirthdayWidgetScrollGroup* dayScrollGroup_ = nullptr;
  BirthdayWidgetScrollGroup* yearScrollGroup_ = nullptr;
  // The latest birthday allowed; null until `Start`.
  QDate mostRecentDate_;
};

}  // namespace Kivos::UI
