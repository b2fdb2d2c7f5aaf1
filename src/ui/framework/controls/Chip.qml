import QtQuick
import Kivos

/// A small coloured tag with a word and, optionally, an icon.
Rectangle {
    id: chip

    property alias text: label.text
    property alias textColor: label.color
    property string icon
    readonly property alias label: label

    implicitWidth: content.width + 24
    implicitHeight: 28
    radius: height / 2
    color: Theme.accentSoft

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4

        Icon {
            visible: chip.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: chip.icon
            size: 16
            tint: label.color
        }
        Label {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            font: Theme.overline
            color: Theme.accentPressed
        }
    }
}
