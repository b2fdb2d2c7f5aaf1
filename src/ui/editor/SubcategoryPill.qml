import QtQuick
import Kivos

/// One subcategory, in the pastel of its category.
SubcategoryButton {
    id: pill

    readonly property color foreground: selected ? Theme.paper : Theme.ink

    width: Math.ceil(content.width) + 28
    height: Theme.touch

    Accessible.name: text
    Accessible.role: Accessible.PageTab
    Accessible.checked: selected

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: pill.width
        height: 40
        radius: height / 2
        scale: pill.pressed ? 0.95 : 1
        color: pill.selected ? Theme.ink : Qt.darker(pill.background, pill.pressed ? 1.1 : pill.hovered ? 1.03 : 1)

        FocusRing {
            visible: pill.activeFocus
        }
        Row {
            id: content

            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Icon {
                name: pill.icon
                size: 22
                tint: pill.foreground
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                font: Theme.captionStrong
                color: pill.foreground
                Accessible.ignored: true
            }
        }
        NewDot {
            visible: pill.hasNewItems
        }
    }
}
