pragma ComponentBehavior: Bound
import QtQuick
import Kivos

/// The scrolling grid of choices.
AssetPanel {
    id: grid

    readonly property real spacing: 12
    readonly property real tileSize: pitch - spacing

    scrollRect: list
    content: cells
    unequipButton: unequip
    columns: 4
    pitch: Math.floor((width - 2 * Theme.margin + spacing) / columns)
    assetButtonTemplate: AssetTile {
        width: grid.tileSize
    }

    Flickable {
        id: list

        objectName: "assetGrid"
        anchors.fill: parent
        contentHeight: cells.y + cells.height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Grid {
            // Until the choices come, their tiles stand blank where they will be.
            objectName: "gridLoading"
            visible: grid.loading
            x: cells.x
            y: cells.y
            columns: grid.columns
            spacing: grid.spacing

            Accessible.name: "Loading the choices"
            Accessible.role: Accessible.Indicator

            Repeater {
                model: 3 * grid.columns

                Rectangle {
                    width: grid.tileSize
                    height: width
                    radius: 20
                    color: Theme.mist
                }
            }
            SequentialAnimation on opacity {
                running: grid.loading
                loops: Animation.Infinite

                NumberAnimation { to: 0.55; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
            }
        }
        Item {
            id: cells

            x: Math.round((grid.width - grid.columns * grid.pitch + grid.spacing) / 2)
            y: Theme.unit

            KivosButton {
                id: unequip

                objectName: "unequip"
                visible: false
                width: grid.tileSize
                height: width

                Accessible.name: "Take off"
                Accessible.role: Accessible.Button

                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    scale: unequip.pressed ? 0.93 : 1
                    color: unequip.pressed || unequip.hovered ? Theme.mist : Theme.paper
                    border.color: Theme.line
                    border.width: 2

                    FocusRing {
                        visible: unequip.activeFocus
                        radius: 24
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 4

                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "none"
                            size: 28
                            tint: Theme.inkMuted
                        }
                        Label {
                            text: "None"
                            font: Theme.small
                            color: Theme.inkMuted
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
    ScrollHint {
        list: list
    }
}
