import QtQuick
import Kivos

/// An icon on a pastel tile, heading a page or a dialog.
Rectangle {
    id: badge

    property string icon
    property color tint: Theme.accent

    width: 64
    height: width
    radius: width * 0.34
    color: Theme.accentSoft

    Icon {
        anchors.centerIn: parent
        name: badge.icon
        size: badge.width / 2
        tint: badge.tint
    }
}
