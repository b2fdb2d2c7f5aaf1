import QtQuick
import Kivos

/// One action of the dock at home: an icon on a coloured disc, and its name.
KivosButton {
    id: button

    property string icon
    property color fill
    property color iconColor: Theme.ink

    height: Theme.touch + 22

    Accessible.name: text
    Accessible.role: Accessible.Button

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.touch
        height: width
        radius: width / 2
        scale: button.pressed ? 0.92 : 1
        color: Qt.darker(button.fill, button.pressed ? 1.12 : button.hovered ? 1.04 : 1)

        FocusRing {
            visible: button.activeFocus
        }
        Icon {
            anchors.centerIn: parent
            name: button.icon
            size: 26
            tint: button.iconColor
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: button.text
        font: Theme.small
        Accessible.ignored: true
    }
}
