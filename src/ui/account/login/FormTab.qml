import QtQuick
import Kivos

/// One half of the switch between phone and e-mail.
KivosButton {
    id: tab

    property alias color: label.color
    property bool selected: false

    width: parent.width / 2
    height: parent.height

    Accessible.name: text
    Accessible.role: Accessible.PageTab

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: height / 2
        color: tab.selected ? Theme.paper : tab.pressed ? Theme.line : "transparent"
        border.color: Theme.line
        border.width: tab.selected ? 1 : 0

        FocusRing {
            visible: tab.activeFocus
        }
    }
    Label {
        id: label

        anchors.centerIn: parent
        text: tab.text
        font: Theme.bodyStrong
        Accessible.ignored: true
    }
}
