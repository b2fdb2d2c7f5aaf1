import QtQuick
import Kivos

/// One choice of the grid: a thumbnail on a tile, or a round swatch.
AssetButton {
    id: tile

    height: width
    icon: thumbnail
    assetLabel: name
    spinner: busy

    Accessible.name: text
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        radius: 20
        scale: tile.pressed ? 0.93 : 1
        color: !tile.hasIcon ? "transparent" : tile.selected || tile.hovered ? Theme.accentSoft : Theme.mist
        border.color: Theme.accent
        border.width: tile.selected && tile.hasIcon ? 2 : 0

        FocusRing {
            visible: tile.activeFocus
            radius: 24
        }
        TintedImage {
            id: thumbnail

            anchors.fill: parent
            anchors.margins: 2
            radius: 18
        }
        Rectangle {
            id: swatch

            visible: !tile.hasIcon
            anchors.fill: parent
            anchors.margins: Theme.unit
            radius: width / 2
            color: tile.outerColor
            border.color: tile.selected ? tile.primaryColor : Qt.darker(tile.outerColor, 1.1)
            border.width: tile.selected ? width / 5 : 1

            Rectangle {
                anchors.centerIn: parent
                width: swatch.width / 2
                height: width
                radius: width / 2
                color: tile.innerColor
            }
            Icon {
                visible: tile.selected
                anchors.centerIn: parent
                name: "check"
            }
        }
        Icon {
            id: busy

            anchors.centerIn: parent
            name: "spinner"
            tint: Theme.accent

            NumberAnimation on rotation {
                running: busy.visible
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
    }
    Label {
        id: name

        anchors.bottom: parent.bottom
        width: tile.width
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.family
        font.pixelSize: 9
        Accessible.ignored: true

        Rectangle {
            anchors.fill: parent
            z: -1
            color: Theme.paper
            opacity: 0.85
        }
    }
}
