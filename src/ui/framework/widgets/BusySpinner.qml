import QtQuick
import Kivos

/// The busy look of a page: a veil that takes the presses, with a turning ring. Place it after what it should cover.
Spinner {
    id: spinner

    visible: false
    anchors.fill: parent
    progressBackground: track
    progressForeground: arc
    canvasGroup: spinner
    rotationAnimation: turn

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, 0.72)
    }
    MouseArea {
        anchors.fill: parent
        enabled: spinner.shown
    }
    Card {
        anchors.centerIn: parent
        width: 96
        height: 96

        Accessible.name: "Please wait"
        Accessible.role: Accessible.Indicator

        Icon {
            id: track

            anchors.centerIn: parent
            name: "ring"
            size: 48
            tint: Theme.accentSoft
        }
        Icon {
            id: arc

            anchors.centerIn: parent
            name: "spinner"
            size: 48
            tint: Theme.accent
        }
    }
    NumberAnimation {
        id: turn

        objectName: "ProgressAnimation"
        target: arc
        property: "rotation"
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
