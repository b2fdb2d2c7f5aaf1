import QtQuick
import Kivos

/// A rounded white surface, lifted off the page by a shadow unless `raised` is off.
Rectangle {
    id: card

    property bool raised: true

    radius: Theme.radiusCard
    color: Theme.paper

    Shadow {
        visible: card.raised
        radius: card.radius
    }
}
