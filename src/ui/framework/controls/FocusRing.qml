import QtQuick
import Kivos

/// Outlines the control that has the keyboard.
Rectangle {
    anchors.fill: parent
    anchors.margins: -4
    radius: height / 2
    color: "transparent"
    border.color: Theme.accent
    border.width: 2
}
