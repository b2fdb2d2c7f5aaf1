import QtQuick
import Kivos

/// One category in the bar at the foot of the editor.
CategoryButton {
    id: tab

    objectName: "category" + text
    height: 64

    Accessible.name: text
    Accessible.role: Accessible.PageTab
    Accessible.checked: selected

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 54
        height: 38
        radius: height / 2
        scale: tab.pressed ? 0.9 : 1
        color: tab.selected || tab.pressed ? tab.background : tab.hovered ? Theme.mist : "transparent"

        FocusRing {
            visible: tab.activeFocus
        }
        Icon {
            anchors.centerIn: parent
            name: tab.icon
            size: 26
            tint: tab.selected ? Theme.ink : Theme.inkMuted
        }
        NewDot {
            visible: tab.hasNewItems
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 45
        text: tab.text
        font: Theme.small
        color: tab.selected ? Theme.ink : Theme.inkMuted
        Accessible.ignored: true
    }
}
