import QtQuick
import Kivos

/// A button that is only a word or two, for links and lesser actions.
KivosButton {
    id: button

    property color textColor: Theme.accent
    property alias font: label.font

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.unit)
    implicitHeight: Theme.touch

    Accessible.name: text
    Accessible.role: Accessible.Button

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        radius: height / 2
        color: button.pressed ? Theme.accentSoft : "transparent"

        FocusRing {
            visible: button.activeFocus
        }
    }
    Label {
        id: label

        anchors.centerIn: parent
        text: button.text
        font: Theme.bodyStrong
        color: button.enabled ? button.textColor : Theme.inkMuted
        Accessible.ignored: true
    }
}
