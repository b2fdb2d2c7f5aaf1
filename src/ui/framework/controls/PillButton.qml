import QtQuick
import Kivos

/// The button with a label: in the accent colour for the main action of a page, `secondary` for the others.
KivosButton {
    id: button

    property bool secondary: false
    /// The name of an icon before the label.
    property string icon
    property color fill: secondary ? Theme.mist : Theme.accent
    property color textColor: secondary ? Theme.ink : Theme.paper

    implicitWidth: content.width + 2 * Theme.margin
    implicitHeight: Theme.controlHeight

    Accessible.name: text
    Accessible.role: Accessible.Button

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        scale: button.pressed ? 0.97 : 1
        color: !button.enabled ? Theme.line : Qt.darker(button.fill, button.pressed ? 1.14 : button.hovered ? 1.04 : 1)

        FocusRing {
            visible: button.activeFocus
        }
        Row {
            id: content

            anchors.centerIn: parent
            spacing: Theme.unit

            Icon {
                visible: button.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                tint: button.icon === "coin" ? "white" : label.color
            }
            Label {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: Theme.bodyStrong
                color: button.enabled ? button.textColor : Theme.inkMuted
                Accessible.ignored: true
            }
        }
    }
}
