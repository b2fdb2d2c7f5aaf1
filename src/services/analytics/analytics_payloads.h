#pragma once

#include <QStringList>

#include "services/analytics/analytics_labels.h"

/// The JSON texts of the usage events, to the byte, blanks included. They are well-formed whatever
/// the values hold.
namespace Kivos::Services::AnalyticsPayloads {

QString Quit(float sessionSeconds, const QString& lastPage);
/// `quitRecord` is what `Quit` gave earlier. Anything else is reported as null.
QString Start(const QString& lastKnownUserId, const QString& quitRecord);
QString SignIn(const QString& message, const QString& quitRecord);
QString PageView(const QString& page, const QString& lastKnownUserId);
QString ButtonClick(const AnaltyicsButtonData& button, const QString& page, const QString& lastKnownUserId);
QString TryOns(QStringList assetIds);

}  // namespace Kivos::Services::AnalyticsPayloads
