import QtQuick
import Kivos

/// One of the choices of the body-type page.
KivosButton {
    id: button

    property string character
    property alias color: card.color

    width: parent.width
    height: 160

    Accessible.name: text
    Accessible.role: Accessible.Button

    Rectangle {
        id: card

        anchors.fill: parent
        anchors.bottomMargin: Theme.gap
        radius: Theme.radiusSheet
        scale: button.pressed ? 0.97 : 1
        border.color: Theme.accent
        border.width: button.pressed || button.hovered || button.activeFocus ? 2 : 0

        TintedImage {
            x: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: card.border.width
            width: 124
            height: width * 180 / 160
            source: "../art/" + button.character + ".svg"
        }
        Label {
            x: 152
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: Theme.heading
            Accessible.ignored: true
        }
        IconBadge {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            radius: 20
            color: Theme.paper
            tint: Theme.ink
            icon: "forward"
        }
    }
}
