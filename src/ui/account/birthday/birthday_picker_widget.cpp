/*
 * Keeps three wheels on dates that exist and are not too recent. Any change of selection on a
 * wheel leads to `OnSelectionUpdated`, which refits the month list to the year and then the day
 * list to both. Refitting can move a selection and so call the handler again; this ends once no
 * list and no index changes.
 */
#include "ui/account/birthday/birthday_picker_widget.h"

#include <algorithm>
#include <numeric>

namespace Kivos::UI {
namespace {

constexpr int kOldestYear = 1900;

QStringList FirstMonths(int count) {
  return QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}.first(count);
}

// Both ends are included, so `last` may be at the least `first - 1`, which gives an empty list.
std::vector<int> NumbersFrom(int first, int last) {
  std::vector<int> numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

std::vector<int> GetYearsFromToDateTime(QDate from, QDate to) {
  return NumbersFrom(from.year(), to.year());
}

int GetNumDaysForYearAndMonth(int year, int month) {
  return QDate(year, month, 1).daysInMonth();
}

std::vector<int> GetDaysForYearAndMonth(int year, int month) {
  return NumbersFrom(1, GetNumDaysForYearAndMonth(year, month));
}

}  // namespace

void BirthdayPickerWidget::Awake() {
  for (BirthdayWidgetScrollGroup* wheel : Wheels()) {
    Require({{wheel, "A wheel of the birthday picker is not set!"}});
    wheel->OnUpdateSelection.Add(this, &BirthdayPickerWidget::OnSelectionUpdated);
  }
}

void BirthdayPickerWidget::InitializeScrollGroupsForMinimumAndDefaultAge(int minimumAge, int defaultAge) {
  // The local calendar day decides who is old enough, and it can differ from the UTC one.
  const QDate today = Engine::FrameLoop::Instance().UtcNow().toLocalTime().date();
  // On 15 June 2024 with a minimum age of 13 this is 15 June 2011. From 29 February, Qt falls back
  // to the 28th in a year without a leap day.
  mostRecentDate_ = today.addYears(-minimumAge);
  const QDate preset = today.addYears(-defaultAge);

  std::vector<int> years = GetYearsFromToDateTime({kOldestYear, 1, 1}, mostRecentDate_);
  // Newest first, because `SelectedYear` counts back from the newest year by the wheel's index.
  std::ranges::reverse(years);
  monthScrollGroup_->ConfigureScrollGroup(FirstMonths(12));
  dayScrollGroup_->ConfigureScrollGroup(GetDaysForYearAndMonth(preset.year(), preset.month()));
  yearScrollGroup_->ConfigureScrollGroup(years);

  // Each of these limits the next.
  yearScrollGroup_->SetSelectedIndexImmediate(mostRecentDate_.year() - preset.year());
  // With a default age of 18 in that example, the year index was 2011 - 2006 = 5, and June is
  // index 5 as well.
  monthScrollGroup_->SetSelectedIndexImmediate(preset.month() - 1);
  dayScrollGroup_->SetSelectedIndexImmediate(preset.day() - 1);
  // A wheel that already stood at its preset index raised no event, so the limits are applied once
  // more here.
  OnSelectionUpdated();
}

void BirthdayPickerWidget::OnSelectionUpdated() {
  // Months come first: going from December 2006 to 2011 pulls the month back to June, and the days
  // must be counted for June.
  ClampMonths();
  ClampDays();
}

void BirthdayPickerWidget::ClampMonths() {
  const int months = SelectedYear() == mostRecentDate_.year() ? mostRecentDate_.month() : 12;
  // The list always starts at January, so its length alone tells whether it is the right one.
  if (monthScrollGroup_->Count() != months) monthScrollGroup_->ConfigureScrollGroup(FirstMonths(months));
}

void BirthdayPickerWidget::ClampDays() {
  const bool newestMonth = SelectedYear() == mostRecentDate_.year() && SelectedMonth() == mostRecentDate_.month();
  // June 2011 ends at 15 in the example, June 2006 at 30.
  const int days = newestMonth ? mostRecentDate_.day() : GetNumDaysForYearAndMonth(SelectedYear(), SelectedMonth());
  dayScrollGroup_->ConfigureScrollGroup(NumbersFrom(1, days));
}

bool BirthdayPickerWidget::InputEnabled() const {
  return std::ranges::all_of(Wheels(), &BirthdayWidgetScrollGroup::InputEnabled);
}

void BirthdayPickerWidget::SetInputEnabled(bool enabled) {
  for (BirthdayWidgetScrollGroup* wheel : Wheels()) wheel->InputEnabled = enabled;
}

void BirthdayPickerWidget::SetSelectedItemColor(const QColor& color) {
  for (BirthdayWidgetScrollGroup* wheel : Wheels()) wheel->SelectedColor = color;
}

void BirthdayPickerWidget::SetUnselectedItemColor(const QColor& color) {
  for (BirthdayWidgetScrollGroup* wheel : Wheels()) wheel->UnselectedColor = color;
}

}  // namespace Kivos::UI
