import QtQuick
import Kivos

/// An item's picture, with what may stand in its place or over it.
Item {
    id: picture

    readonly property alias image: image
    readonly property alias spinner: spinner
    readonly property alias soldOutMark: soldOut
    readonly property alias ownedMark: owned

    height: width

    TintedImage {
        id: image

        anchors.fill: parent
    }
    Icon {
        id: spinner

        anchors.centerIn: parent
        name: "spinner"
        size: 32
        tint: Theme.accent

        NumberAnimation on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
    Chip {
        id: soldOut

        anchors.centerIn: parent
        height: 32
        rotation: -8
        antialiasing: true
        text: "SOLD OUT"
        label.font: Theme.captionStrong
        textColor: Theme.paper
        color: Theme.ink
    }
    Chip {
        id: owned

        anchors.centerIn: parent
        height: 32
        icon: "check"
        text: "OWNED"
        label.font: Theme.captionStrong
        textColor: Theme.paper
        color: Theme.success
    }
}
