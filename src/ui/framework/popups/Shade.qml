import QtQuick
import Kivos

/// Dims the page behind a popup and keeps presses and keys from it. It reaches far beyond its parent, which may shrink
/// or slide.
Rectangle {
    id: shade

    anchors.fill: parent
    anchors.margins: -2000
    color: Theme.scrim
    enabled: opacity > 0

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
    FocusTrap {
        area: shade.parent
    }
}
