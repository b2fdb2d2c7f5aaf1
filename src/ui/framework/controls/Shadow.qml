pragma ComponentBehavior: Bound
import QtQuick
import Kivos

/// A soft shadow behind its parent. Stacked translucent shapes cost far less than a blur on a software driver.
Item {
    id: shadow

    property real radius
    property real spread: 12

    anchors.fill: parent
    z: -1

    Repeater {
        model: 6

        Rectangle {
            required property int index
            readonly property real reach: shadow.spread * (index + 1) / 6

            x: -reach
            y: shadow.spread / 3 - reach
            width: shadow.width + 2 * reach
            height: shadow.height + 2 * reach
            radius: shadow.radius + reach
            color: Theme.shadow
            opacity: 0.022 - index * 0.003
        }
    }
}
