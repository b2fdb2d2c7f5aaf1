#pragma once

#include <QString>
#include <map>

namespace Kivos::Services {

/// What a click on one button is reported as.
struct AnaltyicsButtonData {
  QString EventType;
  QString ButtonName;
  QString Category;
  QString SubCategory;
};

/// The page label of each screen that has one, by screen name.
struct AnalyticsPageLabels {
  AnalyticsPageLabels();
  std::map<QString, QString> Labels;
};

/// The data of each fixed button, by the name of its event.
struct AnalyticsButtonLabels {
  AnalyticsButtonLabels();
  std::map<QString, AnaltyicsButtonData> Labels;
};

}  // namespace Kivos::Services
