import QtQuick
import Kivos

/// A short confirmation at the top of the page, clear of the avatar's face.
PopupWidget {
    id: note

    property alias message: label.text

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.margin
    width: label.x + label.width + 20
    height: Theme.touch
    panel: card
    fadeGroup: card

    Card {
        id: card

        anchors.fill: parent
        color: Theme.ink

        Rectangle {
            x: Theme.unit
            y: Theme.unit
            width: 32
            height: 32
            radius: 16
            color: Theme.mint

            Icon {
                anchors.centerIn: parent
                name: "check"
                size: 20
                tint: Theme.success
            }
        }
        Label {
            id: label

            x: 50
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.captionStrong
            color: Theme.paper

            Accessible.role: Accessible.AlertMessage
        }
    }
}
