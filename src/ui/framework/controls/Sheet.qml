import QtQuick
import Kivos

/// A white surface that rises from the bottom edge, round at the top. Presses do not fall through it.
Rectangle {
    id: sheet

    property bool grip: true

    radius: Theme.radiusSheet
    color: Theme.paper

    Shadow {
        height: 2 * sheet.radius
        anchors.fill: undefined
        width: sheet.width
        y: -4
        radius: sheet.radius
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: sheet.width
        height: sheet.radius
        color: sheet.color
    }
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        visible: sheet.grip
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.unit
        width: 40
        height: 4
        radius: 2
        color: Theme.line
    }
}
