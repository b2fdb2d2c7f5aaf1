import QtQuick
import Kivos

/// One country of the list.
CountryCodeEntry {
    id: row

    width: parent ? parent.width : 0
    height: Theme.controlHeight
    country: name
    code: code
    line: line
    button: button

    KivosButton {
        id: button

        anchors.fill: parent

        Accessible.name: name.text + " +" + code.text
        Accessible.role: Accessible.Button

        Rectangle {
            visible: button.pressed || button.hovered || button.activeFocus
            anchors.fill: parent
            color: button.hovered && !button.pressed ? Theme.mist : Theme.accentSoft
        }
    }
    Label {
        id: name

        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: plus.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    Label {
        id: plus

        anchors.right: code.left
        anchors.verticalCenter: parent.verticalCenter
        text: "+"
        font: code.font
        color: code.color
        Accessible.ignored: true
    }
    Label {
        id: code

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.bodyStrong
        color: Theme.inkMuted
    }
    Rectangle {
        id: line

        x: Theme.margin
        anchors.bottom: parent.bottom
        width: row.width - 2 * Theme.margin
        height: 1
        color: Theme.mist
    }
}
