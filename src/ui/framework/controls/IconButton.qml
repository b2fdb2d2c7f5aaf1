import QtQuick
import Kivos

/// A round button with an icon. `text` is not drawn: it is the accessible name, so always give one.
KivosButton {
    id: button

    property string icon
    /// White with a shadow, for a button that floats over a picture.
    property bool raised: false
    property color fill: raised ? Theme.paper : Theme.mist
    property color iconColor: Theme.ink

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Accessible.name: text
    Accessible.role: Accessible.Button

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        scale: button.pressed ? 0.92 : 1
        color: Qt.darker(button.fill, button.pressed ? 1.1 : button.hovered ? 1.03 : 1)

        Shadow {
            visible: button.raised
            radius: button.height / 2
            spread: 8
        }
        FocusRing {
            visible: button.activeFocus
        }
        Icon {
            anchors.centerIn: parent
            name: button.icon
            size: button.height / 2
            tint: button.iconColor
            opacity: button.enabled ? 1 : 0.35
        }
    }
}
